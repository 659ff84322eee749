#include "engine/input.h"

#include "engine/control.h"
#include "engine/scheduler.h"

namespace zarnok::input {

namespace {

bool deliver(Scheduler& scheduler, Control& control, const std::function<void()>& handler) {
    if (!control.isReachable()) {
        return false;
    }
    if (handler) {
        scheduler.runEvent(handler);
    }
    return true;
}

}  // namespace

bool click(Scheduler& scheduler, Control& control) {
    if (control.kind() == Control::Kind::Option && control.isReachable()) {
        control.setSelected(true);
    }
    return deliver(scheduler, control, control.onClick);
}

bool doubleClick(Scheduler& scheduler, Control& control) {
    if (!click(scheduler, control)) {
        return false;
    }
    secondClick(scheduler, control);
    return true;
}

bool secondClick(Scheduler& scheduler, Control& control) {
    return deliver(scheduler, control, control.onDblClick);
}

bool mouseDown(Scheduler& scheduler, Control& control, int button) {
    if (!control.onMouseDown)
        return deliver(scheduler, control, {});
    return deliver(scheduler, control, [&control, button] { control.onMouseDown(button); });
}

bool keyPress(Scheduler& scheduler, Control& control, int keyCode) {
    if (!control.onKeyPress)
        return deliver(scheduler, control, {});
    return deliver(scheduler, control, [&control, keyCode] { control.onKeyPress(keyCode); });
}

bool mouseMove(Scheduler& scheduler, Control& control) {
    return deliver(scheduler, control, control.onMouseMove);
}

bool gotFocus(Scheduler& scheduler, Control& control) {
    return deliver(scheduler, control, control.onGotFocus);
}

bool closeRequest(Scheduler& scheduler, Control& window) {
    return deliver(scheduler, window, window.onClose);
}

bool canDrag(const Control& source) {
    return source.isReachable() && source.drag() == DragMode::Auto && !source.picture().isNone();
}

bool acceptsDrop(const Control& target) {
    return target.isReachable() && target.drop() == DropMode::Auto;
}

void startDrag(Scheduler& scheduler, Control& source) {
    if (source.onDragStart)
        scheduler.runEvent(source.onDragStart);
}

void drop(Scheduler& scheduler, Control& source, Control& target) {
    scheduler.runEvent([&source, &target] {
        target.setPicture(source.picture());
        source.setPicture(Picture::none());
    });
}

void completeDrag(Scheduler& scheduler, Control& source) {
    if (source.onDragComplete)
        scheduler.runEvent(source.onDragComplete);
}

bool dragAndDrop(Scheduler& scheduler, Control& source, Control* target) {
    if (!canDrag(source)) {
        return false;
    }
    startDrag(scheduler, source);
    if (target && acceptsDrop(*target)) {
        drop(scheduler, source, *target);
    }
    completeDrag(scheduler, source);
    return true;
}

}  // namespace zarnok::input
