// SPDX-License-Identifier: GPL-3.0-or-later

// What a person in the computer's seat sees and remembers, and nothing more: its own cards, the
// human's face-up monsters, the backs of his face-down ones (their values only once a battle
// showed them), how many cards lie on his rows, both life totals, and the card collection both
// decks are shuffled from. The Challenging opponent decides from this alone.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace zarnok {

class GameMat;

struct SeenCard {
    bool present = false;
    bool magic = false;
    bool faceDown = false;
    bool known = true;  // false for a human monster lying face down, never shown in a battle
    QString name;
    qint64 attack = 0, defense = 0;
    bool usable = false;  // both values are numbers the game can fight with

    bool operator==(const SeenCard&) const = default;
};

struct Observation {
    std::array<SeenCard, 5> hand;           // the computer's hand
    std::array<SeenCard, 5> mine, theirs;   // monster rows
    std::array<QString, 5> myMagic;         // names on the computer's magic row; empty: none
    std::array<bool, 5> theirAttackable{};  // the human monster may be attacked this turn
    int theirMagicCount = 0, theirHandCount = 0;
    qint64 myLife = 0, theirLife = 0;
    // The monsters of the collection that none of the human's visible cards accounts for, as
    // (attack, defence), sorted: what a face-down human monster may be.
    std::vector<std::pair<qint64, qint64>> unseen;
    int unseenMagic = 0;  // the magic cards of the collection not on the human's row

    bool operator==(const Observation&) const = default;
};

Observation observe(const GameMat& mat);

// Keeps the seat's memory of the human monsters a battle revealed (GameMat::P1RevealedRow):
// remembered while the monster stays on its slot, forgotten when the slot empties.
void watchRevealedMonsters(GameMat& mat);

}  // namespace zarnok
