// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/control_item.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>

#include "engine/control.h"
#include "engine/input.h"
#include "ui/artwork.h"
#include "ui/control_painter.h"
#include "ui/control_style.h"

// At the QtInfoMsg threshold, the debug message logged at the end of a drag stays hidden unless
// logging rules enable it.
Q_LOGGING_CATEGORY(lcItems, "zarnok.ui.items", QtInfoMsg)

namespace zarnok {

namespace {

// The format that marks a drag as a card from this program; welcomesDrop requires it together with
// dragged_.
const QString kCardMime = QStringLiteral("application/x-zarnok-card");
// boundingRect grows by this much on every side, so painted shadows and glows are included in
// repaints.
constexpr qreal kPaintMargin = 80;  // shadows and glows reach this far outside a control

// Only these kinds take keyboard focus and click on Space or Enter.
bool isButtonLike(const Control& control) {
    return control.kind() == Control::Kind::Button || control.kind() == Control::Kind::Option;
}

}  // namespace

// Non-null only while startDrag's exec runs.
Control* ControlItem::dragged_ = nullptr;

// Return and keypad Enter both give 13, and printable ASCII from 0x20 to 0x7E keeps its code, so
// Qt::Key_A (0x41) gives 65; any other key, such as F1, gives 0.
int gameKeyCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Delete:
            return 46;
        default:
            return qtKey >= 0x20 && qtKey <= 0x7E ? qtKey : 0;
    }
}

ControlItem::ControlItem(Control& control, Scheduler& scheduler, QGraphicsItem* parent)
    : QGraphicsObject(parent), control_(control), scheduler_(scheduler) {
    setAcceptHoverEvents(true);
    // Only picture boxes accept drops; the follow() at the end copies the model's starting state.
    setAcceptDrops(control.kind() == Control::Kind::PictureBox);
    if (isButtonLike(control))
        setFlag(ItemIsFocusable);
    connect(&control, &Control::changed, this, &ControlItem::follow);
    connect(&control, &Control::focusRequested, this, [this] { setFocus(Qt::OtherFocusReason); });
    follow();
}

QRectF ControlItem::boundingRect() const {
    return QRectF(0, 0, control_.width(), control_.height())
        .adjusted(-kPaintMargin, -kPaintMargin, kPaintMargin, kPaintMargin);
}

// Hit tests and hover use this plain rectangle, so the glow margin never catches the mouse.
QPainterPath ControlItem::shape() const {
    QPainterPath path;
    path.addRect(0, 0, control_.width(), control_.height());
    return path;
}

void ControlItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF rect(0, 0, control_.width(), control_.height());
    // A backdrop replaces the control's own painting entirely.
    if (backdrop_) {
        backdrop_(*painter, rect);
        return;
    }
    paintControl(*painter, control_, rect, {hovered_, pressed_, hasFocus(), dropHover_});
}

void ControlItem::follow() {
    // boundingRect follows the control's size, so the scene must be told before that size can
    // change, or it keeps the old area indexed.
    prepareGeometryChange();
    setPos(control_.left(), control_.top());
    setVisible(control_.isVisible());
    setEnabled(control_.isEnabled());
    // A name cut short on screen is there whole in its tooltip.
    const bool cut = control_.tooltip().isEmpty() && textStyle(control_).elide;
    setToolTip(cut ? control_.caption() : control_.tooltip());
    if (control_.pointer() == Pointer::Drag)
        setCursor(Qt::OpenHandCursor);
    else
        unsetCursor();
    update();
}

// --- mouse -------------------------------------------------------------------------------

void ControlItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // Right gives 2 and left gives 1; any other button is ignored before anything reaches the
    // engine.
    const int button = event->button() == Qt::RightButton ? 2 : 1;
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        event->ignore();
        return;
    }
    if (flags() & ItemIsFocusable)
        setFocus(Qt::MouseFocusReason);
    // Only a left press arms pressed_, so a right press delivers mouseDown but never a click or a
    // drag.
    pressed_ = button == 1;
    update();
    input::mouseDown(scheduler_, control_, button);
}

void ControlItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (!pressed_ || !(event->buttons() & Qt::LeftButton))
        return;
    // A drag starts only after moving the start-drag distance in screen pixels (Manhattan length)
    // and only if the engine allows it.
    const QPoint moved = event->screenPos() - event->buttonDownScreenPos(Qt::LeftButton);
    if (moved.manhattanLength() < QApplication::startDragDistance() || !input::canDrag(control_))
        return;
    // Disarming here keeps the release that ends the drag from also counting as a click.
    pressed_ = false;
    update();
    startDrag(event->widget());
}

void ControlItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    update();
    // Releasing outside the control's rectangle cancels the click.
    if (wasPressed && event->button() == Qt::LeftButton &&
        QRectF(0, 0, control_.width(), control_.height()).contains(event->pos())) {
        input::click(scheduler_, control_);
    }
}

void ControlItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
    // The first click of the pair was delivered on its release; this is the second one.
    if (event->button() == Qt::LeftButton)
        input::secondClick(scheduler_, control_);
}

// Entering and moving both report movement to the engine; leaving only clears the highlight.
void ControlItem::hoverEnterEvent(QGraphicsSceneHoverEvent*) {
    hovered_ = true;
    update();
    input::mouseMove(scheduler_, control_);
}

void ControlItem::hoverMoveEvent(QGraphicsSceneHoverEvent*) {
    input::mouseMove(scheduler_, control_);
}

void ControlItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    hovered_ = false;
    update();
}

// --- keys and focus ------------------------------------------------------------------------

void ControlItem::keyPressEvent(QKeyEvent* event) {
    const int code = gameKeyCode(event->key());
    // The engine sees every key first; Space or Enter on a button or option, unless auto-repeated,
    // also clicks and is consumed, while every other key is ignored so it travels on.
    input::keyPress(scheduler_, control_, code);
    const bool press = event->key() == Qt::Key_Space || code == 13;
    if (isButtonLike(control_) && press && !event->isAutoRepeat()) {
        input::click(scheduler_, control_);
        return;
    }
    event->ignore();
}

void ControlItem::focusInEvent(QFocusEvent*) {
    update();
    input::gotFocus(scheduler_, control_);
}

// Losing focus only repaints, which drops the focus drawing; the engine is not told.
void ControlItem::focusOutEvent(QFocusEvent*) {
    update();
}

// --- drag and drop -------------------------------------------------------------------------

QPixmap ControlItem::dragPixmap(QWidget* source) const {
    // The event widget is the view's viewport, so its parent gives the view's horizontal scale;
    // without a view the scale falls back to 1/15, so a control 1095 wide gets a 73-pixel pixmap.
    const auto* view = source ? qobject_cast<QGraphicsView*>(source->parentWidget()) : nullptr;
    const qreal scale = view ? view->transform().m11() : 1.0 / 15;
    const qreal dpr = source ? source->devicePixelRatioF() : 1.0;
    const QSize pixels(qRound(control_.width() * scale), qRound(control_.height() * scale));
    const Picture picture = control_.picture();
    return QPixmap::fromImage(artwork::render(
        pixels, dpr,
        [&picture](QPainter& p, const QRectF& rect) { paintPicture(p, rect, picture); }));
}

// exec blocks until the drag ends, and a drop's input::drop runs inside it, so the engine sees
// startDrag, then drop, then completeDrag; dragged_ is set only for that span.
void ControlItem::startDrag(QWidget* source) {
    input::startDrag(scheduler_, control_);
    auto* drag = new QDrag(source);
    auto* mime = new QMimeData;
    mime->setData(kCardMime, control_.fullName().toUtf8());
    drag->setMimeData(mime);
    const QPixmap pixmap = dragPixmap(source);
    drag->setPixmap(pixmap);
    // The pixmap's size is in device pixels, so dividing by its ratio centres the hot spot in
    // logical pixels.
    drag->setHotSpot(QPoint(pixmap.width(), pixmap.height()) / 2 / pixmap.devicePixelRatio());
    dragged_ = &control_;
    // The control hides while its card is carried, and follow() afterwards shows it again only if
    // the model still says it is visible.
    setVisible(false);
    drag->exec(Qt::MoveAction);
    dragged_ = nullptr;
    follow();
    input::completeDrag(scheduler_, control_);
    qCDebug(lcItems) << "drag from" << control_.fullName() << "ended";
}

bool ControlItem::welcomesDrop(const QGraphicsSceneDragDropEvent* event) const {
    // A drop is welcome only from a drag this program started, never onto the dragged control
    // itself, only with the card format, and only if the engine accepts it here.
    return dragged_ && dragged_ != &control_ && event->mimeData()->hasFormat(kCardMime) &&
           input::acceptsDrop(control_);
}

void ControlItem::dragEnterEvent(QGraphicsSceneDragDropEvent* event) {
    const bool welcome = welcomesDrop(event);
    event->setAccepted(welcome);
    if (welcome)
        event->setDropAction(Qt::MoveAction);
    dropHover_ = welcome;
    update();
}

void ControlItem::dragMoveEvent(QGraphicsSceneDragDropEvent* event) {
    // Acceptance and highlight are worked out again on every move.
    dragEnterEvent(event);
}

void ControlItem::dragLeaveEvent(QGraphicsSceneDragDropEvent*) {
    dropHover_ = false;
    update();
}

void ControlItem::dropEvent(QGraphicsSceneDragDropEvent* event) {
    dropHover_ = false;
    update();
    // The check is repeated at the moment of the drop, and the engine receives both the dragged
    // control and the target.
    if (!welcomesDrop(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    input::drop(scheduler_, *dragged_, control_);
}

}  // namespace zarnok
