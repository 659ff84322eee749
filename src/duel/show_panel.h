// SPDX-License-Identifier: GPL-3.0-or-later

// The growing-panel animation: a hidden panel opens from the centre of its final rectangle.
#pragma once

namespace zarnok {

class Control;
class GameMat;

// Grows `panel` in 50 short steps to its designed size with its top-left corner at `left`, `top`
// (twips); it ends exactly there, whatever the steps rounded to.
void ShowPanel(GameMat& mat, Control* panel, int left, int top);

}  // namespace zarnok
