// SPDX-License-Identifier: GPL-3.0-or-later

// A recorded duel played back on the mat at real speed: each input comes at its time on the
// game's clock, counted from the mat's load, through the same input rules as the player's, and
// every dialog stays open as long as it did and gives the recorded answer. The player watches;
// the mat takes no input from him until the last recorded input has come, or until he stops the
// replay (Escape, or the menu).
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "duel/opponent.h"
#include "engine/platform.h"

class QTimer;

namespace zarnok {

class Program;

class DuelReplay : public QObject, public Dialogs {
    Q_OBJECT
public:
    // Reads a file of zarnok --record; nothing, with the reason in `error`, when it is not one.
    static std::unique_ptr<DuelReplay> read(Program& program, const QString& path, QString* error);
    ~DuelReplay() override;

    quint32 seed() const { return seed_.value_or(0); }
    // Why the replay may play another duel than the recorded one (no seed, another database).
    QStringList warnings() const;
    // Plays from the mat's load, which happens now.
    void start();
    bool isRunning() const { return running_; }
    void stop();

    void message(const QString& text) override;
    std::optional<QString> chooseDatabase() override;
    int popupMenu(const QList<Control*>& items, int leftTwips, int topTwips) override;

signals:
    void started();
    // The last recorded input has come, or the replay was stopped: the mat is the player's.
    void ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Step {
        qint64 atMs = 0;
        QString command;
    };
    explicit DuelReplay(Program& program) : program_(program) {}
    bool parse(const QString& line, QString* error);
    void scheduleNext();
    void play(const QString& command);
    Control* control(QStringList& words) const;
    void holdOpen();

    Program& program_;
    std::optional<quint32> seed_;
    std::optional<QString> database_;  // the checksum of the recording's database
    // Recordings made before the choice existed were played against the classic computer.
    OpponentKind opponent_ = OpponentKind::Classic;
    QList<Step> steps_;
    QList<qint64> heldOpenMs_;
    QStringList answers_;
    int next_ = 0;
    int menuChoice_ = -1;
    qint64 loadMs_ = 0;
    bool running_ = false;
    QTimer* timer_ = nullptr;
};

}  // namespace zarnok
