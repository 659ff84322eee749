// SPDX-License-Identifier: GPL-3.0-or-later

// The changes of a duel a player who cannot see the mat must hear of at once: a battle and its
// outcome, a life-point change, a card the computer places, the game's end. Each is one line of
// text; the accessibility layer hands it to the screen reader.
#pragma once

#include <QObject>
#include <QString>
#include <array>

namespace zarnok {

class Control;
class GameMat;

class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(const GameMat& mat, QObject* parent = nullptr);

    const QString& last() const { return last_; }

signals:
    void announced(const QString& line);

private:
    void say(const QString& line);
    void watchLifePoints(const Control* label, const QString& whose);
    void watchComputerSlot(int slot);
    void watchHumanSlot(int slot);
    void watchLog();
    void watchGameEnd();

    const GameMat& mat_;
    QString last_;
};

}  // namespace zarnok
