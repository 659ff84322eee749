// SPDX-License-Identifier: GPL-3.0-or-later

// A mat for combat tests with monsters put straight into the slots (as a drop or the computer's
// placement leaves them) instead of dealt.
#pragma once

#include <QStringList>
#include <QVariant>
#include <memory>

#include "test_mat.h"

namespace zarnok::test {

// A card value of a test card: a number, or nothing for a missing value.
struct CardSpec {
    QString name;
    QVariant attack;
    QVariant defense;
};

class CombatMat : public TestMat {
public:
    CombatMat();

    // A human monster placed face up (attack mode, button shown) or face down (defence mode).
    void placeHuman(int slot, const CardSpec& card, bool faceDown = false);
    // A computer monster as its placement leaves it, face down with "<Defence Mode>" or face up.
    void placeComputer(int slot, const CardSpec& card, bool faceDown = false);

    // A magic card as its drop leaves it: face down, "Initiate!" enabled but hidden.
    void placeMagic(int slot, const QString& name);

    // The player's input, each one game event.
    bool click(Control* control);
    bool doubleClick(Control* control);
    bool rightClick(Control* control, int menuChoice);
    // Attacks computer slot j with human slot i, as the player selects and clicks.
    void attack(int humanSlot, int computerSlot);

    // Every caption a label shows from now on, in order.
    std::shared_ptr<QStringList> watchCaption(Control* label);

private:
    struct MonsterTables {
        std::array<qint16, 10>& rows;
        std::array<std::optional<qint64>, 5>& values;
    };
    int putMonster(Deck& deck, MonsterTables tables, Control* zone, const Picture& back, int slot,
                   const CardSpec& card, bool faceDown);
};

}  // namespace zarnok::test
