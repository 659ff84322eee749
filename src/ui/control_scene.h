// SPDX-License-Identifier: GPL-3.0-or-later

// One window of the game as a scene in twips (1 unit = 1 twip): an item per control, each inside
// its container's item, so children stand relative to their panel or frame and vanish with it.
#pragma once

#include <QGraphicsScene>
#include <QHash>

namespace zarnok {

class Control;
class GameMat;
class Scheduler;

class ControlScene : public QGraphicsScene {
    Q_OBJECT
public:
    ControlScene(const GameMat& mat, Control& window, Scheduler& scheduler,
                 QObject* parent = nullptr);

    Control& window() const { return window_; }
    QGraphicsItem* itemFor(const Control* control) const { return items_.value(control); }

private:
    QGraphicsItem* build(Control& control, Scheduler& scheduler);
    void decorate(const GameMat& mat);

    const GameMat& mat_;
    Control& window_;
    QHash<const Control*, QGraphicsItem*> items_;
};

}  // namespace zarnok
