// SPDX-License-Identifier: GPL-3.0-or-later

// A card collection too small to play: the game says so plainly, once, and offers another file.
#pragma once

#include <QString>

namespace zarnok {

class GameMat;

// "The card collection FILE holds N cards; a duel needs at least M."
QString collectionTooSmallMessage(const QString& file, int cards);

// True when both decks hold enough cards for a duel. Otherwise the player is told and offered
// the database file dialog; a chosen file is loaded on a cleared mat and weighed the same way,
// until one is big enough or the dialog is cancelled.
bool ensurePlayableCollection(GameMat& mat);

}  // namespace zarnok
