// SPDX-License-Identifier: GPL-3.0-or-later

// A small model of the mat for the Challenging opponent's look ahead: two rows of monsters and
// two life totals, and the battle rule of the game (the higher value wins, the loser's owner
// loses the difference, a tie destroys both). The model is checked against the game's own
// battle on thousands of random positions (tests/challenging).
#pragma once

#include <QtGlobal>
#include <algorithm>
#include <array>

namespace zarnok::model {

struct Fighter {
    bool present = false;
    bool faceDown = false;
    bool usable = true;   // both values are numbers the game can fight with
    bool ready = false;   // may still attack (the human's monsters in his reply)
    bool target = false;  // may be attacked in the computer's turn (the human's monsters)
    qint64 attack = 0, defense = 0;

    qint64 value() const { return faceDown ? defense : attack; }
    qint64 worth() const { return std::max(attack, defense); }
};

using Row = std::array<Fighter, 5>;

struct Board {
    Row mine, theirs;  // the computer's row, the human's row
    qint64 myLife = 0, theirLife = 0;
    // The worth of the human's destroyed monsters less that of the computer's.
    qint64 destroyedWorth = 0;
    // A battle's end check found a duelist at 0 or below: the game is over. Life points that a
    // direct card took to 0 or below end nothing until then.
    bool decided = false;
};

enum class Side { Computer, Human };

// The battle of the game between the attacker and the defender, and the end check after it.
// Returns false when it had no outcome (a value is missing), and then changes nothing.
bool fight(Board& board, Side attackerSide, int attacker, int defender);

// The first empty slot of a row, -1 when it is full.
int firstEmpty(const Row& row);

}  // namespace zarnok::model
