// SPDX-License-Identifier: GPL-3.0-or-later

// The monkey's hand: driver commands drawn at random from what the mat shows now. Most are
// random input to any control at any moment (clicks, double clicks, right clicks with any menu
// answer, drags from any source to any target, keys to the focused control, the window state,
// inputs delayed into whatever runs next); some are well-formed moves, so games reach their end.
#pragma once

#include <QList>
#include <QStringList>
#include <random>

namespace zarnok {

class Control;
class GameMat;

class MonkeyInput {
public:
    MonkeyInput(GameMat& mat, quint32 seed);

    // The next command line.
    QString next();
    // Once the game has ended: "Continue", after some random input at the dialog.
    QString afterGameEnd();

private:
    QString randomInput();
    QString anyInput();
    QString wellFormedMove();
    QString humanTurnMove();
    QString delayed();
    QString wait();
    Control* anyControl(bool reachableMostly);
    Control* withPicture();
    QString keyToFocus();
    QString matKey();
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(engine_); }

    GameMat& mat_;
    std::mt19937 engine_;
    QList<Control*> inputs_;      // every control that may take input
    Control* focused_ = nullptr;  // the control the game gave the keyboard focus last
    QStringList planned_;         // the rest of a move of several commands
};

}  // namespace zarnok
