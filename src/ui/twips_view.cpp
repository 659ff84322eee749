// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/twips_view.h"

namespace zarnok {

TwipsView::TwipsView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                   QPainter::TextAntialiasing);
    // The whole scene always fits the viewport, so there is nothing to scroll to.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(QColor(38, 24, 10));
    setAlignment(Qt::AlignCenter);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // Tracking sends move events to the scene even without a pressed button.
    setMouseTracking(true);
}

void TwipsView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    const QRectF twips = sceneRect();
    // An empty scene rect would divide by zero below.
    if (twips.isEmpty())
        return;
    // The smaller ratio keeps the whole scene visible: a 1000 by 500 scene in a 400 by 400
    // viewport gives min(0.4, 0.8) = 0.4, with bands above and below.
    const qreal s =
        std::min(viewport()->width() / twips.width(), viewport()->height() / twips.height());
    setTransform(QTransform::fromScale(s, s));
    centerOn(twips.center());
}

QPointF TwipsView::twipsToView(const QPointF& twips) const {
    return viewportTransform().map(twips);
}

// The view point is rounded to whole pixels before the viewport maps it to the screen.
QPoint TwipsView::twipsToGlobal(const QPointF& twips) const {
    return viewport()->mapToGlobal(twipsToView(twips).toPoint());
}

}  // namespace zarnok
