// SPDX-License-Identifier: GPL-3.0-or-later

// The game's invariants, checked from the model between two inputs: the game waits for input
// again, no window is left that the player cannot close, every slot shows its own card, a card
// lies in one place of its side, life points move only through battles and effects, and each
// ended game adds one point to one score. The monkey checks them after every input; the driver's
// `check` command checks them in a script.
#pragma once

#include <QString>
#include <optional>

namespace zarnok {

class Control;
class GameMat;
class VirtualScheduler;

class Invariants {
public:
    struct Violation {
        QString name;    // which invariant: "stuck", "modal", "slot", "deck", "life", "score"
        QString detail;  // what the player would see
    };
    // Longest virtual time a game timer may keep running without the game calming down.
    static constexpr qint64 kSettleMs = 120 * 1000;

    Invariants(GameMat& mat, VirtualScheduler& scheduler);

    // The score check waits for the fix of the game end that raised a score twice.
    void setScoreCheck(bool on) { scoreCheck_ = on; }
    // Every invariant, in the order above; the first one broken.
    std::optional<Violation> check();

private:
    std::optional<Violation> stuck();
    std::optional<Violation> modal() const;
    std::optional<Violation> cardSlots() const;
    std::optional<Violation> decks() const;
    std::optional<Violation> scores() const;
    void lifeChanged(Control* label, qint64& last);
    void gameEndShown();

    GameMat& mat_;
    VirtualScheduler& scheduler_;
    bool scoreCheck_ = false;
    qint64 calmSinceMs_;  // the last check that found no game timer running (or the start)
    qint64 p1Life_ = 0, p2Life_ = 0;
    qint64 gamesEnded_ = 0, scoreBase_ = 0;
    bool gameEndShown_ = false;
    std::optional<Violation> lifeViolation_;  // seen as it happened, reported at the next check
};

}  // namespace zarnok
