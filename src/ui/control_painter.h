// SPDX-License-Identifier: GPL-3.0-or-later

// Painting of the controls that hold no state of their own in the view: picture boxes, buttons,
// options, labels, panels, frames, images and shapes, each from the control's properties.
#pragma once

#include <QRectF>

class QPainter;

namespace zarnok {

class Control;
class Picture;

struct PaintState {
    bool hovered = false;
    bool pressed = false;
    bool focused = false;
    bool dropHover = false;  // a dragged card that this control accepts is over it
};

void paintControl(QPainter& p, const Control& control, const QRectF& rect, const PaintState& state);
void paintPicture(QPainter& p, const QRectF& rect, const Picture& picture);

}  // namespace zarnok
