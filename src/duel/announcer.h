// SPDX-License-Identifier: GPL-3.0-or-later

// The changes of a duel a player who cannot see the mat must hear of at once, in the order a
// player who sees the mat sees them: whose turn it is, the cards drawn, a card the computer
// places, plays or loses, the target the human marks, each battle and then its outcome (the
// monsters lost, the life points), the game's end. Each is one line of text; the accessibility
// layer hands it to the screen reader.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace zarnok {

class Control;
class GameMat;

class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(const GameMat& mat, QObject* parent = nullptr);

    const QString& last() const { return last_; }
    // Where the duel stands, in one line: whose turn, the life points, the last announcement.
    QString status() const;

signals:
    void announced(const QString& line);

private:
    void say(const QString& line);
    void sayBattle(const QString& line);
    void tellDrawn();
    void watchTurn();
    void tellComputerTurn();
    void watchHand(int slot);
    void watchLifePoints(const Control* label, const QString& whose);
    void watchComputerSlot(int slot);
    void watchComputerMagic(int slot);
    void watchTarget(int slot);
    void watchHumanSlot(const Control* zone, const QString& place);
    void watchLog();
    void watchGameEnd();

    const GameMat& mat_;
    QString last_;
    QStringList drawn_;        // the cards of the current draw, told as one line
    QStringList held_;         // what a battle does, told once the battle itself is
    bool battleTold_ = false;  // the battle running has been told
    bool computerTurn_ = false;
};

}  // namespace zarnok
