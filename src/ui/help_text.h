// SPDX-License-Identifier: GPL-3.0-or-later

// The help the game shows on F1: the player's sections of the README (how to play, the magic
// cards, the menu, where the files live), so the text is written once, in the tree.
#pragma once

#include <QString>
#include <QStringList>

namespace zarnok::help {

// The headings of the README sections the help window shows, in order.
const QStringList& sections();

// Those sections of `readme` (markdown, "## " headings), followed by where this computer keeps
// the player's files.
QString helpMarkdown(const QString& readme, const QString& statisticsFile,
                     const QString& settingsFile);

// The README built into the program.
QString builtInReadme();

}  // namespace zarnok::help
