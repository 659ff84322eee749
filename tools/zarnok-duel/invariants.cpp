// SPDX-License-Identifier: GPL-3.0-or-later

#include "invariants.h"

#include <QSet>
#include <algorithm>

#include "duel/game_mat.h"
#include "engine/game_error.h"
#include "engine/virtual_scheduler.h"
#include "magic/direct_effects.h"

namespace zarnok {

namespace {

using Violation = Invariants::Violation;

// The life a side is taken to have when its label cannot be read at construction, and the reading
// that counts as a cleared mat in lifeChanged.
constexpr qint64 kStartingLife = 8000;

// toNumber signals a caption that is not a whole number by throwing GameError, so that case
// becomes nullopt. The constructor then falls back to kStartingLife, and lifeChanged records a
// "life" violation.
std::optional<qint64> wholeNumber(const Control* label) {
    try {
        return toNumber(label->caption());
    } catch (const GameError&) {
        return std::nullopt;
    }
}

Violation broken(const QString& name, const QString& detail) {
    return Violation{name, detail};
}

// One side's rows of five and the texts its cards carry there.
struct Side {
    // Every reference points into the GameMat the Side was built from, so a Side must not outlive
    // that mat.
    const char* name;
    const Deck& deck;
    const Row5 &hand, &monsters, &magic;
    // For each slot of the matching Row5, the deck row of the card it holds; cardText and
    // cardDescription look the card up by that row.
    const std::array<qint16, 5>& handRows;
    const std::array<qint16, 10>& monsterRows;
    const std::array<qint16, 5>& magicRows;
    Picture::Kind back;
    QString faceDownMonsterText;  // empty: the card's own text
};

// P1 first, then P2. P1's face-down cards keep their own description (a null QString), while P2's
// must read "<Defence Mode>".
QList<Side> sides(const GameMat& m) {
    return {
        {"P1", m.P1Deck, m.P1PicCard, m.P1PicMonsterZone, m.P1PicMagicZone, m.P1HandRow,
         m.P1MonsterRow, m.P1MagicRow, Picture::Kind::BackP1, QString()},
        {"P2", m.P2Deck, m.P2PicCard, m.P2PicMonsterZone, m.P2PicMagicZone, m.P2HandRow,
         m.P2MonsterRow, m.P2MagicRow, Picture::Kind::BackP2, QStringLiteral("<Defence Mode>")}};
}

// A slot counts as holding a card only if it has a picture and GameMat does not take it for an
// empty slot.
bool occupied(const Control* slot) {
    return !slot->picture().isNone() && !GameMat::isEmptySlot(slot);
}

// A slot shows the card of its row face up or its owner's back, with the card's text.
std::optional<Violation> showsOwnCard(const GameMat& mat, const Side& side, const Control* slot,
                                      int row, const QString& backText) {
    const Picture& picture = slot->picture();
    const QString name = mat.cardText(side.deck, row, column::kName);
    // A face counts only if it also names this row's card; any other picture must be the owner's
    // back, so a face of a different card breaks the invariant.
    const bool face = picture.isFace() && picture.cardName() == name;
    if (!face && picture.kind() != side.back) {
        return broken(QStringLiteral("slot"), QStringLiteral("%1 shows %2, its card is %3")
                                                  .arg(slot->fullName(), picture.describe(), name));
    }
    // The back text replaces the description only for a card shown face down and only when
    // backText is not null; a null backText means even a back reads the card's own description.
    const QString expected =
        !face && !backText.isNull() ? backText : mat.cardDescription(side.deck, row);
    if (slot->tooltip() != expected) {
        return broken(QStringLiteral("slot"),
                      QStringLiteral("%1 reads \"%2\", not \"%3\"")
                          .arg(slot->fullName(), slot->tooltip(), expected));
    }
    return std::nullopt;
}

}  // namespace

Invariants::Invariants(GameMat& mat, VirtualScheduler& scheduler)
    : mat_(mat), scheduler_(scheduler), calmSinceMs_(scheduler.elapsedMs()) {
    p1Life_ = wholeNumber(mat.P1LabLifePts).value_or(kStartingLife);
    p2Life_ = wholeNumber(mat.P2LabLifePts).value_or(kStartingLife);
    // The scores at construction are the base, so the score check counts only games that end from
    // now on.
    scoreBase_ = GameMat::number(mat.LabP1Score) + GameMat::number(mat.LabP2Score);
    // The label is the connection's context, so the handler goes away with the label; the
    // reference passed along lets lifeChanged update that side's last reading.
    QObject::connect(mat.P1LabLifePts, &Control::changed, mat.P1LabLifePts,
                     [this] { lifeChanged(mat_.P1LabLifePts, p1Life_); });
    QObject::connect(mat.P2LabLifePts, &Control::changed, mat.P2LabLifePts,
                     [this] { lifeChanged(mat_.P2LabLifePts, p2Life_); });
    QObject::connect(mat.frmGameEnd.window, &Control::changed, mat.frmGameEnd.window,
                     [this] { gameEndShown(); });
}

std::optional<Violation> Invariants::check() {
    for (auto part :
         {&Invariants::modal, &Invariants::cardSlots, &Invariants::decks, &Invariants::scores}) {
        // The first broken part wins, so a modal problem hides any slot, deck or score problem
        // found in the same check.
        if (auto violation = (this->*part)())
            return violation;
    }
    if (auto violation = stuck())
        return violation;
    // A life violation seen between checks is reported once and then cleared, so the next check
    // does not repeat it.
    return std::exchange(lifeViolation_, std::nullopt);
}

// Calm within the settling time, and some control the player can use to go on.
std::optional<Violation> Invariants::stuck() {
    const qint64 now = scheduler_.elapsedMs();
    // Any check that finds the scheduler idle restarts the clock, so only an unbroken busy stretch
    // counts. For example, busy since 10000 ms and now 131000 ms gives 121000 ms, above the 120000
    // ms limit, and the message reads "121 s".
    if (!scheduler_.isBusy())
        calmSinceMs_ = now;
    if (now - calmSinceMs_ > kSettleMs) {
        return broken(
            QStringLiteral("stuck"),
            QStringLiteral("a game timer has run for %1 s").arg((now - calmSinceMs_) / 1000));
    }
    const GameMat& m = mat_;
    // While the name entry is enabled and either Timer1 runs or the entry is visible, the game is
    // setting up, which counts as a way on even with no button reachable.
    const bool setUpDue =
        m.PicEnterName->isEnabled() && (m.Timer1->interval() > 0 || m.PicEnterName->isVisible());
    // One reachable control is enough to rule out this violation.
    for (const Control* way :
         {m.frmGameEnd.CmdContinue, m.P1CmdDeal, m.CmdCasketDone, m.CmdFangCancel, m.Command1}) {
        if (way->isReachable())
            return std::nullopt;
    }
    if (setUpDue)
        return std::nullopt;
    return broken(QStringLiteral("stuck"),
                  QStringLiteral("no button leads on: neither the deal button, a panel's button "
                                 "nor the game-end dialog can be used"));
}

std::optional<Violation> Invariants::modal() const {
    const BattleForm& f = mat_.frmBattle;
    // The battle window counts as stuck only when both of its timers are stopped, it has no close
    // handler and Command1 cannot be reached.
    if (f.window->isVisible() && f.TmrFlames->interval() == 0 && f.TmrBattlePts->interval() == 0 &&
        !f.window->onClose && !f.Command1->isReachable()) {
        return broken(QStringLiteral("modal"),
                      QStringLiteral("the battle window stays open with no way to close it"));
    }
    const GameEndForm& end = mat_.frmGameEnd;
    if (end.window->isVisible() && !end.CmdContinue->isReachable()) {
        return broken(
            QStringLiteral("modal"),
            QStringLiteral("the game-end dialog is open but \"Continue\" cannot be used"));
    }
    return std::nullopt;
}

std::optional<Violation> Invariants::cardSlots() const {
    for (const Side& side : sides(mat_)) {
        for (int i = 0; i < 5; ++i) {
            const Control* hand = side.hand[i];
            // A hand slot with no picture is simply empty, so only shown hand cards are checked,
            // always against their own description.
            if (!hand->picture().isNone()) {
                if (auto v = showsOwnCard(mat_, side, hand, side.handRows[i], QString()))
                    return v;
            }
            const Control* monster = side.monsters[i];
            // P1's attack control is a command button and P2's an option, one per monster slot.
            const Control* attack =
                side.back == Picture::Kind::BackP1 ? mat_.P1CmdAttack[i] : mat_.P2OptAttack[i];
            if (occupied(monster)) {
                if (auto v = showsOwnCard(mat_, side, monster, side.monsterRows[i],
                                          side.faceDownMonsterText))
                    return v;
            } else if (attack->isVisible() || attack->isEnabled() || attack->isSelected()) {
                return broken(QStringLiteral("slot"),
                              QStringLiteral("%1 is empty but %2 is %3")
                                  .arg(monster->fullName(), attack->fullName(),
                                       attack->isSelected()  ? QStringLiteral("selected")
                                       : attack->isVisible() ? QStringLiteral("shown")
                                                             : QStringLiteral("enabled")));
            }
            const Control* magic = side.magic[i];
            if (occupied(magic)) {
                // Face-down magic cards follow the side's monster rule: P2's read "<Defence Mode>"
                // and P1's keep their description.
                const QString back = side.faceDownMonsterText.isNull()
                                         ? QString()
                                         : QStringLiteral("<Defence Mode>");
                if (auto v = showsOwnCard(mat_, side, magic, side.magicRows[i], back))
                    return v;
            }
        }
    }
    return std::nullopt;
}

std::optional<Violation> Invariants::decks() const {
    for (const Side& side : sides(mat_)) {
        // A single set per side covers the hand, monster and magic slots, so the second place a
        // deck row appears in is the one reported.
        QSet<int> seen;
        // The rows parameter is generic because the monster rows have ten entries and the others
        // five; only the first five are used.
        auto place = [&](const Row5& row, auto rows) -> std::optional<Violation> {
            for (int i = 0; i < 5; ++i) {
                if (!occupied(row[i]))
                    continue;
                const int deckRow = rows[i];
                if (seen.contains(deckRow)) {
                    return broken(QStringLiteral("deck"),
                                  QStringLiteral("%1 card %2 lies in two places, one of them %3")
                                      .arg(QLatin1String(side.name),
                                           mat_.cardText(side.deck, deckRow, column::kName),
                                           row[i]->fullName()));
                }
                seen.insert(deckRow);
            }
            return std::nullopt;
        };
        // All three rows are walked before the loop looks at the results, and the first violation
        // in hand, monster, magic order is returned.
        for (auto v : {place(side.hand, side.handRows), place(side.monsters, side.monsterRows),
                       place(side.magic, side.magicRows)}) {
            if (v)
                return v;
        }
    }
    return std::nullopt;
}

std::optional<Violation> Invariants::scores() const {
    const qint64 total = GameMat::number(mat_.LabP1Score) + GameMat::number(mat_.LabP2Score);
    // With two games ended since a base of 3, the scores must total 5; a game end that raised a
    // score twice shows as a rise of 3.
    if (scoreCheck_ && total != scoreBase_ + gamesEnded_) {
        return broken(QStringLiteral("score"),
                      QStringLiteral("%1 games ended, the scores rose by %2")
                          .arg(gamesEnded_)
                          .arg(total - scoreBase_));
    }
    return std::nullopt;
}

// Life points are whole numbers; a battle lowers them, an effect moves them by its amount, and
// a cleared mat starts them again.
void Invariants::lifeChanged(Control* label, qint64& last) {
    const auto now = wholeNumber(label);
    // An unreadable caption is recorded and leaves the last reading unchanged, so the next
    // readable value is compared with the one before it.
    if (!now) {
        lifeViolation_ =
            broken(QStringLiteral("life"),
                   QStringLiteral("%1 reads \"%2\"").arg(label->fullName(), label->caption()));
        return;
    }
    const qint64 change = *now - last;
    // The last reading moves on even when the change breaks the invariant, so one bad step is not
    // reported again at every later change.
    last = *now;
    const auto effects = directEffects();
    // The change must equal a non-zero caster or opponent amount of some direct effect, sign
    // included; a change of -500 matches only an effect that moves a side by exactly -500.
    const bool byEffect = std::any_of(effects.begin(), effects.end(), [change](const auto& e) {
        return (e.toCaster != 0 && change == e.toCaster) ||
               (e.toOpponent != 0 && change == e.toOpponent);
    });
    // During a running battle, life may only fall or stay the same.
    const bool byBattle = mat_.frmBattle.battleRunning && change <= 0;
    // A reading of kStartingLife with P1's whole hand unoccupied is taken as a new game starting
    // on a cleared mat.
    const bool cleared = *now == kStartingLife &&
                         std::none_of(mat_.P1PicCard.begin(), mat_.P1PicCard.end(), occupied);
    // Only the first violation is kept until check takes it.
    if (change != 0 && !byEffect && !byBattle && !cleared && !lifeViolation_) {
        lifeViolation_ = broken(QStringLiteral("life"),
                                QStringLiteral("%1 moved by %2 outside a battle or an effect")
                                    .arg(label->fullName())
                                    .arg(change));
    }
}

void Invariants::gameEndShown() {
    const bool shown = mat_.frmGameEnd.window->isVisible();
    // Only a change from hidden to shown counts as a game end, so repeated signals while the
    // dialog stays open add nothing.
    gamesEnded_ += shown && !gameEndShown_ ? 1 : 0;
    gameEndShown_ = shown;
}

}  // namespace zarnok
