// SPDX-License-Identifier: GPL-3.0-or-later

#include "challenging/duel_model.h"

namespace zarnok::model {

namespace {

// destroyedWorth rises by a lost human monster's worth and falls by a lost computer monster's:
// losing human 2000 and computer 1500 nets +500.
void destroy(Board& board, Side owner, Fighter& fighter) {
    fighter.present = false;
    board.destroyedWorth += owner == Side::Human ? fighter.worth() : -fighter.worth();
}

qint64& lifeOf(Board& board, Side side) {
    return side == Side::Computer ? board.myLife : board.theirLife;
}

}  // namespace

// Both branches run on a tie, so 1500 against 1500 costs no life and destroys both monsters. An
// attack of 1800 against a face-down defence of 1200 takes 600 from the defender's owner and
// destroys only the defender. An unusable side returns before anything changes.
bool fight(Board& board, Side attackerSide, int attacker, int defender) {
    const Side defenderSide = attackerSide == Side::Computer ? Side::Human : Side::Computer;
    Row& attackers = attackerSide == Side::Computer ? board.mine : board.theirs;
    Row& defenders = attackerSide == Side::Computer ? board.theirs : board.mine;
    Fighter& a = attackers[attacker];
    Fighter& d = defenders[defender];
    if (!a.usable || !d.usable) {
        return false;
    }
    const qint64 va = a.value(), vd = d.value();
    if (va >= vd) {
        lifeOf(board, defenderSide) -= va - vd;
        destroy(board, defenderSide, d);
    }
    if (va <= vd) {
        lifeOf(board, attackerSide) -= vd - va;
        destroy(board, attackerSide, a);
    }
    a.ready = false;  // a defender that survives may still attack: a click on it starts one
    // The end check follows every battle, so life taken to 0 or below earlier by a direct card is
    // decided here.
    board.decided = board.myLife <= 0 || board.theirLife <= 0;
    return true;
}

int firstEmpty(const Row& row) {
    for (int i = 0; i < 5; ++i) {
        if (!row[i].present) {
            return i;
        }
    }
    return -1;
}

}  // namespace zarnok::model
