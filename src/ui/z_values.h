// SPDX-License-Identifier: GPL-3.0-or-later

// Every stacking order of the views in one place. Light controls (labels, shapes, images) lie
// under the windowed ones (picture boxes, buttons, lists), as the game's window design has them;
// the computer's hand frame and the panels lie over the mat.
#pragma once

namespace zarnok::zvalue {

constexpr qreal kLight = 1;
constexpr qreal kWindowed = 2;
constexpr qreal kButton = 3;
constexpr qreal kFrame = 4;
constexpr qreal kMovie = 5;
constexpr qreal kPanel = 6;
constexpr qreal kKeyFocus = 7;  // the keyboard's frame, over everything it may stand on

}  // namespace zarnok::zvalue
