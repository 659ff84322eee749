// SPDX-License-Identifier: GPL-3.0-or-later

// The driver's input commands: each goes through the game's input rules, as a mouse or a key
// would, and must bring the game back to waiting for input in time.
#include "driver.h"
#include "driver_command.h"
#include "duel/game_end.h"
#include "duel/saved_duel.h"
#include "engine/input.h"
#include "player/keyboard.h"

namespace zarnok {

// An input must come back to waiting for input within the settling time.
bool Driver::input(const std::function<bool()>& deliver) {
    const auto outer = scheduler_.deadline();
    const qint64 mine = scheduler_.elapsedMs() + Invariants::kSettleMs;
    constexpr qint64 kMaxEvents = 1000000;  // a loop that never lets time pass
    if (!outer)
        scheduler_.setDeadline(mine, kMaxEvents);
    struct Restore {
        VirtualScheduler& scheduler;
        bool owner;
        ~Restore() {
            if (owner)
                scheduler.setDeadline(std::nullopt);
        }
    } restore{scheduler_, !outer};
    return deliver();
}

bool Driver::refuse(const QString& what) {
    out_ << "refused: " << what << Qt::endl;
    return true;
}

bool Driver::click(Command& command, bool twice) {
    const QString what = command.line().trimmed();
    Control* target = control(command);
    if (!target)
        return false;
    const bool delivered =
        twice ? input::doubleClick(scheduler_, *target) : input::click(scheduler_, *target);
    return delivered || refuse(what);
}

bool Driver::rightClick(Command& command) {
    const QString what = command.line().trimmed();
    Control* target = control(command);
    if (!target)
        return false;
    const QString choice = command.next();
    bool ok = false;
    const int item = choice.toInt(&ok);
    dialogs_.setMenuChoice(ok ? item : -1);
    const bool delivered = input::mouseDown(scheduler_, *target, 2);
    dialogs_.setMenuChoice(-1);
    return delivered || refuse(what);
}

bool Driver::drag(Command& command) {
    const QString what = command.line().trimmed();
    Control* source = control(command);
    if (!source)
        return false;
    Control* target = control(command);
    if (!target)
        return false;
    return input::dragAndDrop(scheduler_, *source, target) || refuse(what);
}

// `close` alone is what closing the main window does to the game (the music stops); `close
// WINDOW` is the window system's close request to that window.
bool Driver::closeWindow(Command& command) {
    const QString what = command.line().trimmed();
    if (command.restTrimmed().isEmpty()) {
        closeMainWindow(mat());
        return true;
    }
    Control* window = control(command, false);
    if (!window)
        return false;
    return input::closeRequest(scheduler_, *window) || refuse(what);
}

bool Driver::window(Command& command) {
    const QString state = command.next();
    if (state != QLatin1String("normal") && state != QLatin1String("minimized")) {
        return fail(QStringLiteral("window normal or window minimized"));
    }
    input::windowState(scheduler_, *mat_->Game_Mat, state == QLatin1String("minimized"));
    return true;
}

// The steps of a drag and drop as the window delivers them, each at its own time, and the
// second click of a double click whose first click came on its own.
bool Driver::dragPhase(const QString& verb, Command& command) {
    const QString what = command.line().trimmed();
    Control* source = control(command);
    if (!source)
        return false;
    if (verb == QLatin1String("secondclick"))
        return input::secondClick(scheduler_, *source) || refuse(what);
    if (verb == QLatin1String("dragstart")) {
        if (!input::canDrag(*source))
            return refuse(what);
        input::startDrag(scheduler_, *source);
    } else if (verb == QLatin1String("dragend")) {
        input::completeDrag(scheduler_, *source);
    } else {
        Control* target = control(command);
        if (!target)
            return false;
        if (!input::drop(scheduler_, *source, *target))
            return refuse(what);
    }
    return true;
}

// A mouse gesture ends a card the keyboard carries first, as a press in the window does.
bool Driver::mouse(const std::function<bool()>& deliver) {
    return input([&] {
        keyboard::putBack(*mat_);
        return deliver();
    });
}

// `key NAME` presses a key of the mat's keyboard play ("key Right", "key Shift+Tab", "key T");
// `key Menu N` answers the slot's menu with item N as `rclick` does. `key CONTROL CODE` is a
// key to one control.
bool Driver::isKeyboardKey(const Command& command) const {
    Command peek = command;
    const QString name = peek.next();
    return keyboard::keyNamed(name) && !mat_->find(name);
}

bool Driver::keyboardKey(Command& command) {
    const QString what = command.line().trimmed();
    const auto key = keyboard::keyNamed(command.next());
    const auto choice = command.nextIndex();
    dialogs_.setMenuChoice(choice.value_or(-1));
    const bool used = keyboard::press(*mat_, *key);
    dialogs_.setMenuChoice(-1);
    return used || refuse(what);
}

// The main window closes and the game starts again: the duel is kept in the saved-duel file as
// the program keeps it. A close in the middle of a step keeps the duel from before the step and
// starts again once the step has run out.
bool Driver::restart() {
    const QJsonObject duel = keeper_->duelToKeep();
    closeMainWindow(mat());
    if (!duel.isEmpty()) {
        const QString failure = saveDuel(savedDuelPath(), duel);
        if (!failure.isEmpty())
            dialogs_.message(QStringLiteral("The duel could not be saved: %1").arg(failure));
    }
    restartPending_ = true;
    return true;
}

void Driver::startAgain() {
    if (!restartPending_ || quit_)
        return;
    restartPending_ = false;
    ++restarts_;
    // A drag under way ended with the window that carried it: the new mat starts at rest.
    scheduler_.setDragSource(nullptr);
    invariants_.reset();
    keeper_.reset();
    mat_.reset();
    start();
}

QString Driver::savedDuelPath() {
    if (options_.savedDuel.isEmpty()) {
        savedDuelDir_ = std::make_unique<QTemporaryDir>();
        options_.savedDuel = savedDuelDir_->filePath(QStringLiteral("saved-duel.json"));
    }
    return options_.savedDuel;
}

}  // namespace zarnok
