// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/announcer.h"

#include <QTimer>
#include <cstdlib>
#include <memory>
#include <utility>

#include "duel/game_mat.h"
#include "duel/mat_speech.h"
#include "duel/turn_cycle.h"
#include "duel/turn_phase.h"

namespace zarnok {

namespace {

// The card a slot's tooltip or a log line names: the text before its values.
QString cardName(const QString& tooltip) {
    return tooltip.section(QStringLiteral("  "), 0, 0).trimmed();
}

// A card in a few words: a monster with its values, a magic card without its long text.
QString shortCard(const QString& tooltip) {
    return withoutEffect(spokenCard(tooltip));
}

// One side of a battle as the log writes it ("Ember Drake  ATK:1800"), in words.
QString battleSide(QString text) {
    return text.replace(QStringLiteral("  ATK:"), QStringLiteral(", attack "))
        .replace(QStringLiteral("  DEF:"), QStringLiteral(", defence "))
        .trimmed();
}

bool holdsCard(const Control* slot) {
    return !GameMat::isEmptySlot(slot) && GameMat::hasPicture(slot);
}

}  // namespace

Announcer::Announcer(const GameMat& mat, QObject* parent) : QObject(parent), mat_(mat) {
    watchTurn();
    watchLifePoints(mat.P1LabLifePts, QStringLiteral("Your"));
    watchLifePoints(mat.P2LabLifePts, QStringLiteral("Computer's"));
    for (int i = 0; i < 5; ++i) {
        watchHand(i);
        watchComputerSlot(i);
        watchComputerMagic(i);
        watchTarget(i);
        watchHumanSlot(mat.P1PicMonsterZone[i], QStringLiteral("Your monster %1").arg(i + 1));
        watchHumanSlot(mat.P1PicMagicZone[i], QStringLiteral("Your magic card %1").arg(i + 1));
    }
    watchLog();
    watchGameEnd();
    connect(&mat.keyFocus, &KeyFocus::refused, this, &Announcer::say);
}

QString Announcer::status() const {
    QString stage = QStringLiteral("Before the deal");
    if (mat_.frmGameEnd.window->isVisible())
        stage = QStringLiteral("The game is over");
    else if (mat_.Turn == TurnPhase::HumanTurn)
        stage = QStringLiteral("Your turn");
    else if (mat_.Turn == TurnPhase::ComputerTurn)
        stage = QStringLiteral("The computer's turn");
    QString line = QStringLiteral("%1. Your life points: %2. Computer's life points: %3.")
                       .arg(stage)
                       .arg(mat_.P1Life.points)
                       .arg(mat_.P2Life.points);
    if (!last_.isEmpty())
        line += QStringLiteral(" Last: ") + last_;
    return line;
}

// What happens while a battle runs is its outcome: it is told after the battle, which the log
// tells as the battle ends; what follows it (the game's end) is told at once.
void Announcer::say(const QString& line) {
    tellDrawn();
    if (mat_.frmBattle.battleRunning && !battleTold_) {
        held_.append(line);
        return;
    }
    for (const QString& held : std::exchange(held_, {})) {
        last_ = held;
        emit announced(held);
    }
    last_ = line;
    emit announced(line);
}

void Announcer::sayBattle(const QString& line) {
    tellDrawn();
    battleTold_ = true;
    QTimer::singleShot(0, this, [this] { battleTold_ = false; });
    held_.prepend(line);
    for (const QString& held : std::exchange(held_, {})) {
        last_ = held;
        emit announced(held);
    }
}

// The cards of one deal come one after another: they are told together.
void Announcer::tellDrawn() {
    if (drawn_.isEmpty())
        return;
    const QString line = QStringLiteral("You draw: ") + std::exchange(drawn_, {}).join(u"; ");
    say(line);
}

// The computer's turn begins with its deal, before the turn button says so; the human's turn
// begins as the button shows "Your Turn", unless that game has just ended.
void Announcer::watchTurn() {
    const Control* button = mat_.P1CmdDeal;
    auto before = std::make_shared<QString>(button->caption());
    connect(button, &Control::changed, this, [this, button, before] {
        const QString now = button->caption();
        if (now == std::exchange(*before, now))
            return;
        if (mat_.Turn == TurnPhase::ComputerTurn) {
            tellComputerTurn();
        } else if (mat_.Turn == TurnPhase::HumanTurn && mat_.Game_Mat->isEnabled()) {
            computerTurn_ = false;
            say(QStringLiteral("Your turn"));
        }
    });
    for (const Control* card : mat_.P2PicCard)
        connect(card, &Control::changed, this, [this, card] {
            if (GameMat::hasPicture(card))
                tellComputerTurn();
        });
}

void Announcer::tellComputerTurn() {
    if (!std::exchange(computerTurn_, true))
        say(QStringLiteral("The computer's turn"));
}

void Announcer::watchHand(int slot) {
    const Control* card = mat_.P1PicCard[slot];
    auto before = std::make_shared<bool>(false);
    connect(card, &Control::changed, this, [this, card, before] {
        const bool holds = GameMat::hasPicture(card) && !spokenCard(card->tooltip()).isEmpty();
        if (holds == std::exchange(*before, holds) || !holds)
            return;
        if (drawn_.isEmpty())
            QTimer::singleShot(0, this, &Announcer::tellDrawn);
        drawn_.append(shortCard(card->tooltip()));
    });
}

void Announcer::watchLifePoints(const Control* label, const QString& whose) {
    auto before = std::make_shared<qint64>(GameMat::number(label));
    connect(label, &Control::changed, this, [this, label, whose, before] {
        const qint64 now = GameMat::number(label);
        if (now == *before)
            return;
        const qint64 change = now - std::exchange(*before, now);
        say(QStringLiteral("%1 life points: %2 (%3 %4)")
                .arg(whose)
                .arg(now)
                .arg(change < 0 ? QStringLiteral("lost") : QStringLiteral("gained"))
                .arg(std::abs(change)));
    });
}

// A card comes onto the computer's monster row or leaves it.
void Announcer::watchComputerSlot(int slot) {
    const Control* zone = mat_.P2PicMonsterZone[slot];
    auto card = std::make_shared<QString>();
    connect(zone, &Control::changed, this, [this, zone, slot, card] {
        const bool holds = holdsCard(zone);
        if (holds && card->isEmpty()) {
            say(QStringLiteral("The computer places a card: ") + spokenName(mat_, *zone));
        } else if (!holds && !card->isEmpty()) {
            say(QStringLiteral("Computer's monster %1, %2, goes to the graveyard")
                    .arg(slot + 1)
                    .arg(*card));
        }
        *card = !holds ? QString()
                : mat_.isFaceDownP2(zone) || cardName(zone->tooltip()).isEmpty()
                    ? QStringLiteral("face down")
                    : cardName(zone->tooltip());
    });
}

// The human marks the computer's card his next attack goes to; the focus stays on that card.
// (The computer marks its own attackers with the same options, in its turn.)
void Announcer::watchTarget(int slot) {
    const Control* option = mat_.P2OptAttack[slot];
    const Control* zone = mat_.P2PicMonsterZone[slot];
    auto marked = std::make_shared<bool>(false);
    connect(option, &Control::changed, this, [this, option, zone, marked] {
        const bool now = option->isSelected();
        if (now != std::exchange(*marked, now) && now && mat_.Turn == TurnPhase::HumanTurn)
            say(QStringLiteral("Your target: ") + spokenName(mat_, *zone));
    });
}

// The computer sets a magic card face down, then plays it face up (its text comes just after
// its picture).
void Announcer::watchComputerMagic(int slot) {
    const Control* zone = mat_.P2PicMagicZone[slot];
    auto told = std::make_shared<QString>();
    connect(zone, &Control::changed, this, [this, zone, told] {
        QString now;
        if (holdsCard(zone) && zone->picture().kind() != Picture::Kind::Face)
            now = QStringLiteral("The computer places a card: ") + spokenName(mat_, *zone);
        else if (holdsCard(zone) && !spokenCard(zone->tooltip()).isEmpty())
            now = QStringLiteral("The computer plays ") + spokenCard(zone->tooltip());
        if (now != *told && !now.isEmpty())
            say(now);
        *told = now;
    });
}

// A card of the human's leaves his monster or magic row: it went to the graveyard.
void Announcer::watchHumanSlot(const Control* zone, const QString& place) {
    auto card = std::make_shared<QString>();
    connect(zone, &Control::changed, this, [this, zone, place, card] {
        const bool holds = holdsCard(zone);
        if (!holds && !card->isEmpty())
            say(QStringLiteral("%1, %2, goes to the graveyard").arg(place, *card));
        *card = holds ? cardName(zone->tooltip()) : QString();
    });
}

// The log's lines: a battle as it ends (its outcome is told after it), a card the computer
// discards. The human's own discards are told by his magic row.
void Announcer::watchLog() {
    const Control* log = mat_.LstBattleLog;
    auto lines = std::make_shared<qsizetype>(0);
    connect(log, &Control::changed, this, [this, log, lines] {
        static const QString versus = QStringLiteral(" <--Versus--> ");
        static const QString computerDiscards = QStringLiteral("Computer Discarding:");
        static const QString computerMoves = QStringLiteral("Computer Moving to Graveyard:");
        const QStringList& items = log->items();
        for (qsizetype i = std::min(*lines, items.size()); i < items.size(); ++i) {
            const QString& line = items[i];
            const QString after = line.section(u':', 1).trimmed();
            if (line.contains(versus)) {
                const QString attacker = line.section(QStringLiteral("  "), 0, 0);
                const QString cards = line.mid(attacker.size() + 2);
                const QString defender = battleSide(cards.section(versus, 1));
                sayBattle(QStringLiteral("%1 attacks with %2, against %3")
                              .arg(QString(attacker).remove(u':'),
                                   battleSide(cards.section(versus, 0, 0)),
                                   defender.isEmpty() ? QStringLiteral("no card") : defender));
            } else if (line.startsWith(computerDiscards)) {
                say(cardName(after) + QStringLiteral(" goes to the computer's graveyard"));
            } else if (line.startsWith(computerMoves)) {
                say(QStringLiteral("The computer discards ") + cardName(after));
            } else if (!line.contains(QStringLiteral(" Discarding:"))) {
                say(line.simplified());
            }
        }
        *lines = items.size();
    });
}

void Announcer::watchGameEnd() {
    const Control* window = mat_.frmGameEnd.window;
    auto shown = std::make_shared<bool>(false);
    connect(window, &Control::changed, this, [this, window, shown] {
        if (window->isVisible() == std::exchange(*shown, window->isVisible()) || !*shown)
            return;
        say(QStringLiteral("The game is over: %1 %2")
                .arg(mat_.frmGameEnd.LabMessage1->caption(), mat_.frmGameEnd.LabMessage2->caption())
                .simplified());
    });
}

}  // namespace zarnok
