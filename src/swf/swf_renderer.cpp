// SPDX-License-Identifier: GPL-3.0-or-later

#include "swf_renderer.h"

#include <QColor>
#include <QPen>
#include <QTransform>
#include <map>
#include <utility>

namespace zarnok {

namespace {

// `control` has meaning only when `curved` is true.
struct Segment {
    QPoint from;
    QPoint control;
    QPoint to;
    bool curved = false;
};

// The segment is drawn from the path's current point, so callers must already be at
// `segment.from`.
void addSegment(QPainterPath& path, const Segment& segment) {
    if (segment.curved) {
        path.quadTo(segment.control, segment.to);
    } else {
        path.lineTo(segment.to);
    }
}

// An edge borders fill 0 on one side and fill 1 on the other. Turning the fill-0 edges round
// gives every fill a boundary that runs one way round it, ready to be joined up.
std::vector<Segment> boundaryOf(const SwfShapeLayer& layer, int fill) {
    // An edge with `fill` on both sides is added twice, once in each direction.
    std::vector<Segment> segments;
    for (const SwfEdge& edge : layer.edges) {
        if (edge.fill1 == fill) {
            segments.push_back({edge.from, edge.control, edge.to, edge.curved});
        }
        if (edge.fill0 == fill) {
            segments.push_back({edge.to, edge.control, edge.from, edge.curved});
        }
    }
    return segments;
}

// Joins boundary pieces end to start into closed outlines, whatever order the file gave them in.
class OutlineJoiner {
public:
    explicit OutlineJoiner(const std::vector<Segment>& segments)
        : segments_(segments), used_(segments.size(), false) {
        // Indices are pushed in reverse. unusedFrom takes from the back, so among pieces starting
        // at the same point, the lowest index comes first.
        for (std::size_t i = segments.size(); i-- > 0;) {
            byStart_[key(segments[i].from)].push_back(i);
        }
    }

    QPainterPath join() {
        QPainterPath path;
        // With the odd-even rule, an outline nested inside another leaves a hole, whichever way
        // each outline runs.
        path.setFillRule(Qt::OddEvenFill);
        // Every piece not yet used starts a new outline, so chains that never close still become
        // closed subpaths.
        for (std::size_t first = 0; first < segments_.size(); ++first) {
            if (!used_[first]) {
                addOutline(path, first);
            }
        }
        return path;
    }

private:
    using Key = std::pair<int, int>;
    static Key key(QPoint point) { return {point.x(), point.y()}; }

    void addOutline(QPainterPath& path, std::size_t first) {
        const QPoint start = segments_[first].from;
        path.moveTo(start);
        std::size_t current = first;
        // Follows pieces end to start until the chain returns to its start or no unused piece
        // begins where it stopped. closeSubpath then adds a straight line back to the start.
        while (current != kNone) {
            used_[current] = true;
            addSegment(path, segments_[current]);
            const QPoint end = segments_[current].to;
            current = end == start ? kNone : unusedFrom(end);
        }
        path.closeSubpath();
    }

    // Candidates are popped as they are checked, so used pieces are dropped for good, and each
    // index is looked at only once over the whole join.
    std::size_t unusedFrom(QPoint point) {
        const auto found = byStart_.find(key(point));
        if (found == byStart_.end()) {
            return kNone;
        }
        std::vector<std::size_t>& candidates = found->second;
        while (!candidates.empty()) {
            const std::size_t next = candidates.back();
            candidates.pop_back();
            if (!used_[next]) {
                return next;
            }
        }
        return kNone;
    }

    static constexpr std::size_t kNone = std::size_t(-1);
    const std::vector<Segment>& segments_;
    std::vector<bool> used_;
    std::map<Key, std::vector<std::size_t>> byStart_;
};

}  // namespace

void SwfRenderer::render(QPainter& painter, const QRectF& target,
                         const SwfDisplayList& list) const {
    const QRectF stage(movie_.frameRect);
    const QRectF area = fittedRect(stage.size(), target);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the fitted area gets the background colour; the target's margins are left as they were.
    painter.fillRect(area, QColor::fromRgb(movie_.background));
    painter.setClipRect(area, Qt::IntersectClip);
    // Maps stage twips into the area: shift off the stage origin, scale, then move to the area's
    // corner. For an 11000×8000 stage in a 550×400 area at (10, 0), twip x 1000 lands at 1000 ×
    // 0.05 + 10 = 60.
    const QTransform stageToArea =
        QTransform::fromTranslate(-stage.x(), -stage.y()) *
        QTransform::fromScale(area.width() / stage.width(), area.height() / stage.height()) *
        QTransform::fromTranslate(area.x(), area.y());
    // The painter's own transform is kept so that each placement is built on it afresh, rather
    // than on the previous placement's transform.
    const QTransform outside = painter.worldTransform();
    for (const auto& [depth, placement] : list) {
        const auto shape = movie_.shapes.find(placement.characterId);
        // Masks are not drawn. Ids with no stored shape are also skipped, including a shape that
        // never reached `shapes`.
        if (placement.isMask || shape == movie_.shapes.end()) {
            continue;
        }
        // QTransform multiplies left to right in order of application: the placement's matrix
        // first, then stage to area, then the painter's own transform.
        painter.setWorldTransform(placement.matrix.toTransform() * stageToArea * outside);
        drawShape(painter, shape->second, placement.colorTransform);
    }
    painter.restore();
}

QRectF SwfRenderer::fittedRect(const QSizeF& stage, const QRectF& target) {
    // Keeps the stage's aspect ratio. An 11000×8000 stage in an 800×600 target becomes about
    // 800×582 and is centred vertically.
    const QSizeF size = stage.scaled(target.size(), Qt::KeepAspectRatio);
    QRectF area(QPointF(), size);
    area.moveCenter(target.center());
    return area;
}

void SwfRenderer::drawShape(QPainter& painter, const SwfShape& shape,
                            const SwfColorTransform& tint) {
    // Each layer fills, then strokes. A later layer's fills can therefore cover an earlier layer's
    // lines.
    for (const SwfShapeLayer& layer : shape.layers) {
        fillLayer(painter, layer, tint);
        strokeLayer(painter, layer, tint);
    }
}

void SwfRenderer::fillLayer(QPainter& painter, const SwfShapeLayer& layer,
                            const SwfColorTransform& tint) {
    painter.setPen(Qt::NoPen);
    // Style numbers count from 1, with 0 meaning no style, hence i + 1. Gradient and bitmap fills
    // are not drawn.
    for (std::size_t i = 0; i < layer.fills.size(); ++i) {
        const SwfFillStyle& fill = layer.fills[i];
        if (fill.kind == SwfFillStyle::Kind::Solid) {
            painter.setBrush(QColor::fromRgba(tint.apply(fill.color)));
            painter.drawPath(fillPath(layer, int(i) + 1));
        }
    }
}

void SwfRenderer::strokeLayer(QPainter& painter, const SwfShapeLayer& layer,
                              const SwfColorTransform& tint) {
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < layer.lines.size(); ++i) {
        const SwfLineStyle& line = layer.lines[i];
        if (line.paint.kind == SwfFillStyle::Kind::Solid) {
            // A width of 0 is a hairline, which is what Qt draws for a zero-width pen.
            painter.setPen(QPen(QColor::fromRgba(tint.apply(line.paint.color)), line.width,
                                Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(linePath(layer, int(i) + 1));
        }
    }
}

QPainterPath SwfRenderer::fillPath(const SwfShapeLayer& layer, int fill) {
    const std::vector<Segment> segments = boundaryOf(layer, fill);
    return OutlineJoiner(segments).join();
}

QPainterPath SwfRenderer::linePath(const SwfShapeLayer& layer, int line) {
    QPainterPath path;
    for (const SwfEdge& edge : layer.edges) {
        if (edge.line != line) {
            continue;
        }
        // An edge that starts where the previous one ended continues the same subpath, so joins
        // are drawn. A gap starts a new subpath.
        if (path.isEmpty() || path.currentPosition() != QPointF(edge.from)) {
            path.moveTo(edge.from);
        }
        addSegment(path, {edge.from, edge.control, edge.to, edge.curved});
    }
    return path;
}

}  // namespace zarnok
