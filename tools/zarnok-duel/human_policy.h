// SPDX-License-Identifier: GPL-3.0-or-later

// A simple human duelist for the autoplay: it plays what fits, shows and activates its magic
// cards, carries out the selection panels, and attacks where its monster is stronger. It acts
// only through the player's input, so the game's own rules decide what is possible.
#pragma once

#include "duel/game_mat.h"

#include <QStringList>
#include <optional>

namespace zarnok {

class ScriptDialogs;

// Peek reads the values of the computer's face-down monsters; fair sees only what a person
// sees (face-down computer monsters are card backs), fields each monster in the mode of its
// larger value and attacks an unseen card only with a strong one; passive lays every card face
// down and never attacks nor plays magic.
enum class HumanStyle { Peek, Fair, Passive };
std::optional<HumanStyle> humanStyleFromName(const QString& name);

class HumanPolicy {
public:
    HumanPolicy(GameMat& mat, ScriptDialogs& dialogs, HumanStyle style = HumanStyle::Peek);

    // One turn: place cards, activate magic, attack. Stops early when the game ends.
    void playTurn();
    // Magic cards activated that had an effect.
    int activations() const { return activations_; }

private:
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
