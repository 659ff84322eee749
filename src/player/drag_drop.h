// SPDX-License-Identifier: GPL-3.0-or-later

// Playing cards from the hand: which slots a dragged card may land on, and how the human's
// monster and magic slots follow their pictures (after a drop, and whenever any rule changes them).
#pragma once

namespace zarnok {

class GameMat;

// A card is picked up from hand slot i: only the empty slots of its own kind open for it.
void P1PicCard_DragStart(GameMat& mat, int slot);
// The drag ended, dropped or not.
void P1PicCard_DragComplete(GameMat& mat, int slot);

// A monster slot's picture changed: a card there can attack, a dropped card is recorded.
void P1PicMonsterZone_Change(GameMat& mat, int slot);
// A magic slot's picture changed: a dropped card is recorded and set face down shortly after.
void P1PicMagicZone_Change(GameMat& mat, int slot);

void installDragDrop(GameMat& mat);

}  // namespace zarnok
