// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the outline of a shape for the movie writer: straight and curved pieces in design units,
// scaled and placed in twips, closed into contours that bound one fill.
#pragma once

#include <QPointF>
#include <QRgb>
#include <vector>

#include "swf/swf_types.h"

namespace zarnok::intro {

class Outline {
public:
    // A design unit becomes `scale` twips; design (0, 0) lands on `origin` (twips).
    explicit Outline(double scale = 1, QPointF origin = {}) : scale_(scale), origin_(origin) {}

    Outline& moveTo(double x, double y);
    Outline& lineTo(double x, double y);
    Outline& quadTo(double controlX, double controlY, double x, double y);
    Outline& close();
    // Eight curves round the ellipse; holes run the other way round from outer contours.
    Outline& ellipse(double centerX, double centerY, double radiusX, double radiusY,
                     bool clockwise = true);

    // A shape of one layer: the outline filled with `fill` and, unless `lineWidth` is 0, drawn
    // round with `line`.
    SwfShape shape(QRgb fill, QRgb line = 0, quint16 lineWidth = 0) const;

private:
    QPoint twips(double x, double y) const;
    void addEdge(QPoint to, const QPoint* control);

    double scale_;
    QPointF origin_;
    std::vector<SwfEdge> edges_;
    QPoint start_;
    QPoint pen_;
};

}  // namespace zarnok::intro
