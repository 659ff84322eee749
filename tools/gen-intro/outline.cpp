// SPDX-License-Identifier: GPL-3.0-or-later

#include "outline.h"

#include <cmath>

namespace zarnok::intro {

// Starts a new contour: it remembers the start for close() and adds no edge.
Outline& Outline::moveTo(double x, double y) {
    start_ = pen_ = twips(x, y);
    return *this;
}

Outline& Outline::lineTo(double x, double y) {
    addEdge(twips(x, y), nullptr);
    return *this;
}

Outline& Outline::quadTo(double controlX, double controlY, double x, double y) {
    const QPoint control = twips(controlX, controlY);
    addEdge(twips(x, y), &control);
    return *this;
}

// Adds no edge when the pen is already at the start, so no zero-length edge is made.
Outline& Outline::close() {
    if (pen_ != start_) {
        addEdge(start_, nullptr);
    }
    return *this;
}

Outline& Outline::ellipse(double centerX, double centerY, double radiusX, double radiusY,
                          bool clockwise) {
    constexpr int kPieces = 8;
    // A control point pushed out by 1/cos(half a piece) keeps each curve on the ellipse.
    const double reach = 1 / std::cos(M_PI / kPieces);
    // With y growing downward, a positive angle moves toward +y, which is clockwise on the screen.
    const double turn = clockwise ? 1 : -1;
    // The ellipse starts at its rightmost point. The last of the eight 45-degree pieces ends at 2
    // pi, which rounds back onto that point, so close() usually has nothing to add.
    moveTo(centerX + radiusX, centerY);
    for (int i = 0; i < kPieces; ++i) {
        const double middle = turn * (2 * i + 1) * M_PI / kPieces;
        const double end = turn * (2 * i + 2) * M_PI / kPieces;
        quadTo(centerX + radiusX * reach * std::cos(middle),
               centerY + radiusY * reach * std::sin(middle), centerX + radiusX * std::cos(end),
               centerY + radiusY * std::sin(end));
    }
    return close();
}

// Every edge gets fill style 1 and, when there is a line, line style 1.
SwfShape Outline::shape(QRgb fill, QRgb line, quint16 lineWidth) const {
    SwfShapeLayer layer;
    layer.fills.push_back({SwfFillStyle::Kind::Solid, fill});
    if (lineWidth > 0) {
        layer.lines.push_back({lineWidth, {SwfFillStyle::Kind::Solid, line}});
    }
    layer.edges = edges_;
    for (SwfEdge& edge : layer.edges) {
        edge.fill1 = 1;
        edge.line = lineWidth > 0 ? 1 : 0;
    }
    return {QRect(), {layer}};
}

// Design units are scaled, offset by the origin and rounded to the nearest twip.
QPoint Outline::twips(double x, double y) const {
    return QPoint(int(std::lround(origin_.x() + x * scale_)),
                  int(std::lround(origin_.y() + y * scale_)));
}

// Each edge runs from the pen to `to`, and the pen then moves there, so successive calls chain
// into a contour.
void Outline::addEdge(QPoint to, const QPoint* control) {
    SwfEdge edge;
    edge.from = pen_;
    edge.to = to;
    edge.curved = control != nullptr;
    edge.control = control ? *control : QPoint();
    edges_.push_back(edge);
    pen_ = to;
}

}  // namespace zarnok::intro
