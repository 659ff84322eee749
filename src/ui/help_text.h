// SPDX-License-Identifier: GPL-3.0-or-later

// The help the game shows on F1: a player's text of its own (data/help.md, built into the
// program) on how to play, the cards, the menu and its keys, and where the player's files are.
#pragma once

#include <QString>

namespace zarnok::help {

// `text` with the places of this player's files filled in: {statistics}, {settings} and
// {music}, the folder of the player's own songs beside the statistics.
QString helpMarkdown(const QString& text, const QString& statisticsFile,
                     const QString& settingsFile);

// The help text built into the program.
QString builtInHelp();

}  // namespace zarnok::help
