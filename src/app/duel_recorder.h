// SPDX-License-Identifier: GPL-3.0-or-later

// The journal of the duel on the mat, kept from the moment the mat loads: the seed of the draws,
// every input the game took with its time on the game's clock, and how long each dialog stayed
// open and what it answered, all as a zarnok-duel script. Recording writes the journal so far
// to a file and then every line as it happens, so a file attached to a bug report holds the
// duel up to the fault. The recorder stands between the game and the dialogs on screen.
#pragma once

#include <QFile>
#include <QList>
#include <QMetaObject>
#include <QString>

#include <vector>

#include "duel/opponent.h"
#include "engine/battle_speed.h"
#include "engine/platform.h"

namespace zarnok {

class Control;
class GameMat;
class Scheduler;
namespace input {
struct Event;
}

class DuelRecorder : public Dialogs {
public:
    DuelRecorder(Scheduler& scheduler, Dialogs& screen);
    ~DuelRecorder() override;
    DuelRecorder(const DuelRecorder&) = delete;
    DuelRecorder& operator=(const DuelRecorder&) = delete;

    // The mat loads now, with draws from `seed`: the game's clock of the journal starts.
    void begin(GameMat& mat, quint32 seed);

    // Writes the journal so far into `path` and every later line as it comes. False, with the
    // reason in `error`, when the file cannot be written.
    bool startRecording(const QString& path, QString* error);
    // A duel kept when the game last closed came onto the mat. The journal holds what was played
    // since the mat loaded, never a kept duel, so nothing of this run can be recorded: a
    // recording under way stops (its file, which would replay another duel, is removed) and
    // the player hears why; later recordings are refused with the same reason.
    void duelBroughtBack();
    // Ends the file with the time reached and a `state` line, so the replay shows the same mat.
    void stopRecording();
    bool isRecording() const { return file_.isOpen(); }
    // Why the last recording stopped before its end (a full disk), or empty.
    const QString& failure() const { return failure_; }
    bool hasBegun() const { return mat_ != nullptr; }
    // The battle speed changes the game's clock under later inputs, so the journal keeps it.
    void noteSpeed(BattleSpeed speed);
    // The opponent chosen: a replay deals its games against the same one.
    void noteOpponent(OpponentKind opponent);
    // While a replay plays, it answers the dialogs instead of the player (nullptr: the player).
    void answerWith(Dialogs* standIn) { standIn_ = standIn; }

    void message(const QString& text) override;
    std::optional<QString> chooseDatabase() override;
    int popupMenu(const QList<Control*>& items, int leftTwips, int topTwips) override;

private:
    struct Line {
        QString text;
        bool done = true;     // a line waits while its dialog is open
        qint64 openedMs = 0;  // when that dialog opened
    };

    void stopWatching();
    void heard(const input::Event& event);
    void reacted();
    bool isRepeatedHover(const input::Event& event) const;
    static bool counts(const input::Event& event);
    static QString command(const input::Event& event);
    void noteAt(const QString& command, bool done = true);
    int note(const QString& text, bool done = true);
    int openDialog();
    void closeDialog(int line);
    void settleRightClick();
    void flush();
    void append(const QByteArray& bytes);
    Dialogs& answering() { return standIn_ ? *standIn_ : screen_; }
    qint64 clockMs() const;

    Scheduler& scheduler_;
    Dialogs& screen_;
    Dialogs* standIn_ = nullptr;
    GameMat* mat_ = nullptr;
    QString unrecordable_;                          // why nothing of this run can be recorded
    std::vector<QMetaObject::Connection> watches_;  // the mat's changes it follows
    qint64 loadMs_ = 0;
    QList<Line> lines_;
    int written_ = 0;  // lines already in the file
    QFile file_;
    qint64 wholeBytes_ = 0;  // the file's size up to its last whole line
    QString failure_;
    int pendingRightClick_ = -1;  // a right click whose menu may still open
    const Control* lastHover_ = nullptr;
    bool changedSinceHover_ = true;
    bool reactingToHover_ = false;  // the last hover counted and its reaction is running
    bool minimized_ = false;
};

}  // namespace zarnok
