// SPDX-License-Identifier: GPL-3.0-or-later

// The game's animated pictures, drawn frame by frame with QPainter: the battle window's flame and
// lightning flash, and the pictures of a won and a lost game.
#pragma once

#include <QPainter>
#include <functional>

#include "gif_writer.h"

namespace zarnok::animations {

// Draws `frames` frames of `size` with `draw`, each on a clear canvas with antialiasing on.
Animation drawnAnimation(const QString& fileName, QSize size, int frames, int delayMs, bool loops,
                         const std::function<void(QPainter& painter, int frame)>& draw);

Animation flame();         // "flame1.gif": 120 x 120, a fire that flickers for ever
Animation lightning();     // "Lightflash.gif": 216 x 184, one strike, played once
Animation trophy();        // "win.gif": 240 x 240, a golden cup among sparkles
Animation brokenShield();  // "lose.gif": 240 x 240, a split shield in falling ash

}  // namespace zarnok::animations
