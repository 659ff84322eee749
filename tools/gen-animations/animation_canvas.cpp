// SPDX-License-Identifier: GPL-3.0-or-later

#include "animations.h"

namespace zarnok::animations {

Animation drawnAnimation(const QString& fileName, QSize size, int frames, int delayMs, bool loops,
                         const std::function<void(QPainter& painter, int frame)>& draw) {
    // Frames start empty and are appended in call order, so frame k of the file is what draw
    // painted for k.
    Animation animation{fileName, {}, delayMs, loops};
    for (int frame = 0; frame < frames; ++frame) {
        // Each frame gets its own transparent canvas, so nothing painted on one frame carries into
        // the next.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, frame);
        // Painting is ended before the image is stored, so the stored frame holds every stroke of
        // draw.
        painter.end();
        animation.frames.push_back(image);
    }
    return animation;
}

}  // namespace zarnok::animations
