// SPDX-License-Identifier: GPL-3.0-or-later

// A character picture of the set-up panel. The one whose name stands in the name box is shown
// as chosen, whether it was clicked or the name typed (or offered from the last game).
#pragma once

#include "ui/control_item.h"

namespace zarnok {

class PortraitItem : public ControlItem {
    Q_OBJECT
public:
    PortraitItem(Control& control, const Control& nameBox, Scheduler& scheduler,
                 QGraphicsItem* parent = nullptr);

    bool isChosen() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    const Control& nameBox_;
};

}  // namespace zarnok
