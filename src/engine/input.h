// SPDX-License-Identifier: GPL-3.0-or-later

// How the window system delivers the player's input to a control, shared by the Qt views and
// the headless driver: who may receive it, and in which order a drag and drop raises its events.
// Each delivery is one game event under Scheduler::runEvent. A control the player cannot reach
// (hidden, disabled, or in a hidden or disabled container) refuses the input: false, no change.
#pragma once

#include <QString>

namespace zarnok {

class Control;
class Scheduler;

namespace input {

// One input the game took, as the scheduler's input watcher (the duel recorder) hears it: told
// just before the game reacts, so an input that arrives during that reaction comes after it.
struct Event {
    enum class Kind {
        Click,
        SecondClick,
        MouseDown,
        KeyPress,
        MouseMove,
        GotFocus,
        DragStart,
        Drop,
        DragComplete,
        Type,
        WindowState,
        WindowClose,
        CloseRequest
    };
    Event(Kind kind, const Control& control, const Control* target = nullptr, int code = 0,
          QString text = {})
        : kind(kind), control(control), target(target), code(code), text(std::move(text)) {}

    Kind kind;
    const Control& control;
    const Control* target;  // where a drop lands
    int code;               // the mouse button, the key code, 1 when minimized
    QString text;           // what a text box holds after typing
};

bool click(Scheduler& scheduler, Control& control);        // an option button is selected first
bool doubleClick(Scheduler& scheduler, Control& control);  // the click, then the double click
// The double click alone, for a window system that delivered the pair's first click already.
bool secondClick(Scheduler& scheduler, Control& control);
bool mouseDown(Scheduler& scheduler, Control& control, int button);
bool keyPress(Scheduler& scheduler, Control& control, int keyCode);
bool mouseMove(Scheduler& scheduler, Control& control);
bool gotFocus(Scheduler& scheduler, Control& control);
// The window system's close request (close button, Alt+F4, logout) to a window.
bool closeRequest(Scheduler& scheduler, Control& window);
// The player edited a text box: it now holds `text`.
bool type(Scheduler& scheduler, Control& control, const QString& text);
// The window was minimized or restored (or resized): its resize reaction runs. A disabled
// window still hears of it.
void windowState(Scheduler& scheduler, Control& window, bool minimized);
// The window is about to close, for whatever reason: its close reaction runs.
void close(Scheduler& scheduler, Control& window);

// Automatic picture drag and drop. A drag may start from a reachable source with automatic drag
// and a picture. A drop lands only from the drag in progress (started and not yet completed) on
// a reachable target that accepts drops: the target takes the source's picture (its change
// reaction runs), then the source is left without a picture; any other drop is refused (false).
// The completion is raised on the source in every case, after the drop.
bool canDrag(const Control& source);
bool acceptsDrop(const Control& target);
void startDrag(Scheduler& scheduler, Control& source);
bool drop(Scheduler& scheduler, Control& source, Control& target);
void completeDrag(Scheduler& scheduler, Control& source);
// The whole sequence at once; false when the drag could not start.
bool dragAndDrop(Scheduler& scheduler, Control& source, Control* target);

}  // namespace input
}  // namespace zarnok
