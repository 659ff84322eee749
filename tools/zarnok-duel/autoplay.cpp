// SPDX-License-Identifier: GPL-3.0-or-later

#include "autoplay.h"

#include "duel/mat_fields.h"
#include "duel/standstill.h"
#include "duel/turn_cycle.h"
#include "duel/turn_phase.h"
#include "engine/input.h"
#include "engine/scheduler.h"
#include "human_policy.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <algorithm>

// The constructor turns off debug output for every "zarnok.*" category, this one included.
Q_LOGGING_CATEGORY(lcAutoplay, "zarnok.autoplay")

namespace zarnok {

namespace {

// This counts human turns only, because playDuel increments only after the human's move.
constexpr int kTurnLimit = 2000;     // a duel that has not ended by then counts as unfinished
constexpr double kSetupWait = 5.0;   // the set-up panel opens three seconds after load
constexpr double kPanelGrown = 0.5;  // the set-up panel's growing animation
constexpr int kQuickDuel = 100;      // the figures count the duels won within this many turns

// The value below which `percent` per cent of the sorted values lie (nearest rank).
template <typename T>
double percentile(const std::vector<T>& sorted, int percent) {
    if (sorted.empty()) {
        return 0;
    }
    const size_t rank = (sorted.size() * static_cast<size_t>(percent) + 99) / 100;
    return static_cast<double>(sorted[std::max<size_t>(rank, 1) - 1]);
}

}  // namespace

// The driver writes to quiet_, which collects into sink_ and is never printed. Both are declared
// before driver_, so they exist when it is built.
Autoplay::Autoplay(const Driver::Options& options, QTextStream& out, HumanStyle style)
    : quiet_(&sink_), out_(out), driver_(options, quiet_), style_(style) {
    QLoggingCategory::setFilterRules(QStringLiteral("zarnok.*.debug=false"));
    // Every failure the scheduler reports adds to one running count. playDuel takes its own share
    // as a difference.
    driver_.scheduler().setFailureReporter([this](const QString& failure) {
        ++errors_;
        out_ << "error: " << failure << Qt::endl;
    });
}

void Autoplay::watch() {
    GameMat& mat = driver_.mat();
    // Only the change from hidden to shown counts a battle, so repeated change signals while the
    // window stays shown count it once.
    QObject::connect(mat.frmBattle.window, &Control::changed, mat.frmBattle.window, [this, &mat] {
        const bool shown = mat.frmBattle.window->isVisible();
        battles_ += shown && !battleShown_ ? 1 : 0;
        battleShown_ = shown;
    });
    QObject::connect(mat.LstBattleLog, &Control::changed, mat.LstBattleLog, [this, &mat] {
        const QStringList& lines = mat.LstBattleLog->items();
        // If the log was cleared, the position is pulled back to its new end so that later lines
        // are still counted.
        logSeen_ = std::min(logSeen_, lines.size());
        for (; logSeen_ < lines.size(); ++logSeen_) {
            computerEffects_ +=
                lines[logSeen_].startsWith(QLatin1String("Computer Discarding:  ")) ? 1 : 0;
        }
    });
}

// Load, wait for the set-up panel and accept the offered name.
void Autoplay::openDuel() {
    driver_.start();
    watch();
    GameMat& mat = driver_.mat();
    // This records the computer's thinking time for each turn, for the figures.
    mat.onComputerThinking = [this](qint64 ns) { thinkingNs_.push_back(ns); };
    // Virtual time moves past the panel's delay and then its animation, so the name box and button
    // are there before they are used.
    driver_.scheduler().pause(kSetupWait);
    driver_.scheduler().pause(kPanelGrown);
    mat.TxtDuelistName->setText(QStringLiteral("Korin"));
    input::click(driver_.scheduler(), *mat.Command1);
}

Autoplay::DuelResult Autoplay::playDuel() {
    GameMat& mat = driver_.mat();
    HumanPolicy human(mat, driver_.dialogs(), style_);
    const int battlesBefore = battles_, effectsBefore = computerEffects_, errorsBefore = errors_;
    DuelResult result;
    // A disabled game mat means the duel has ended.
    while (mat.Game_Mat->isEnabled() && result.turns < kTurnLimit) {
        if (mat.Turn == TurnPhase::HumanTurn) {
            // The human acts only on its own phase. A turn that ends the duel is not counted.
            human.playTurn();
            if (!mat.Game_Mat->isEnabled()) {
                break;
            }
            ++result.turns;
        }
        // The count taken before the click shows whether the standstill text is a new message, not
        // one left over from earlier.
        const int messagesBefore = driver_.dialogs().messagesShown();
        if (!input::click(driver_.scheduler(), *mat.P1CmdDeal)) {
            qCWarning(lcAutoplay) << "the deal button refused the click";
            break;
        }
        // The game saw that neither side can move and starts afresh on a cleared mat.
        if (driver_.dialogs().messagesShown() != messagesBefore &&
            driver_.dialogs().lastMessage() == kStandstillMessage) {
            result.outcome = QStringLiteral("standstill");
            break;
        }
    }
    // Which end picture is visible decides the winner. "Continue" then leads on to the next duel.
    if (!mat.Game_Mat->isEnabled()) {
        result.outcome = mat.frmGameEnd.imgWin->isVisible() ? QStringLiteral("human won")
                                                            : QStringLiteral("computer won");
        input::click(driver_.scheduler(), *mat.frmGameEnd.CmdContinue);
    }
    // For an unfinished duel, the whole mat state is dumped as indented JSON for inspection.
    if (result.outcome.isEmpty()) {
        qCWarning(lcAutoplay).noquote()
            << QJsonDocument(matState(mat)).toJson(QJsonDocument::Indented);
    }
    // The per-duel figures are differences of the running counters taken at the start of this
    // duel.
    result.battles = battles_ - battlesBefore;
    // Effects are the human's activations plus the computer discards logged during this duel.
    result.effects = human.activations() + computerEffects_ - effectsBefore;
    result.errors = errors_ - errorsBefore;
    return result;
}

// An unfinished duel is given up as a standstill would be: the next one starts on a cleared mat.
void Autoplay::abandonDuel() {
    GameMat& mat = driver_.mat();
    driver_.scheduler().runEvent([&mat] {
        reloadDecks(mat);
        setTurnPhase(mat, TurnPhase::BeforeDeal);
    });
}

void Autoplay::print(int number, const DuelResult& result) {
    out_ << "duel " << number << ": "
         << (result.outcome.isEmpty() ? QStringLiteral("unfinished") : result.outcome) << ", turns "
         << result.turns << ", battles " << result.battles << ", effects " << result.effects
         << ", errors " << result.errors << Qt::endl;
}

// The turns of the duels won by either side, and the Challenging opponent's thinking per turn.
void Autoplay::printFigures() {
    // Sorting is needed for percentile(), and it makes back() the maximum.
    std::sort(duelTurns_.begin(), duelTurns_.end());
    std::sort(thinkingNs_.begin(), thinkingNs_.end());
    const auto within = std::count_if(duelTurns_.begin(), duelTurns_.end(),
                                      [](int turns) { return turns <= kQuickDuel; });
    out_ << "figures: won duels " << duelTurns_.size() << ", median turns "
         << percentile(duelTurns_, 50) << ", p90 turns " << percentile(duelTurns_, 90)
         << ", won within " << kQuickDuel << " turns " << within;
    if (!thinkingNs_.empty()) {
        out_ << ", thinking per computer turn: median "
             << QString::number(percentile(thinkingNs_, 50) / 1e6, 'f', 3) << " ms, p99 "
             << QString::number(percentile(thinkingNs_, 99) / 1e6, 'f', 3) << " ms, max "
             << QString::number(thinkingNs_.back() / 1e6, 'f', 3) << " ms over "
             << thinkingNs_.size() << " turns";
    }
    out_ << Qt::endl;
}

int Autoplay::run(int duels) {
    // The collection can only be judged once the driver has started.
    driver_.start();
    // A collection the game cannot play (missing, too small, too large, unreadable) would
    // only ever reshuffle: the game's own message ends the run.
    if (const auto unplayable = driver_.unplayableCollection()) {
        out_ << "error: " << *unplayable << Qt::endl;
        return 1;
    }
    openDuel();
    int played = 0;
    for (int number = 1; number <= duels; ++number) {
        const DuelResult result = playDuel();
        print(number, result);
        ++played;
        total_.humanWins += result.outcome == QLatin1String("human won") ? 1 : 0;
        total_.computerWins += result.outcome == QLatin1String("computer won") ? 1 : 0;
        total_.standstills += result.outcome == QLatin1String("standstill") ? 1 : 0;
        total_.unfinished += result.outcome.isEmpty() ? 1 : 0;
        total_.turns += result.turns;
        total_.battles += result.battles;
        total_.effects += result.effects;
        total_.errors += result.errors;
        // Only unfinished duels need a reset. After a standstill the game has already restarted,
        // and standstills are kept out of duelTurns_.
        if (result.outcome.isEmpty()) {
            abandonDuel();
        } else if (result.outcome != QLatin1String("standstill")) {
            duelTurns_.push_back(result.turns);
        }
    }
    out_ << "total: duels " << played << ", human won " << total_.humanWins << ", computer won "
         << total_.computerWins << ", standstills " << total_.standstills << ", unfinished "
         << total_.unfinished << ", turns " << total_.turns << ", battles " << total_.battles
         << ", effects " << total_.effects << ", errors " << total_.errors << ", virtual time "
         << driver_.scheduler().elapsedMs() / 1000 << " s" << Qt::endl;
    printFigures();
    // Any error or unfinished duel makes the exit code 1. Standstills do not.
    return total_.errors == 0 && total_.unfinished == 0 ? 0 : 1;
}

}  // namespace zarnok
