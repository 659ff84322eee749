// SPDX-License-Identifier: GPL-3.0-or-later

#include "human_policy.h"

#include "duel/standstill.h"
#include "engine/input.h"
#include "engine/scheduler.h"
#include "magic/activation.h"
#include "script_dialogs.h"

namespace zarnok {

namespace {

constexpr qint64 kWeakCard = 1000;    // hand monsters the casket throws away
constexpr int kShowCard = 0;          // the magic slot menu's item
constexpr double kSettle = 0.2;       // lets the Twin-Fang cleanup timer tick
constexpr int kFaceDownItem = 1;      // the monster slot menu's "Defence Mode"
constexpr qint64 kBoldAttack = 2000;  // a fair player attacks an unseen card only this strong

// Scans left to right and returns nullptr when the row is full; makeRoom reads that as "row full".
Control* firstEmpty(const Row5& row) {
    for (Control* slot : row) {
        if (GameMat::isEmptySlot(slot)) {
            return slot;
        }
    }
    return nullptr;
}

}  // namespace

// Any other name gives nothing, leaving the caller to reject it.
std::optional<HumanStyle> humanStyleFromName(const QString& name) {
    if (name == QLatin1String("peek"))
        return HumanStyle::Peek;
    if (name == QLatin1String("fair"))
        return HumanStyle::Fair;
    if (name == QLatin1String("passive"))
        return HumanStyle::Passive;
    if (name == QLatin1String("lookahead"))
        return HumanStyle::Lookahead;
    if (name == QLatin1String("patient"))
        return HumanStyle::Patient;
    if (name == QLatin1String("bait"))
        return HumanStyle::Bait;
    return std::nullopt;
}

// Keeps references to the mat and the dialogs, so the policy must not outlive either.
HumanPolicy::HumanPolicy(GameMat& mat, ScriptDialogs& dialogs, HumanStyle style)
    : mat_(mat), dialogs_(dialogs), style_(style) {}

void HumanPolicy::playTurn() {
    const QStringList now = matSnapshot(mat_);
    // Counts turns in a row on which the mat looked the same as at the start of the last turn;
    // makeRoom uses the count.
    idleTurns_ = now == lastSeen_ ? idleTurns_ + 1 : 0;
    lastSeen_ = now;
    // The order is: place, then magic, then attack, then make room and place again into the freed
    // slot. Each later step checks gameOver, because any input can end the duel. Passive stops
    // after placing; Patient never makes room.
    placeCards();
    if (style_ == HumanStyle::Passive) {
        return;
    }
    if (!gameOver()) {
        activateMagic();
    }
    if (!gameOver()) {
        cunning() ? cunningAttack() : style_ == HumanStyle::Fair ? fairAttack() : attack();
    }
    if (!gameOver() && style_ != HumanStyle::Patient && makeRoom()) {
        placeCards();
    }
}

bool HumanPolicy::gameOver() const {
    // A disabled mat is taken to mean the duel has ended.
    return !mat_.Game_Mat->isEnabled();
}

// Peek places in hand order; the others field their strongest monsters first.
void HumanPolicy::placeCards() {
    // Sorts the hand slots by the greater of attack and defense. Stable sorting keeps hand order
    // on ties: strengths 800, 1500, 1500, 300, 0 give the order 1, 2, 0, 3, 4.
    std::vector<int> order{0, 1, 2, 3, 4};
    if (style_ != HumanStyle::Peek) {
        const auto strength = [this](int i) {
            const int row = mat_.P1HandRow[i];
            return std::max(mat_.cardNumber(mat_.P1Deck, row, column::kAttack).value_or(0),
                            mat_.cardNumber(mat_.P1Deck, row, column::kDefense).value_or(0));
        };
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return strength(a) > strength(b); });
    }
    for (const int i : order) {
        placeMonster(i);
    }
}

void HumanPolicy::placeMonster(int i) {
    Control* hand = mat_.P1PicCard[i];
    const int row = mat_.P1HandRow[i];
    const bool magic = mat_.isMagic(mat_.P1Deck, row);
    // Magic cards skip fields(i); monsters need it to say yes.
    if (!input::canDrag(*hand) || (!magic && !fields(i))) {
        return;
    }
    Control* target = firstEmpty(magic ? mat_.P1PicMagicZone : mat_.P1PicMonsterZone);
    // Magic cards and Peek stop once the card is placed, so Peek never sets a monster face down.
    if (!target || !input::dragAndDrop(mat_.scheduler, *hand, target) || magic ||
        style_ == HumanStyle::Peek) {
        return;
    }
    const auto attack = mat_.cardNumber(mat_.P1Deck, row, column::kAttack).value_or(0);
    const auto defense = mat_.cardNumber(mat_.P1Deck, row, column::kDefense).value_or(0);
    // A 1200/1800 monster goes to Defence Mode. The menu choice is reset to -1, so no later right
    // click is answered with it.
    if (style_ == HumanStyle::Passive || cunning() || defense > attack) {
        dialogs_.setMenuChoice(kFaceDownItem);
        input::mouseDown(mat_.scheduler, *target, 2);
        dialogs_.setMenuChoice(-1);
    }
}

void HumanPolicy::activateMagic() {
    // Slots whose initiate button is disabled are skipped. A hidden button is first revealed
    // through the slot menu's show item.
    for (int k = 0; k < 5 && !gameOver(); ++k) {
        Control* slot = mat_.P1PicMagicZone[k];
        Control* initiate = mat_.P1CmdInitiate[k];
        if (GameMat::isEmptySlot(slot) || !initiate->isEnabled()) {
            continue;
        }
        if (!initiate->isVisible()) {
            dialogs_.setMenuChoice(kShowCard);
            input::mouseDown(mat_.scheduler, *slot, 2);
            dialogs_.setMenuChoice(-1);
        }
        if (!input::click(mat_.scheduler, *initiate)) {
            continue;
        }
        handleCasket();
        handleTwinFang();
        // An activation is counted only when the graveyard tooltip differs from kNoCardFunction.
        activations_ += mat_.P1PicGraveyard->tooltip() == kNoCardFunction ? 0 : 1;
    }
}

void HumanPolicy::handleCasket() {
    // While the casket is open, hand monsters with a known attack below 1000 go to the graveyard;
    // magic cards and monsters with no attack number stay.
    for (int i = 0; i < 5 && mat_.PicMerryCasket->isVisible(); ++i) {
        const int row = mat_.P1HandRow[i];
        const auto attack = mat_.cardNumber(mat_.P1Deck, row, column::kAttack);
        if (input::canDrag(*mat_.P1PicCard[i]) && !mat_.isMagic(mat_.P1Deck, row) && attack &&
            *attack < kWeakCard) {
            input::dragAndDrop(mat_.scheduler, *mat_.P1PicCard[i], mat_.P1PicGraveyard);
        }
    }
    if (mat_.PicMerryCasket->isVisible()) {
        input::click(mat_.scheduler, *mat_.CmdCasketDone);
    }
}

void HumanPolicy::handleTwinFang() {
    if (!mat_.PicTwinFangAtk->isVisible()) {
        return;
    }
    int own = 0;
    for (const Control* slot : mat_.P1PicMonsterZone) {
        own += GameMat::isEmptySlot(slot) ? 0 : 1;
    }
    // Needs two of its own monsters and a visible computer monster. The weakest own slot is looked
    // up again before each drop, so the second pick comes after the first is gone.
    if (own >= 2 && strongestComputerMonster() >= 0) {
        for (int n = 0; n < 2; ++n) {
            input::dragAndDrop(mat_.scheduler, *mat_.P1PicMonsterZone[weakestOwnMonster()],
                               mat_.P1PicGraveyard);
        }
        const int theirs = strongestComputerMonster();
        input::dragAndDrop(mat_.scheduler, *mat_.P2PicMonsterZone[theirs], mat_.P2PicGraveyard);
    }
    // Cancels if the prompt is still open, then lets virtual time pass.
    if (mat_.PicTwinFangAtk->isVisible()) {
        input::click(mat_.scheduler, *mat_.CmdFangCancel);
    }
    mat_.scheduler.pause(kSettle);
}

void HumanPolicy::attack() {
    // Each face-up monster with a reachable attack button selects the strongest target it strictly
    // beats, then presses its attack button.
    for (int j = 0; j < 5 && !gameOver(); ++j) {
        const auto mine = humanValue(j);
        Control* button = mat_.P1CmdAttack[j];
        if (!mine || !button->isReachable()) {
            continue;
        }
        const int target = strongestComputerMonster(*mine);
        if (target >= 0 && input::click(mat_.scheduler, *mat_.P2OptAttack[target])) {
            input::click(mat_.scheduler, *button);
        }
    }
}

// What it visibly beats, the strongest such target first; else, with a strong monster, a card
// back it has never seen.
void HumanPolicy::fairAttack() {
    for (int j = 0; j < 5 && !gameOver(); ++j) {
        const auto mine = humanValue(j);
        Control* button = mat_.P1CmdAttack[j];
        if (!mine || !button->isReachable()) {
            continue;
        }
        int target = strongestComputerMonster(*mine);
        // A card back is tried only for attack 2000 or more, so an 1800 monster never picks one.
        // The loop stops at the first face-down slot whose attack option is reachable.
        for (int k = 0; k < 5 && target < 0 && *mine >= kBoldAttack; ++k) {
            const Control* zone = mat_.P2PicMonsterZone[k];
            target = mat_.isFaceDownP2(zone) && mat_.P2OptAttack[k]->isReachable() ? k : -1;
        }
        if (target >= 0 && input::click(mat_.scheduler, *mat_.P2OptAttack[target])) {
            input::click(mat_.scheduler, *button);
        }
    }
}

// A full monster row and a stronger monster in the hand, or a duel that has not moved for a
// while: the weakest monster on the row attacks the weakest target, even at a loss, to make
// room. True when its slot came free.
bool HumanPolicy::makeRoom() {
    // kPatience idle turns make room even with no stronger hand monster. Only monsters whose
    // attack button is reachable are chosen. True only when the attacker's own slot is empty
    // afterwards.
    if (firstEmpty(mat_.P1PicMonsterZone) ||
        (!hasStrongerHandMonster() && idleTurns_ < kPatience)) {
        return false;
    }
    const int mine = weakestOwnMonster(true);
    const int target = weakestComputerMonster();
    if (mine < 0 || target < 0 || !input::click(mat_.scheduler, *mat_.P2OptAttack[target])) {
        return false;
    }
    input::click(mat_.scheduler, *mat_.P1CmdAttack[mine]);
    return GameMat::isEmptySlot(mat_.P1PicMonsterZone[mine]);
}

bool HumanPolicy::hasStrongerHandMonster() const {
    // Reached from makeRoom only with a full row, so weakest is a real slot. A face-down weakest
    // counts as 0, so any hand monster with a positive attack beats it.
    const int weakest = weakestOwnMonster();
    const auto onRow = humanValue(weakest).value_or(0);
    for (int i = 0; i < 5; ++i) {
        const int row = mat_.P1HandRow[i];
        const auto attack = mat_.cardNumber(mat_.P1Deck, row, column::kAttack);
        if (GameMat::hasPicture(mat_.P1PicCard[i]) && !mat_.isMagic(mat_.P1Deck, row) && attack &&
            *attack > onRow) {
            return true;
        }
    }
    return false;
}

int HumanPolicy::weakestComputerMonster() const {
    // Only visible, reachable targets count; on ties the lowest slot wins, and -1 means none.
    int weakest = -1;
    qint64 lowest = 0;
    for (int k = 0; k < 5; ++k) {
        const auto value = computerValue(k);
        if (!value || !mat_.P2OptAttack[k]->isReachable()) {
            continue;
        }
        if (weakest < 0 || *value < lowest) {
            weakest = k;
            lowest = *value;
        }
    }
    return weakest;
}

std::optional<qint64> HumanPolicy::humanValue(int slot) const {
    const Control* zone = mat_.P1PicMonsterZone[slot];
    // Face-down monsters of its own give nothing, so they never attack in attack or fairAttack.
    if (GameMat::isEmptySlot(zone) || mat_.isFaceDownP1(zone)) {
        return std::nullopt;
    }
    return mat_.cardNumber(mat_.P1Deck, mat_.P1MonsterRow[slot], column::kAttack);
}

std::optional<qint64> HumanPolicy::computerValue(int slot) const {
    const Control* zone = mat_.P2PicMonsterZone[slot];
    // Only Peek sees face-down computer cards, and for those it reads defense instead of attack.
    if (GameMat::isEmptySlot(zone) || (style_ != HumanStyle::Peek && mat_.isFaceDownP2(zone))) {
        return std::nullopt;
    }
    const int col = mat_.isFaceDownP2(zone) ? column::kDefense : column::kAttack;
    return mat_.cardNumber(mat_.P2Deck, mat_.P2MonsterRow[slot], col);
}

int HumanPolicy::weakestOwnMonster(bool attacking) const {
    // Counts face-down monsters too; a missing attack counts as 0. With attacking set, only slots
    // whose attack button is reachable count. Gives -1 when none qualify.
    int weakest = -1;
    qint64 lowest = 0;
    for (int i = 0; i < 5; ++i) {
        if (GameMat::isEmptySlot(mat_.P1PicMonsterZone[i]) ||
            (attacking && !mat_.P1CmdAttack[i]->isReachable())) {
            continue;
        }
        const qint64 value =
            mat_.cardNumber(mat_.P1Deck, mat_.P1MonsterRow[i], column::kAttack).value_or(0);
        if (weakest < 0 || value < lowest) {
            weakest = i;
            lowest = value;
        }
    }
    return weakest;
}

int HumanPolicy::strongestComputerMonster(std::optional<qint64> below) const {
    int strongest = -1;
    qint64 highest = 0;
    for (int k = 0; k < 5; ++k) {
        const auto value = computerValue(k);
        // Without a limit, any visible card counts whether or not it can be attacked, which
        // handleTwinFang relies on. With a limit, a card must be strictly weaker and reachable:
        // below 1500 skips 1500 and keeps 1400. On ties the lowest slot wins.
        if (!value || (below && (*value >= *below || !mat_.P2OptAttack[k]->isReachable()))) {
            continue;
        }
        if (strongest < 0 || *value > highest) {
            strongest = k;
            highest = *value;
        }
    }
    return strongest;
}

}  // namespace zarnok
