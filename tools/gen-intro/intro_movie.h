// SPDX-License-Identifier: GPL-3.0-or-later

// Our intro movie for the splash screen: on a dark stage, cards drift and turn, a golden ring
// opens, the letters of "ZARNOK" drop into place one by one and fade in, a rule is drawn under
// them, a gleam runs along the title and sparkles twinkle round it.
#pragma once

#include <QByteArray>

namespace zarnok::intro {

constexpr int kIntroFrames = 192;  // eight seconds
constexpr double kIntroFrameRate = 24;

// The movie file, zlib-compressed.
QByteArray introMovie();

}  // namespace zarnok::intro
