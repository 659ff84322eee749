// SPDX-License-Identifier: GPL-3.0-or-later

// The classic computer's three counters, mat.AiShared, under the names each of their two users
// gives them. The turn counts the human's empty monster slots, its weak hand cards and its own
// empty slots there; a placement called in the middle of the turn writes its face-down,
// human-empty and computer-empty counts over them. The turn's switch to attack reads the first
// counter after its extra placement, so when that placement ran, the switch sees the face-down
// count: the rules rely on this sharing.
#pragma once

#include "duel/game_mat.h"

namespace zarnok {

struct PlacementCounts {
    qint16& faceDown;
    qint16& humanEmpty;
    qint16& computerEmpty;
};

struct TurnCounts {
    qint16& humanEmpty;
    qint16& weakCards;
    qint16& computerEmpty;
};

inline PlacementCounts placementCounts(GameMat& mat) {
    return {mat.AiShared[0], mat.AiShared[1], mat.AiShared[2]};
}

inline TurnCounts turnCounts(GameMat& mat) {
    return {mat.AiShared[0], mat.AiShared[1], mat.AiShared[2]};
}

}  // namespace zarnok
