// SPDX-License-Identifier: GPL-3.0-or-later

// Draws one frame of a movie: the stage scaled to fit the target with its aspect kept and centred,
// the background colour, then every placed shape from the lowest depth up.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include "swf_movie_data.h"

namespace zarnok {

class SwfRenderer {
public:
    explicit SwfRenderer(const SwfMovieData& movie) : movie_(movie) {}

    void render(QPainter& painter, const QRectF& target, const SwfDisplayList& list) const;

    // Where the stage lands inside the target.
    static QRectF fittedRect(const QSizeF& stage, const QRectF& target);

private:
    static void drawShape(QPainter& painter, const SwfShape& shape, const SwfColorTransform& tint);
    static void fillLayer(QPainter& painter, const SwfShapeLayer& layer,
                          const SwfColorTransform& tint);
    static void strokeLayer(QPainter& painter, const SwfShapeLayer& layer,
                            const SwfColorTransform& tint);
    static QPainterPath fillPath(const SwfShapeLayer& layer, int fill);
    static QPainterPath linePath(const SwfShapeLayer& layer, int line);

    const SwfMovieData& movie_;
};

}  // namespace zarnok
