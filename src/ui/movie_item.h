// SPDX-License-Identifier: GPL-3.0-or-later

// An animated picture (the battle flash and flames, the game-end pictures): plays its file while
// the model says so; a missing or broken file leaves the place empty.
#pragma once

#include <QMovie>

#include "ui/control_item.h"

namespace zarnok {

class MovieItem : public ControlItem {
    Q_OBJECT
public:
    MovieItem(Control& control, Scheduler& scheduler, QGraphicsItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    bool isAnimating() const { return movie_.state() == QMovie::Running; }

protected:
    void follow() override;

private:
    QMovie movie_;
    QString loaded_;
};

}  // namespace zarnok
