// How the window system delivers the player's input to a control, shared by the Qt views and
// the headless driver: who may receive it, and in which order a drag and drop raises its events.
// Each delivery is one game event under Scheduler::runEvent. A control the player cannot reach
// (hidden, disabled, or in a hidden or disabled container) refuses the input: false, no change.
#pragma once

namespace zarnok {

class Control;
class Scheduler;

namespace input {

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

// Automatic picture drag and drop. A drag may start from a reachable source with automatic drag
// and a picture. A drop lands only on a reachable target that accepts drops: the target takes the
// source's picture (its change reaction runs), then the source is left without a picture. The
// completion is raised on the source in every case, after the drop.
bool canDrag(const Control& source);
bool acceptsDrop(const Control& target);
void startDrag(Scheduler& scheduler, Control& source);
void drop(Scheduler& scheduler, Control& source, Control& target);
void completeDrag(Scheduler& scheduler, Control& source);
// The whole sequence at once; false when the drag could not start.
bool dragAndDrop(Scheduler& scheduler, Control& source, Control* target);

}  // namespace input
}  // namespace zarnok
