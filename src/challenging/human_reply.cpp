// SPDX-License-Identifier: GPL-3.0-or-later

#include "challenging/human_reply.h"

#include <algorithm>

namespace zarnok::model {

namespace {

// The sensible human attacks a card back he has never seen with a monster this strong.
constexpr qint64 kBoldAttack = 2000;

// The strongest face-up computer monster the attacker beats; -1 for none.
int beatenTarget(const Board& board, const Fighter& attacker) {
    // Compares the attacker's attack with face-up computer attacks only. An equal attack is never
    // a target, so a tie is never chosen, and among targets of equal attack the lowest slot stays.
    int target = -1;
    for (int k = 0; k < 5; ++k) {
        const Fighter& mine = board.mine[k];
        if (mine.present && !mine.faceDown && mine.attack < attacker.attack &&
            (target < 0 || mine.attack > board.mine[target].attack)) {
            target = k;
        }
    }
    return target;
}

// The lowest slot holding a face-down computer monster, or -1 when there is none.
int cardBack(const Board& board) {
    for (int k = 0; k < 5; ++k) {
        if (board.mine[k].present && board.mine[k].faceDown) {
            return k;
        }
    }
    return -1;
}

int humanTarget(const Board& board, const Fighter& attacker, Reply reply) {
    if (reply == Reply::Bold) {
        const int back = cardBack(board);
        return back >= 0 ? back : beatenTarget(board, attacker);
    }
    const int target = beatenTarget(board, attacker);
    // The sensible human turns to a card back only when nothing visible is beaten and his attack
    // reaches kBoldAttack: an attacker of 2000 tries a back, one of 1900 stays idle.
    return target < 0 && attacker.attack >= kBoldAttack ? cardBack(board) : target;
}

}  // namespace

// The hand fills the empty slots from left to right, and monsters left over once the row is full
// are dropped.
void humanAnswers(Board& board, const std::vector<Fighter>& hand, Reply reply) {
    for (const Fighter& card : hand) {
        const int slot = firstEmpty(board.theirs);
        if (slot < 0) {
            break;
        }
        board.theirs[slot] = card;
    }
    std::array<int, 5> order{0, 1, 2, 3, 4};
    // Orders the human's slots by attack, strongest first, with equal attacks kept in slot order.
    // Empty slots carry attack 0, sort last, and are skipped below.
    std::stable_sort(order.begin(), order.end(), [&board](int a, int b) {
        return board.theirs[a].attack > board.theirs[b].attack;
    });
    for (const int j : order) {
        Fighter& attacker = board.theirs[j];
        // Once the game is decided, or his life is at 0 or below, no further battle starts.
        // Monsters not ready or not usable never attack.
        if (board.decided || board.theirLife <= 0 || !attacker.present || !attacker.ready ||
            !attacker.usable) {
            continue;
        }
        const int target = humanTarget(board, attacker, reply);
        if (target >= 0) {
            // Turned to attack mode so that fight() uses its attack rather than its defence.
            attacker.faceDown = false;
            fight(board, Side::Human, j, target);
        }
    }
}

}  // namespace zarnok::model
