// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey_input.h"

#include <QObject>

#include "duel/game_mat.h"
#include "duel/turn_phase.h"
#include "engine/input.h"

namespace zarnok {

namespace {

constexpr double kWellFormed = 0.4;  // share of well-formed moves
constexpr double kDelayed = 0.15;    // share of inputs that arrive during what runs next
constexpr double kWaiting = 0.1;     // share of plain waits
constexpr double kEndTurn = 0.25;    // a well-formed move of the human ends the turn
constexpr double kByKeys = 0.3;      // a move of the human's turn made with the mat's keys
constexpr int kSpace = 32, kEnter = 13, kEscape = 27;
const QStringList kNames{QStringLiteral("Korin"), QStringLiteral("Ada"), QString(),
                         QStringLiteral("  "), QStringLiteral("Näsi 名前")};

// Controls that take no input of their own, and "Quit", which ends the program.
bool takesInput(const Control* control) {
    switch (control->kind()) {
        case Control::Kind::Timer:
        case Control::Kind::Window:
        case Control::Kind::MenuItem:
            return false;
        default:
            return control->name() != QLatin1String("CmdQuit");
    }
}

}  // namespace

MonkeyInput::MonkeyInput(GameMat& mat, quint32 seed) : mat_(mat), engine_(seed) {
    for (const auto& control : mat.controls()) {
        if (takesInput(control.get()))
            inputs_.append(control.get());
        Control* c = control.get();
        QObject::connect(c, &Control::focusRequested, c, [this, c] { focused_ = c; });
    }
}

QString MonkeyInput::next() {
    if (!planned_.isEmpty())
        return planned_.takeFirst();
    if (chance(kWellFormed))
        return wellFormedMove();
    if (chance(kWaiting))
        return wait();
    if (chance(kDelayed))
        return delayed();
    return randomInput();
}

QString MonkeyInput::afterGameEnd() {
    return chance(0.5) ? randomInput() : QStringLiteral("click frmGameEnd.CmdContinue");
}

QString MonkeyInput::wait() {
    const double seconds = std::exponential_distribution<double>(1.0)(engine_);
    return QStringLiteral("wait %1").arg(seconds, 0, 'f', 2);
}

// An input that arrives while the next command runs: a deal, a battle, a panel growing.
QString MonkeyInput::delayed() {
    const double seconds = std::uniform_real_distribution<double>(0.0, 6.0)(engine_);
    const QString line = QStringLiteral("after %1 %2").arg(seconds, 0, 'f', 2).arg(randomInput());
    const qsizetype at = planned_.size();
    planned_.insert(at, chance(0.5) ? wellFormedMove() : QStringLiteral("wait 3"));
    return line;
}

QString MonkeyInput::randomInput() {
    switch (below(10)) {
        case 5:  // now and then the window closes, and the game starts again with the duel it
                 // kept (each start loads and shuffles the decks, which costs real time)
            return chance(0.1) ? QStringLiteral("restart") : anyInput();
        case 4:
            return chance(0.5) ? QStringLiteral("close frmBattle")
                               : QStringLiteral("close frmGameEnd");
        case 0:
            return keyToFocus();
        case 1:
            return chance(0.5) ? QStringLiteral("window minimized")
                               : QStringLiteral("window normal");
        case 2:
            return QStringLiteral("click P2PicFusionZone");
        case 3:
            return QStringLiteral("type TxtDuelistName ") + kNames[below(kNames.size())];
        default:
            return anyInput();
    }
}

// Click, double click, right click with any menu answer, drag or hover on any control.
QString MonkeyInput::anyInput() {
    switch (below(6)) {
        case 0:
            return QStringLiteral("dblclick ") + anyControl(true)->fullName();
        case 1:
            return QStringLiteral("rclick %1 %2")
                .arg(anyControl(true)->fullName())
                .arg(below(4) - 1);
        case 2:
        case 3: {
            const QString source = withPicture()->fullName();  // drawn before the target
            return QStringLiteral("drag %1 %2").arg(source, anyControl(false)->fullName());
        }
        case 4:
            return QStringLiteral("hover ") + anyControl(false)->fullName();
        default:
            return QStringLiteral("click ") + anyControl(true)->fullName();
    }
}

// A key of the mat's keyboard play: the frame moves, a card is picked up and put down.
QString MonkeyInput::matKey() {
    static const QStringList keys{
        QStringLiteral("Left"),   QStringLiteral("Right"),     QStringLiteral("Up"),
        QStringLiteral("Down"),   QStringLiteral("Tab"),       QStringLiteral("Shift+Tab"),
        QStringLiteral("Enter"),  QStringLiteral("Enter"),     QStringLiteral("Space"),
        QStringLiteral("Escape"), QStringLiteral("Shift+F10"), QStringLiteral("T")};
    const QString key = keys[below(keys.size())];
    if (key == QLatin1String("Shift+F10"))
        return QStringLiteral("key Menu %1").arg(below(3) - 1);
    return QStringLiteral("key ") + key;
}

QString MonkeyInput::keyToFocus() {
    if (chance(0.5))
        return matKey();
    static const int keys[] = {kSpace, kEnter, kEscape};
    Control* target = focused_ && focused_->index() == Control::kNoIndex && takesInput(focused_)
                          ? focused_
                          : mat_.P1CmdDeal;
    return QStringLiteral("key %1 %2").arg(target->fullName()).arg(keys[below(3)]);
}

Control* MonkeyInput::anyControl(bool reachableMostly) {
    if (reachableMostly && chance(0.8)) {
        QList<Control*> reachable;
        for (Control* control : inputs_) {
            if (control->isReachable())
                reachable.append(control);
        }
        if (!reachable.isEmpty())
            return reachable[below(reachable.size())];
    }
    return inputs_[below(inputs_.size())];
}

Control* MonkeyInput::withPicture() {
    QList<Control*> sources;
    for (Control* control : inputs_) {
        if (input::canDrag(*control) || (!control->picture().isNone() && chance(0.1)))
            sources.append(control);
    }
    return sources.isEmpty() ? anyControl(false) : sources[below(sources.size())];
}

// What a player who knows the game would do now.
QString MonkeyInput::wellFormedMove() {
    const GameMat& m = mat_;
    if (m.frmGameEnd.CmdContinue->isReachable())
        return QStringLiteral("click frmGameEnd.CmdContinue");
    if (m.Command1->isReachable()) {
        planned_.append(QStringLiteral("click Command1"));
        return QStringLiteral("type TxtDuelistName Korin");
    }
    if (m.CmdCasketDone->isReachable())
        return QStringLiteral("click CmdCasketDone");
    if (m.CmdFangCancel->isReachable())
        return QStringLiteral("click CmdFangCancel");
    if (m.Turn == TurnPhase::HumanTurn && !chance(kEndTurn))
        return chance(kByKeys) ? matKey() : humanTurnMove();
    if (m.P1CmdDeal->isReachable())
        return QStringLiteral("click P1CmdDeal");
    return QStringLiteral("wait 1");
}

// Play a hand card onto a free slot of its kind, show and play a magic card, or attack.
QString MonkeyInput::humanTurnMove() {
    const GameMat& m = mat_;
    const int i = below(5);
    if (below(3) == 0 && input::canDrag(*m.P1PicCard[i])) {
        const bool magic = m.isMagic(m.P1Deck, m.P1HandRow[i]);
        for (const Control* slot : magic ? m.P1PicMagicZone : m.P1PicMonsterZone) {
            if (GameMat::isEmptySlot(slot))
                return QStringLiteral("drag %1 %2")
                    .arg(m.P1PicCard[i]->fullName(), slot->fullName());
        }
    }
    if (below(2) == 0 && !GameMat::isEmptySlot(m.P1PicMagicZone[i])) {
        planned_.append(QStringLiteral("click ") + m.P1CmdInitiate[i]->fullName());
        return QStringLiteral("rclick %1 0").arg(m.P1PicMagicZone[i]->fullName());
    }
    const int k = below(5);
    if (m.P1CmdAttack[i]->isReachable() && m.P2OptAttack[k]->isReachable()) {
        planned_.append(QStringLiteral("click ") + m.P1CmdAttack[i]->fullName());
        return QStringLiteral("click ") + m.P2OptAttack[k]->fullName();
    }
    return QStringLiteral("click P1CmdDeal");
}

}  // namespace zarnok
