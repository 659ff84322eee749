// SPDX-License-Identifier: GPL-3.0-or-later

// The letters of the title "ZARNOK", drawn as outlines of straight and curved edges on a grid of
// 100 x 140 design units, centred on their own origin so that they scale and turn about it.
#pragma once

#include <QChar>
#include <QRgb>

#include "swf/swf_types.h"

namespace zarnok::intro {

constexpr double kGlyphWidth = 100;
constexpr double kGlyphHeight = 140;

// A letter of the title, `scale` twips to the design unit; an empty shape for other letters.
SwfShape titleGlyph(QChar letter, double scale, QRgb fill, QRgb outline, quint16 outlineWidth);

}  // namespace zarnok::intro
