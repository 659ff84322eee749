// SPDX-License-Identifier: GPL-3.0-or-later

#include "swf_movie.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "swf_parser.h"
#include "swf_renderer.h"

namespace zarnok {

// On failure the parser's own message goes to `error`. On success the data moves into shared,
// read-only storage.
std::optional<SwfMovie> SwfMovie::fromBytes(QByteArrayView bytes, QString* error) {
    SwfParseResult result = SwfParser::parse(bytes);
    if (!result.movie) {
        if (error) {
            *error = result.error;
        }
        return std::nullopt;
    }
    // The only member is a shared_ptr to const data, so copies of a SwfMovie share one parsed
    // movie.
    return SwfMovie(std::move(*result.movie));
}

std::optional<SwfMovie> SwfMovie::fromFile(const QString& path, QString* error) {
    QFile file(path);
    // A FIFO would block the splash, where even its close button waits.
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile()) {
        if (error) {
            *error = QStringLiteral("not a regular file");
        }
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = file.errorString();
        }
        return std::nullopt;
    }
    // A compressed movie is smaller than the most the player unpacks, never larger.
    if (file.size() > kSwfMaxFileLength) {
        if (error) {
            *error = QStringLiteral("the file is too large for a movie");
        }
        return std::nullopt;
    }
    return fromBytes(file.readAll(), error);
}

QSizeF SwfMovie::frameSize() const {
    // Divides the stage size, held in twips, by kSwfTwipsPerPixel.
    return QSizeF(data_->frameRect.size()) / kSwfTwipsPerPixel;
}

const SwfShape* SwfMovie::shape(quint16 characterId) const {
    const auto found = data_->shapes.find(characterId);
    return found == data_->shapes.end() ? nullptr : &found->second;
}

void SwfMovie::render(QPainter& painter, const QRectF& target, int frame) const {
    // If there are no frames, the upper bound becomes max(-1, 0) = 0. With 10 frames, a request
    // for frame 15 draws frame 9.
    const int shown = std::clamp(frame, 0, std::max(frameCount() - 1, 0));
    SwfRenderer(*data_).render(painter, target, displayList(shown));
}

}  // namespace zarnok
