// SPDX-License-Identifier: GPL-3.0-or-later

// A simple human duelist for the autoplay: it plays what fits, shows and activates its magic
// cards, carries out the selection panels, and attacks where its monster is stronger. It acts
// only through the player's input, so the game's own rules decide what is possible.
#pragma once

#include "duel/game_mat.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace zarnok {

class ScriptDialogs;

// Peek reads the values of the computer's face-down monsters; fair sees only what a person
// sees (face-down computer monsters are card backs), fields each monster in the mode of its
// larger value and attacks an unseen card only with a strong one; passive lays every card face
// down and never attacks nor plays magic. The cunning ones see what fair sees and keep their
// monsters face down, turning one to attack mode just before it attacks: lookahead fields only
// monsters stronger than the computer's average unseen card and attacks where it gains on
// average over the cards it has not seen; patient fields only strong monsters, attacks only
// what it surely beats and otherwise passes; bait fields everything and attacks a card back with
// any fair attacker.
enum class HumanStyle { Peek, Fair, Passive, Lookahead, Patient, Bait };
std::optional<HumanStyle> humanStyleFromName(const QString& name);

class HumanPolicy {
public:
    HumanPolicy(GameMat& mat, ScriptDialogs& dialogs, HumanStyle style = HumanStyle::Peek);

    // One turn: place cards, activate magic, attack. Stops early when the game ends.
    void playTurn();
    // Magic cards activated that had an effect.
    int activations() const { return activations_; }

private:
    // Turns without any change before it gives something up: attacks at a loss, or, for the
    // cunning ones, fields a monster it would rather keep.
    static constexpr int kPatience = 3;

    bool gameOver() const;
    void placeCards();
    void placeMonster(int handSlot);
    void fairAttack();
    void activateMagic();
    void handleCasket();
    void handleTwinFang();
    void attack();
    bool makeRoom();
    bool hasStrongerHandMonster() const;
    bool cunning() const;
    bool fields(int handSlot) const;
    void cunningAttack();
    int cunningTarget(qint64 attack) const;
    double expectedGain(qint64 attack, int target) const;
    std::vector<std::pair<qint64, qint64>> unseenComputerCards() const;
    double unseenWorth() const;

    std::optional<qint64> humanValue(int slot) const;
    std::optional<qint64> computerValue(int slot) const;
    // With `attacking`, only monsters that may attack now; -1 for none.
    int weakestOwnMonster(bool attacking = false) const;
    // The strongest computer monster, or with `below` the strongest target weaker than that;
    // -1 for none.
    int strongestComputerMonster(std::optional<qint64> below = std::nullopt) const;
    int weakestComputerMonster() const;

    GameMat& mat_;
    ScriptDialogs& dialogs_;
    HumanStyle style_;
    int activations_ = 0;
    int idleTurns_ = 0;  // turns that began on the same mat as the one before
    QStringList lastSeen_;
};

}  // namespace zarnok
