// SPDX-License-Identifier: GPL-3.0-or-later

// Writes an animation as a GIF89a file with giflib: each frame with its own palette and a
// transparent index, cleared before the next frame, and looping forever or playing once.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace zarnok::animations {

struct Animation {
    QString fileName;
    std::vector<QImage> frames;  // all the same size, with alpha
    int delayMs = 100;
    bool loops = true;
};

// False when the file cannot be written; `error` then says why.
bool writeGif(const Animation& animation, const QString& path, QString* error);

}  // namespace zarnok::animations
