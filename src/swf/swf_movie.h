// SPDX-License-Identifier: GPL-3.0-or-later

// A vector movie loaded from a file in the Flash format: its stage, frame rate and frames, drawn
// on request into any painter. Files that break the format load as no movie rather than failing
// later, so a caller checks once and then draws without further checks.
#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>

#include "swf_movie_data.h"

namespace zarnok {

class SwfMovie {
public:
    // `error`, when given, receives why a file is no movie.
    static std::optional<SwfMovie> fromBytes(QByteArrayView bytes, QString* error = nullptr);
    static std::optional<SwfMovie> fromFile(const QString& path, QString* error = nullptr);

    int version() const { return data_->version; }
    int frameCount() const { return data_->timeline.frameCount(); }
    double frameRate() const { return data_->frameRate / 256.0; }  // frames per second
    QSizeF frameSize() const;                                      // pixels
    QRect frameRect() const { return data_->frameRect; }           // twips
    QColor background() const { return QColor::fromRgb(data_->background); }

    // The shape defined under a character id, or null.
    const SwfShape* shape(quint16 characterId) const;
    SwfDisplayList displayList(int frame) const { return data_->timeline.displayList(frame); }

    // Draws frame `frame` (from 0; clamped to the movie) scaled into `target`, aspect kept.
    void render(QPainter& painter, const QRectF& target, int frame) const;

private:
    explicit SwfMovie(SwfMovieData data)
        : data_(std::make_shared<const SwfMovieData>(std::move(data))) {}

    std::shared_ptr<const SwfMovieData> data_;
};

}  // namespace zarnok
