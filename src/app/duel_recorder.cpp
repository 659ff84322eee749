// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/duel_recorder.h"

#include <QCoreApplication>
#include <QDir>

#include "carddb/card_database.h"
#include "duel/game_mat.h"
#include "engine/input.h"
#include "engine/player_files.h"
#include "engine/scheduler.h"

namespace zarnok {

namespace {

QString seconds(qint64 ms) {
    return QString::number(static_cast<double>(ms) / 1000.0, 'f', 3);
}

constexpr int kRightButton = 2;

}  // namespace

DuelRecorder::DuelRecorder(Scheduler& scheduler, Dialogs& screen)
    : scheduler_(scheduler), screen_(screen) {}

// The mat and the scheduler may outlive the recorder: they stop telling it anything.
DuelRecorder::~DuelRecorder() {
    stopWatching();
}

void DuelRecorder::stopWatching() {
    for (const QMetaObject::Connection& watch : watches_)
        QObject::disconnect(watch);
    watches_.clear();
    if (mat_)
        scheduler_.setInputWatcher(nullptr);
}

void DuelRecorder::begin(GameMat& mat, quint32 seed) {
    mat_ = &mat;
    loadMs_ = scheduler_.elapsedMs();
    note(QStringLiteral("# Zarnok %1: a recorded duel. Replay: zarnok-duel FILE, or zarnok "
                        "--replay FILE")
             .arg(QCoreApplication::applicationVersion()));
    note(QStringLiteral("# card database: ") + mat.DbPath);
    note(QStringLiteral("seed %1").arg(seed));
    if (const auto checksum = carddb::cardsChecksum(mat.DbPath))
        note(QStringLiteral("database ") + *checksum);
    note(QStringLiteral("opponent ") + opponentName(mat.OpponentChoice));
    // Without a sound output every song fails, which the replay on virtual time must know.
    if (!mat.audio.hasOutput())
        note(QStringLiteral("audio none"));
    // The window showed (and its resize reaction ran) just before the mat loads.
    minimized_ = mat.Game_Mat->isMinimized();
    noteAt(minimized_ ? QStringLiteral("window minimized") : QStringLiteral("window normal"));
    noteSpeed(mat.frmBattle.speed);
    // Any change on the mat makes the next hover count, even over the same slot.
    stopWatching();
    for (const auto& control : mat.controls()) {
        watches_.push_back(QObject::connect(control.get(), &Control::changed, control.get(),
                                            [this] { changedSinceHover_ = true; }));
    }
    scheduler_.setInputWatcher([this](const input::Event& event) { heard(event); },
                               [this] { reacted(); });
}

void DuelRecorder::noteSpeed(BattleSpeed speed) {
    if (mat_)
        noteAt(QStringLiteral("speed ") + speedName(speed));
}

void DuelRecorder::noteOpponent(OpponentKind opponent) {
    if (mat_)
        noteAt(QStringLiteral("opponent ") + opponentName(opponent));
}

qint64 DuelRecorder::clockMs() const {
    return scheduler_.elapsedMs() - loadMs_;
}

// --- the file ----------------------------------------------------------------------------------

bool DuelRecorder::startRecording(const QString& path, QString* error) {
    stopRecording();
    if (!unrecordable_.isEmpty()) {
        if (error)
            *error = unrecordable_;
        return false;
    }
    file_.setFileName(path);
    // A FIFO or a device would block the game or swallow the duel: only a regular file.
    const auto odd = files::notRegular(path);
    // Unbuffered: a write that fails (a full disk) says so at once, with its reason.
    if (odd || !file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        if (error)
            *error = odd ? QStringLiteral("it ") + *odd : file_.errorString();
        return false;
    }
    written_ = 0;
    wholeBytes_ = 0;
    failure_.clear();
    flush();
    return true;
}

void DuelRecorder::duelBroughtBack() {
    unrecordable_ = QStringLiteral(
        "the duel on the mat was brought back from when the game last closed, and a recording "
        "holds only a duel played since the game started");
    if (!file_.isOpen())
        return;
    file_.close();
    file_.remove();
    failure_ = unrecordable_;
    // Told once the mat shows the duel and no longer shows the recording.
    const QString text = QStringLiteral("Nothing is recorded into %1: %2.")
                             .arg(QDir::toNativeSeparators(file_.fileName()), unrecordable_);
    scheduler_.post([this, text] { message(text); });
}

void DuelRecorder::stopRecording() {
    if (!file_.isOpen())
        return;
    settleRightClick();
    // A dialog still open counts as answered now.
    for (int line = written_; line < lines_.size(); ++line) {
        if (!lines_[line].done)
            closeDialog(line);
    }
    append(QStringLiteral("wait %1\nstate\n").arg(seconds(clockMs())).toUtf8());
    file_.close();
}

// Writes the lines that are complete, in order; a line whose dialog is open holds back the rest.
void DuelRecorder::flush() {
    for (; file_.isOpen() && written_ < lines_.size() && lines_[written_].done; ++written_)
        append(lines_[written_].text.toUtf8() + '\n');
}

// Every write is checked. One that fails (a full disk) ends the recording: the file is cut back
// to its last whole line, and the player hears once, after the input at hand, why it stopped.
void DuelRecorder::append(const QByteArray& bytes) {
    for (qint64 done = 0; file_.isOpen() && done < bytes.size();) {
        const qint64 written = file_.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            failure_ = file_.errorString();
            file_.resize(wholeBytes_);
            file_.close();
            const QString text = QStringLiteral(
                                     "The recording into %1 stopped: %2. The file holds the "
                                     "duel up to this moment.")
                                     .arg(QDir::toNativeSeparators(file_.fileName()), failure_);
            scheduler_.post([this, text] { message(text); });
            return;
        }
        done += written;
    }
    wholeBytes_ += bytes.size();
}

int DuelRecorder::note(const QString& text, bool done) {
    lines_.append({text, done, clockMs()});
    flush();
    return static_cast<int>(lines_.size()) - 1;
}

void DuelRecorder::noteAt(const QString& command, bool done) {
    note(QStringLiteral("at %1 %2").arg(seconds(clockMs()), command), done);
}

// --- inputs ------------------------------------------------------------------------------------

void DuelRecorder::heard(const input::Event& event) {
    using Kind = input::Event::Kind;
    const Control& control = event.control;
    if (!mat_ || !counts(event) ||
        mat_->find(control.fullName().section(u' ', 0, 0), control.index()) != &control)
        return;  // changes nothing, or not a control of the mat (the splash, say)
    settleRightClick();
    if (event.kind == Kind::MouseMove) {
        if (isRepeatedHover(event))
            return;
        lastHover_ = &control;
        reactingToHover_ = true;
    } else {
        lastHover_ = nullptr;
    }
    if (event.kind == Kind::WindowState) {
        // Restoring a window that is not minimized changes nothing; a resize does the same.
        if (!event.code && !minimized_)
            return;
        minimized_ = event.code != 0;
    }
    noteAt(command(event), event.kind != Kind::MouseDown);
    if (event.kind == Kind::MouseDown)
        pendingRightClick_ = static_cast<int>(lines_.size()) - 1;
}

// What a hover itself changes (the card's text, the frame) a repeat of it would only set again:
// those changes do not make the next hover over the same slot count.
void DuelRecorder::reacted() {
    if (std::exchange(reactingToHover_, false))
        changedSinceHover_ = false;
}

// Hovering on over the same slot while nothing on the mat changed does nothing new.
bool DuelRecorder::isRepeatedHover(const input::Event& event) const {
    return lastHover_ == &event.control && !changedSinceHover_ &&
           mat_->HoveredZone == &event.control;
}

// An input counts when the game reacts to it: a left press, a key or a hover over a control
// without a reaction changes nothing, and neither does a focus (whose text selection typing
// replaces anyway) or a press other than the right button, which only slot menus answer.
bool DuelRecorder::counts(const input::Event& event) {
    using Kind = input::Event::Kind;
    const Control& control = event.control;
    switch (event.kind) {
        case Kind::Click:
            return control.onClick || control.kind() == Control::Kind::Option;
        case Kind::SecondClick:
            return bool(control.onDblClick);
        case Kind::MouseDown:
            return control.onMouseDown && event.code == kRightButton;
        case Kind::KeyPress:
            return bool(control.onKeyPress);
        case Kind::MouseMove:
            return bool(control.onMouseMove);
        case Kind::CloseRequest:
            return bool(control.onClose);
        case Kind::GotFocus:
            return false;
        default:
            return true;
    }
}

// The driver's command for an input.
QString DuelRecorder::command(const input::Event& event) {
    using Kind = input::Event::Kind;
    const QString name = event.control.fullName();
    switch (event.kind) {
        case Kind::Click:
            return QStringLiteral("click ") + name;
        case Kind::SecondClick:
            return QStringLiteral("secondclick ") + name;
        case Kind::MouseDown:
            return QStringLiteral("rclick ") + name;
        case Kind::KeyPress:
            return QStringLiteral("key %1 %2").arg(name).arg(event.code);
        case Kind::MouseMove:
            return QStringLiteral("hover ") + name;
        case Kind::DragStart:
            return QStringLiteral("dragstart ") + name;
        case Kind::Drop:
            return QStringLiteral("drop %1 %2").arg(name, event.target->fullName());
        case Kind::DragComplete:
            return QStringLiteral("dragend ") + name;
        case Kind::Type:
            return QStringLiteral("type %1 %2").arg(name, event.text);
        case Kind::WindowState:
            return event.code ? QStringLiteral("window minimized")
                              : QStringLiteral("window normal");
        case Kind::WindowClose:
            return QStringLiteral("close");
        case Kind::CloseRequest:
            return QStringLiteral("close ") + name;
        case Kind::GotFocus:
            break;
    }
    return {};
}

// A right click opens its slot's menu at once or not at all: whatever comes next settles it.
void DuelRecorder::settleRightClick() {
    if (pendingRightClick_ < 0)
        return;
    lines_[pendingRightClick_].done = true;
    pendingRightClick_ = -1;
    flush();
}

// --- dialogs -----------------------------------------------------------------------------------

int DuelRecorder::openDialog() {
    settleRightClick();
    return note(QStringLiteral("held"), false);
}

void DuelRecorder::closeDialog(int line) {
    Line& held = lines_[line];
    held.text = QStringLiteral("held %1").arg(seconds(clockMs() - held.openedMs));
    held.done = true;
    flush();
}

void DuelRecorder::message(const QString& text) {
    const int held = openDialog();
    answering().message(text);
    closeDialog(held);
}

std::optional<QString> DuelRecorder::chooseDatabase() {
    const int held = openDialog();
    const std::optional<QString> chosen = answering().chooseDatabase();
    closeDialog(held);
    note(QStringLiteral("answer ") + chosen.value_or(QStringLiteral("cancel")));
    return chosen;
}

int DuelRecorder::popupMenu(const QList<Control*>& items, int leftTwips, int topTwips) {
    const int rightClick = std::exchange(pendingRightClick_, -1);
    const int held = openDialog();
    const int choice = answering().popupMenu(items, leftTwips, topTwips);
    if (rightClick >= 0) {
        if (choice >= 0)
            lines_[rightClick].text += QStringLiteral(" %1").arg(choice);
        lines_[rightClick].done = true;
    }
    closeDialog(held);
    return choice;
}

}  // namespace zarnok
