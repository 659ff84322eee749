// SPDX-License-Identifier: GPL-3.0-or-later

// How the Challenging opponent expects the human to answer its turn. He fields the monsters of
// his next hand, the strongest first, and each of his monsters may attack, a face-down one turned
// to attack mode first. The sensible human attacks the strongest face-up computer monster his
// attacker beats, else a card back with a strong attacker; the bold one attacks card backs with
// any monster, the strongest attackers first, before what he sees he beats. With his life points
// gone he starts no battle: its end check would lose him the duel. The look ahead counts
// whichever answer hurts the computer more.
#pragma once

#include <array>
#include <vector>

#include "challenging/duel_model.h"

namespace zarnok::model {

enum class Reply { Sensible, Bold };
inline constexpr std::array kReplies{Reply::Sensible, Reply::Bold};

// `hand`: the human's next hand, its monsters strongest first.
void humanAnswers(Board& board, const std::vector<Fighter>& hand, Reply reply);

}  // namespace zarnok::model
