// SPDX-License-Identifier: GPL-3.0-or-later

// Whole duels on virtual time: the policy's human against the real computer, "Continue" after
// each game, one summary line per duel and a total. Errors are the failures the game's event
// boundary reported.
#pragma once

#include "driver.h"
#include "human_policy.h"

#include <QTextStream>

namespace zarnok {

class Autoplay {
public:
    Autoplay(const Driver::Options& options, QTextStream& out, HumanStyle style = HumanStyle::Peek);

    // Plays `duels` duels; 0 when none reported an error and all ended, else 1.
    int run(int duels);

private:
    struct Tally {
        int humanWins = 0, computerWins = 0, standstills = 0, unfinished = 0;
        qint64 turns = 0, battles = 0, effects = 0, errors = 0;
    };
    struct DuelResult {
        QString outcome;  // "human won", "computer won", "standstill"; empty when unfinished
        int turns = 0, battles = 0, effects = 0, errors = 0;
    };

    void openDuel();
    DuelResult playDuel();
    void watch();
    void print(int number, const DuelResult& result);
    void printFigures();
    void abandonDuel();

    QString sink_;
    QTextStream quiet_;
    QTextStream& out_;
    Driver driver_;
    HumanStyle style_;
    Tally total_;
    std::vector<int> duelTurns_;      // of the duels that ended with a winner
    std::vector<qint64> thinkingNs_;  // per computer turn of the Challenging opponent
    int battles_ = 0, computerEffects_ = 0, errors_ = 0;
    qsizetype logSeen_ = 0;
    bool battleShown_ = false;
};

}  // namespace zarnok
