// SPDX-License-Identifier: GPL-3.0-or-later

// The graphics item of one control: it stands where the model places it (relative to its
// container), shows and hides with it, and turns the player's mouse, keys, focus and drag and
// drop into the engine's input deliveries, so the window follows the same rules as the driver.
#pragma once

#include <QGraphicsObject>
#include <functional>

namespace zarnok {

class Control;
class Scheduler;

// The game's key code of a Qt key: Enter is 13, letters and digits keep their ASCII codes.
int gameKeyCode(int qtKey);

class ControlItem : public QGraphicsObject {
    Q_OBJECT
public:
    using Backdrop = std::function<void(QPainter&, const QRectF&)>;

    ControlItem(Control& control, Scheduler& scheduler, QGraphicsItem* parent = nullptr);

    Control& control() const { return control_; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;  // the control's own rectangle, without the glow
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Windows paint their own background picture.
    void setBackdrop(Backdrop backdrop) { backdrop_ = std::move(backdrop); }

    // The control being dragged, while a drag from this program is under way.
    static Control* draggedControl() { return dragged_; }

protected:
    virtual void follow();  // mirrors the model; called on every change
    Scheduler& scheduler() const { return scheduler_; }
    bool isHovered() const { return hovered_; }

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    void startDrag(QWidget* source);
    bool welcomesDrop(const QGraphicsSceneDragDropEvent* event) const;
    QPixmap dragPixmap(QWidget* source) const;

    Control& control_;
    Scheduler& scheduler_;
    Backdrop backdrop_;
    bool pressed_ = false;
    bool hovered_ = false;
    bool dropHover_ = false;
    static Control* dragged_;
};

}  // namespace zarnok
