// SPDX-License-Identifier: GPL-3.0-or-later

// The colours of the mat that several views draw with, so that they stay one colour.
#pragma once

#include <QColor>

namespace zarnok::palette {

inline const QColor kGold(233, 176, 34);  // the mat's cloth (kMatColour)
inline const QColor kInk(70, 38, 4);      // names, scores and captions on the cloth
inline const QColor kFrame(110, 60, 0);   // frames, borders and shades on the cloth

inline QColor seeThrough(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

}  // namespace zarnok::palette
