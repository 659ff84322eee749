// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/input.h"

#include "engine/control.h"
#include "engine/scheduler.h"

namespace zarnok::input {

namespace {

using Kind = Event::Kind;

// An unreachable control is refused before anything is noted. Otherwise the watcher hears the
// input before the handler runs as one event, and noteReacted is called even when no handler is
// installed.
bool deliver(Scheduler& scheduler, const Event& event, const std::function<void()>& handler) {
    if (!event.control.isReachable()) {
        return false;
    }
    scheduler.noteInput(event);
    if (handler) {
        scheduler.runEvent(handler);
    }
    scheduler.noteReacted();
    return true;
}

}  // namespace

bool click(Scheduler& scheduler, Control& control) {
    // Uses the same reachability test as deliver, so an option that refuses the click is not
    // selected. Selecting before delivery lets onClick see the new selection.
    if (control.kind() == Control::Kind::Option && control.isReachable()) {
        control.setSelected(true);
    }
    return deliver(scheduler, {Kind::Click, control}, control.onClick);
}

bool doubleClick(Scheduler& scheduler, Control& control) {
    // A refused first click ends the double click. The second click's result is not returned, so
    // true means the first click was taken, even if its reaction left the control unreachable.
    if (!click(scheduler, control)) {
        return false;
    }
    secondClick(scheduler, control);
    return true;
}

bool secondClick(Scheduler& scheduler, Control& control) {
    return deliver(scheduler, {Kind::SecondClick, control}, control.onDblClick);
}

bool mouseDown(Scheduler& scheduler, Control& control, int button) {
    const Event event{Kind::MouseDown, control, nullptr, button};
    // Without a handler, an empty function still lets the input be noted and answered; the lambda
    // only carries the button into the handler.
    if (!control.onMouseDown)
        return deliver(scheduler, event, {});
    return deliver(scheduler, event, [&control, button] { control.onMouseDown(button); });
}

bool keyPress(Scheduler& scheduler, Control& control, int keyCode) {
    const Event event{Kind::KeyPress, control, nullptr, keyCode};
    if (!control.onKeyPress)
        return deliver(scheduler, event, {});
    return deliver(scheduler, event, [&control, keyCode] { control.onKeyPress(keyCode); });
}

bool mouseMove(Scheduler& scheduler, Control& control) {
    return deliver(scheduler, {Kind::MouseMove, control}, control.onMouseMove);
}

bool gotFocus(Scheduler& scheduler, Control& control) {
    return deliver(scheduler, {Kind::GotFocus, control}, control.onGotFocus);
}

// The text is written through setText inside the event, so its changed() is emitted under
// runEvent.
bool type(Scheduler& scheduler, Control& control, const QString& text) {
    return deliver(scheduler, {Kind::Type, control, nullptr, 0, text},
                   [&control, &text] { control.setText(text); });
}

// There is no reachability check and no noteReacted, unlike deliver; minimized is recorded as code
// 1.
void windowState(Scheduler& scheduler, Control& window, bool minimized) {
    scheduler.noteInput({Kind::WindowState, window, nullptr, minimized ? 1 : 0});
    window.setMinimized(minimized);
    if (window.onResize)
        scheduler.runEvent(window.onResize);
}

// Only the query-unload reaction runs; the window itself is neither hidden nor changed here.
void close(Scheduler& scheduler, Control& window) {
    scheduler.noteInput({Kind::WindowClose, window});
    if (window.onQueryUnload)
        scheduler.runEvent(window.onQueryUnload);
}

// Goes through deliver, so a hidden or disabled window refuses the request.
bool closeRequest(Scheduler& scheduler, Control& window) {
    return deliver(scheduler, {Kind::CloseRequest, window}, window.onClose);
}

bool canDrag(const Control& source) {
    return source.isReachable() && source.drag() == DragMode::Auto && !source.picture().isNone();
}

bool acceptsDrop(const Control& target) {
    return target.isReachable() && target.drop() == DropMode::Auto;
}

// Records the source as the drag in progress before the watcher hears of the drag and before
// onDragStart runs; canDrag is not checked here.
void startDrag(Scheduler& scheduler, Control& source) {
    scheduler.setDragSource(&source);
    scheduler.noteInput({Kind::DragStart, source});
    if (source.onDragStart)
        scheduler.runEvent(source.onDragStart);
}

// A drop from any control other than the recorded drag source is refused. Order matters: the
// target takes a copy of the picture and its onPictureChange runs, then the source is set to none.
bool drop(Scheduler& scheduler, Control& source, Control& target) {
    if (scheduler.dragSource() != &source || !acceptsDrop(target))
        return false;
    scheduler.noteInput({Kind::Drop, source, &target});
    scheduler.runEvent([&source, &target] {
        target.setPicture(source.picture());
        source.setPicture(Picture::none());
    });
    return true;
}

// The drag ends inside the completion's event: until that has run, the game is not at rest.
void completeDrag(Scheduler& scheduler, Control& source) {
    scheduler.noteInput({Kind::DragComplete, source});
    scheduler.runEvent([&scheduler, &source] {
        // Clears the drag source only if it is still this one, so a completion does not end a
        // different drag.
        if (scheduler.dragSource() == &source)
            scheduler.setDragSource(nullptr);
        if (source.onDragComplete)
            source.onDragComplete();
    });
}

bool dragAndDrop(Scheduler& scheduler, Control& source, Control* target) {
    if (!canDrag(source)) {
        return false;
    }
    // The guard lives until return, spanning start, drop and completion. The drop's result is
    // ignored, so the completion runs whether or not the target took the picture.
    const Scheduler::WholeDrag whole(scheduler);
    startDrag(scheduler, source);
    if (target)
        drop(scheduler, source, *target);
    completeDrag(scheduler, source);
    return true;
}

}  // namespace zarnok::input
