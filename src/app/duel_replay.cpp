// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/duel_replay.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>
#include <cmath>

#include "app/program.h"
#include "duel/recording_source.h"
#include "engine/input.h"
#include "engine/player_files.h"
#include "engine/script_time.h"
#include "ui/twips_view.h"

namespace zarnok {

namespace {

// A time of the script as the driver reads it; `error` names it when it is none.
qint64 milliseconds(const QString& word, bool* ok, QString* error) {
    const auto seconds = scriptSeconds(word.trimmed());
    *ok = seconds.has_value();
    if (!seconds)
        *error = scriptTimeError(word.trimmed());
    return std::llround(seconds.value_or(0) * 1000.0);
}

// The inputs a recording holds; each goes through the input rule the window uses.
const QStringList kRecordedVerbs = {
    QStringLiteral("click"),   QStringLiteral("secondclick"), QStringLiteral("rclick"),
    QStringLiteral("key"),     QStringLiteral("hover"),       QStringLiteral("dragstart"),
    QStringLiteral("drop"),    QStringLiteral("dragend"),     QStringLiteral("type"),
    QStringLiteral("window"),  QStringLiteral("close"),       QStringLiteral("speed"),
    QStringLiteral("opponent")};

}  // namespace

std::unique_ptr<DuelReplay> DuelReplay::read(Program& program, const QString& path,
                                             QString* error) {
    QFile file(path);
    if (const auto odd = files::notRegular(path)) {
        *error = QStringLiteral("it ") + *odd;  // a FIFO would block the game
        return nullptr;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = file.errorString();
        return nullptr;
    }
    std::unique_ptr<DuelReplay> replay(new DuelReplay(program));
    QTextStream in(&file);
    for (int number = 1; !in.atEnd(); ++number) {
        if (!replay->parse(in.readLine(), error)) {
            *error = QStringLiteral("line %1: %2").arg(number).arg(*error);
            return nullptr;
        }
    }
    return replay;
}

QStringList DuelReplay::warnings() const {
    QStringList warnings;
    if (!seed_)
        warnings << noSeedWarning();
    if (database_) {
        if (const auto other = otherDatabaseWarning(*database_, program_.mat().DbPath))
            warnings << *other;
    }
    return warnings;
}

// The window's view goes before its children, this replay among them: only the recorder, which
// outlives the window, hears that the replay is over.
DuelReplay::~DuelReplay() {
    if (running_)
        program_.recorder().answerWith(nullptr);
}

// One line of a recording: its seed, a dialog's time open or answer, or a timed input. The
// driver's other commands (`wait`, `state`) mean nothing on screen, nor does `audio none`: the
// songs play on this machine's sound output, if it has one.
bool DuelReplay::parse(const QString& line, QString* error) {
    const QString trimmed = line.trimmed();
    const QString verb = trimmed.section(u' ', 0, 0);
    const QString rest = line.section(u' ', 1);
    bool ok = true;
    QString timeError;
    if (trimmed.isEmpty() || trimmed.startsWith(u'#') || verb == QLatin1String("wait") ||
        verb == QLatin1String("state") || verb == QLatin1String("audio")) {
        return true;
    } else if (verb == QLatin1String("seed")) {
        seed_ = rest.trimmed().toUInt(&ok);
    } else if (verb == QLatin1String("opponent")) {
        const auto opponent = opponentFromName(rest);
        ok = opponent.has_value();
        opponent_ = opponent.value_or(OpponentKind::Classic);
    } else if (verb == QLatin1String("database")) {
        database_ = rest.trimmed();
    } else if (verb == QLatin1String("held")) {
        heldOpenMs_.append(milliseconds(rest, &ok, &timeError));
    } else if (verb == QLatin1String("answer")) {
        answers_.append(rest.trimmed());
    } else if (verb == QLatin1String("at")) {
        const Step step{milliseconds(rest.section(u' ', 0, 0), &ok, &timeError),
                        rest.section(u' ', 1)};
        ok = ok && kRecordedVerbs.contains(step.command.section(u' ', 0, 0));
        steps_.append(step);
    } else {
        ok = false;
    }
    if (!ok)
        *error = timeError.isEmpty() ? QStringLiteral("not a recorded duel: %1").arg(trimmed)
                                     : timeError;
    return ok;
}

// --- playing -----------------------------------------------------------------------------------

void DuelReplay::start() {
    running_ = true;
    program_.mat().OpponentChoice = opponent_;
    loadMs_ = program_.scheduler().elapsedMs();
    program_.recorder().answerWith(this);
    program_.window().view().setInteractive(false);
    qApp->installEventFilter(this);  // Escape stops the replay
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    // Each input is an event of its own, which may come while the game pauses, as a player's.
    connect(timer_, &QTimer::timeout, this, [this] {
        play(steps_[next_++].command);
        scheduleNext();
    });
    emit started();
    scheduleNext();
}

void DuelReplay::scheduleNext() {
    if (next_ >= steps_.size()) {
        stop();
        return;
    }
    const qint64 now = program_.scheduler().elapsedMs() - loadMs_;
    timer_->start(static_cast<int>(std::max<qint64>(0, steps_[next_].atMs - now)));
}

void DuelReplay::stop() {
    if (!running_)
        return;
    running_ = false;
    qApp->removeEventFilter(this);
    if (timer_)
        timer_->stop();
    program_.recorder().answerWith(nullptr);
    program_.window().view().setInteractive(true);
    emit ended();
}

// Escape on the mat stops the replay and gives the mat back to the player. (In full screen the
// first Escape leaves full screen, as always.)
bool DuelReplay::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        QApplication::activeWindow() == &program_.window()) {
        stop();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Finds the control a command names: its name and, for a control of a row, its index.
Control* DuelReplay::control(QStringList& words) const {
    const QString name = words.takeFirst();
    bool indexed = false;
    const int index = words.isEmpty() ? Control::kNoIndex : words.first().toInt(&indexed);
    if (indexed) {
        if (Control* found = program_.mat().find(name, index)) {
            words.removeFirst();
            return found;
        }
    }
    return program_.mat().find(name);
}

void DuelReplay::play(const QString& command) {
    QStringList words = command.split(u' ');
    const QString verb = words.takeFirst();
    Scheduler& scheduler = program_.scheduler();
    if (verb == QLatin1String("window")) {
        input::windowState(scheduler, *program_.mat().Game_Mat,
                           words.value(0) == QLatin1String("minimized"));
        return;
    }
    if (verb == QLatin1String("close")) {
        // The player who watches keeps the main window; another window's close request plays.
        if (Control* window = words.isEmpty() ? nullptr : program_.mat().find(words.first()))
            input::closeRequest(scheduler, *window);
        return;
    }
    if (verb == QLatin1String("speed")) {
        if (const auto speed = speedFromName(words.value(0)))
            program_.mat().frmBattle.speed = *speed;
        return;
    }
    if (verb == QLatin1String("opponent")) {
        if (const auto opponent = opponentFromName(words.value(0)))
            program_.mat().OpponentChoice = *opponent;
        return;
    }
    if (verb == QLatin1String("type")) {  // the text is all the rest, blanks and all
        const QString name = command.section(u' ', 1, 1);
        if (Control* box = program_.mat().find(name))
            input::type(scheduler, *box, command.section(u' ', 2));
        return;
    }
    Control* target = words.isEmpty() ? nullptr : control(words);
    if (!target)
        return;
    if (verb == QLatin1String("click")) {
        input::click(scheduler, *target);
    } else if (verb == QLatin1String("secondclick")) {
        input::secondClick(scheduler, *target);
    } else if (verb == QLatin1String("rclick")) {
        menuChoice_ = words.isEmpty() ? -1 : words.first().toInt();
        input::mouseDown(scheduler, *target, 2);
        menuChoice_ = -1;
    } else if (verb == QLatin1String("key")) {
        input::keyPress(scheduler, *target, words.value(0).toInt());
    } else if (verb == QLatin1String("hover")) {
        input::mouseMove(scheduler, *target);
    } else if (verb == QLatin1String("dragstart")) {
        if (input::canDrag(*target))
            input::startDrag(scheduler, *target);
    } else if (verb == QLatin1String("dragend")) {
        input::completeDrag(scheduler, *target);
    } else if (Control* to = words.isEmpty() ? nullptr : control(words)) {
        input::drop(scheduler, *target, *to);
    }
}

// --- the dialogs, as they went ---------------------------------------------------------------

void DuelReplay::holdOpen() {
    if (!heldOpenMs_.isEmpty())
        program_.scheduler().pause(static_cast<double>(heldOpenMs_.takeFirst()) / 1000.0);
}

void DuelReplay::message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zarnok"), text, QMessageBox::Ok,
                    &program_.window());
    box.show();
    holdOpen();
}

std::optional<QString> DuelReplay::chooseDatabase() {
    holdOpen();
    const QString answer = answers_.isEmpty() ? QStringLiteral("cancel") : answers_.takeFirst();
    if (answer == QLatin1String("cancel"))
        return std::nullopt;
    return answer;
}

int DuelReplay::popupMenu(const QList<Control*>& items, int, int) {
    const int choice = menuChoice_;
    holdOpen();
    return choice >= 0 && choice < items.size() ? choice : -1;
}

}  // namespace zarnok
