// SPDX-License-Identifier: GPL-3.0-or-later

// The fuzz entry point of the movie player: any bytes either load as a movie, whose frames then
// draw, or are no movie. Nothing in between may crash, hang or grow without bound.
#include <QByteArrayView>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>

#include "swf/swf_movie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<zarnok::SwfMovie> movie = zarnok::SwfMovie::fromBytes(
        QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!movie) {
        return 0;
    }
    QImage image(32, 24, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // The first frames and the last: drawing every frame of a long movie would only slow the
    // search down.
    for (int frame : {0, 1, 2, movie->frameCount() - 1}) {
        movie->render(painter, image.rect(), frame);
    }
    return 0;
}
