// SPDX-License-Identifier: GPL-3.0-or-later

// Shows a scene in twips scaled to the widget, keeping its aspect (the rest is letterbox), with
// smooth scaling so card pictures stay clean at any size and device pixel ratio.
#pragma once

#include <QGraphicsView>

namespace zarnok {

class TwipsView : public QGraphicsView {
    Q_OBJECT
public:
    explicit TwipsView(QGraphicsScene* scene, QWidget* parent = nullptr);

    // Pixels per twip at the current size.
    qreal scale() const { return transform().m11(); }
    QPoint twipsToGlobal(const QPointF& twips) const;
    QPointF twipsToView(const QPointF& twips) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace zarnok
