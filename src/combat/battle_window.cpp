// SPDX-License-Identifier: GPL-3.0-or-later

#include "combat/battle_window.h"

#include <QLoggingCategory>
#include <algorithm>

#include "duel/game_mat.h"
#include "duel/mat_layout.h"
#include "engine/game_error.h"
#include "engine/scheduler.h"
#include "engine/timings.h"

Q_LOGGING_CATEGORY(lcBattleWindow, "zarnok.combat.window")

namespace zarnok::battle {

namespace {

constexpr int kSpaceKey = 32;
constexpr int kEscapeKey = 27;
constexpr int kFlameSize = 900;    // the four flames form a 2 x 2 square over the loser
constexpr int kFlameMargin = 200;  // the flames and the flash start left of (and above) it
constexpr qint16 kFlameArmed = -2;
constexpr qint16 kFlameSetup = 0;
constexpr qint16 kLastFlame = 3;
constexpr qint16 kFlameEnd = 15;
constexpr qint16 kCountdownTicks = 10;
// The loser's total counts down where its card was, below the winner's card top and beside it:
// the human's left of the computer's card, the computer's right of the human's.
constexpr int kCountdownBelowTop = 850;
constexpr int kHumanCountdownLeft = -1600;
constexpr int kComputerCountdownLeft = 1400;
constexpr int kCountdownHeadingAbove = 350;  // "Life Points" above the total
constexpr qint64 kValueLimit = 1'000'000'000'000'000;

// The window's pauses and intervals at the battle speed the player chose.
double paced(const BattleForm& f, double seconds) {
    return battlePause(f.speed, seconds);
}
int paced(const BattleForm& f, int milliseconds) {
    return battleInterval(f.speed, milliseconds);
}

// The window counts with longer numbers as this, so that sums and differences never overflow.
qint64 windowNumber(qint64 value) {
    return std::clamp(value, -kValueLimit, kValueLimit);
}

// A tenth of `value`, rounded to the nearest whole number, a half to the even neighbour.
qint64 roundedTenth(qint64 value) {
    qint64 quotient = value / 10;
    qint64 remainder = value % 10;
    if (remainder < 0) {
        remainder += 10;
        --quotient;
    }
    if (remainder > 5 || (remainder == 5 && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

// The human's card wins only on a strictly higher value; a tie burns the human's card.
bool humanWins(const BattleForm& f) {
    return f.P2AttackValue < f.P1AttackValue;
}

Control* losingCard(const BattleForm& f) {
    return humanWins(f) ? f.P2BattleCard : f.P1BattleCard;
}

// Stopping first makes a movie that still plays from the last battle start over.
void playMovie(Control* movie, const QString& file) {
    movie->setFile(file);
    movie->show();
    movie->setPlaying(false);
    movie->setPlaying(true);
}

void computeNewLifePoints(BattleForm& f) {
    const qint64 a1 = f.P1AttackValue;
    const qint64 a2 = f.P2AttackValue;
    const qint64 p1 = windowNumber(f.P1LifePoints.points);
    const qint64 p2 = windowNumber(f.P2LifePoints.points);
    if (humanWins(f)) {
        f.P1NewLifePoints.set(p1);
        f.P2NewLifePoints.set(p2 - (a1 - a2));
    } else {
        f.P2NewLifePoints.set(p2);
        f.P1NewLifePoints.set(p1 - (a2 - a1));
    }
}

// The life-point labels the countdown brought into view.
void hideCountdown(BattleForm& f) {
    for (Control* label : {f.LblP1LifePoints, f.LblP1LP, f.LblP2LifePoints, f.LblP2LP})
        label->hide();
}

// A pause inside a tick lets input through: when the window was unloaded, or a new sequence
// took the window over meanwhile, the paused tick has nothing left to do.
bool sameSequence(const BattleForm& f, quint32 started) {
    return f.loaded && f.SequenceStarts == started;
}

// Arms the flame sequence and starts it; whatever ran before in the window stops.
void startSequence(BattleForm& f, int flameIntervalMs) {
    ++f.SequenceStarts;
    f.TmrBattlePts->setInterval(0);
    hideCountdown(f);
    f.FlameStep = kFlameArmed;
    f.TmrFlames->setInterval(flameIntervalMs);
}

// The flames or the countdown are playing, or the window lingers after its countdown.
bool sequenceRunning(const BattleForm& f) {
    return f.TmrFlames->interval() > 0 || f.TmrBattlePts->interval() > 0 || f.closing;
}

// Step 0: both cards back, the first flame and the flash over the loser, the new totals.
// False when the window was unloaded or taken over during the flash.
bool setUpFlames(GameMat& mat) {
    BattleForm& f = mat.frmBattle;
    f.P2BattleCard->show();
    f.P1BattleCard->show();
    const Control* loser = losingCard(f);
    f.AnimatedGif1[0]->setLeft(loser->left() - kFlameMargin);
    f.AnimatedGif1[0]->setTop(loser->top() - kFlameMargin);
    computeNewLifePoints(f);
    f.AniGif->setTop(loser->top());
    f.AniGif->setLeft(loser->left() - kFlameMargin);
    playMovie(f.AniGif, mat.AppDir + QStringLiteral("Lightflash.gif"));
    const quint32 started = f.SequenceStarts;
    mat.scheduler.pause(paced(f, timings::kBattleFlash));
    return sameSequence(f, started);
}

void lightFlame(GameMat& mat, int number) {
    const auto& flames = mat.frmBattle.AnimatedGif1;
    Control* flame = flames[number];
    const Control* first = flames[0];
    switch (number) {
        case 1:
            flame->setTop(first->top());
            flame->setLeft(first->left() + kFlameSize);
            break;
        case 2:
            flame->setLeft(first->left());
            flame->setTop(first->top() + kFlameSize);
            break;
        case 3:
            flame->setLeft(flames[1]->left());
            flame->setTop(flames[1]->top() + kFlameSize);
            break;
        default:  // flame 0 stands where the setup put it
            break;
    }
    playMovie(flame, mat.AppDir + QStringLiteral("flame1.gif"));
}

// The loser's card is gone; the countdown takes over. The flash stays where it is.
void endFlames(BattleForm& f) {
    const bool human = humanWins(f);
    f.P1BattleCard->setVisible(human);
    f.P2BattleCard->setVisible(!human);
    f.TmrFlames->setInterval(0);
    f.PointsTick = 0;
    f.TmrBattlePts->setInterval(paced(f, timings::kCountdown));
    for (Control* flame : f.AnimatedGif1)
        flame->hide();
}

// One countdown step of a losing side: its total shown where its card was, minus PointsStep.
void countDown(BattleForm& f, LifePoints& points, Control* heading, const LifePoints& newPoints,
               int top, int left) {
    Control* label = points.label;
    label->setTop(top);
    label->setLeft(left);
    heading->setTop(label->top() - kCountdownHeadingAbove);
    heading->setLeft(label->left());
    label->show();
    heading->show();
    const qint64 now = windowNumber(points.points);
    if (f.PointsTick == 1)
        f.PointsStep = checked16(roundedTenth(now - windowNumber(newPoints.points)));
    points.set(now - f.PointsStep);
}

// Unloading forgets everything the window was given: every control returns to its design.
void unload(GameMat& mat) {
    BattleForm& f = mat.frmBattle;
    f.loaded = false;
    f.TmrFlames->setInterval(0);
    f.TmrBattlePts->setInterval(0);
    for (Control* control : mat.windowControls(f.window)) {
        control->setPicture(Picture::none());
        control->setFile(QString());
        control->setPlaying(false);
        control->show();
    }
    applyBattleFormDesign(f);
    f.FlameStep = f.PointsTick = f.PointsStep = 0;
}

void open(GameMat& mat, bool modal) {
    BattleForm& f = mat.frmBattle;
    if (!f.loaded)
        Form_Load(mat);
    // A battle takes over the window shown from the fusion zone: it comes up anew, modal.
    if (f.modal != modal)
        f.window->hide();
    f.modal = modal;
    f.window->show();
    f.Command3->requestFocus();
}

// The window shown from the fusion zone closes when the player asks; a battle's window closes
// only by itself (or by "Exit").
void closeLook(GameMat& mat) {
    BattleForm& f = mat.frmBattle;
    if (f.modal || !f.window->isVisible())
        return;
    ++f.SequenceStarts;
    f.TmrFlames->setInterval(0);
    f.TmrBattlePts->setInterval(0);
    f.FlameStep = kFlameArmed;
    hideCountdown(f);
    for (Control* flame : f.AnimatedGif1)
        flame->hide();
    f.window->hide();
}

void showLifePoints(GameMat& mat) {
    BattleForm& f = mat.frmBattle;
    f.P1LifePoints.set(mat.P1Life.points);
    f.P2LifePoints.set(mat.P2Life.points);
}

}  // namespace

void Form_Load(GameMat& mat) {
    BattleForm& f = mat.frmBattle;
    f.loaded = true;
    const Control* model = f.AnimatedGif1[0];
    for (int k = 1; k < 4; ++k) {
        Control* flame = f.AnimatedGif1[k];
        flame->hide();
        flame->setPlaying(false);
        flame->setFile(model->file());
        flame->setGeometry(model->left(), model->top(), model->width(), model->height());
    }
    f.LabP1BattleName->setCaption(mat.LabP1Name->caption());
    f.LabP2BattleName->setCaption(mat.LabP2Name->caption());
    showLifePoints(mat);
    f.P2BattleCard->show();
    f.P1BattleCard->show();
    startSequence(f, paced(f, timings::kFlamesLoad));
}

void showBattle(GameMat& mat, std::optional<qint64> humanValue,
                std::optional<qint64> computerValue) {
    BattleForm& f = mat.frmBattle;
    showLifePoints(mat);
    f.P1AttackValue = humanValue.value_or(0);
    f.P2AttackValue = computerValue.value_or(0);
    f.LblP1AttackValue->setCaption(humanValue ? numberText(*humanValue) : QString());
    f.LblP2AttackValue->setCaption(computerValue ? numberText(*computerValue) : QString());
}

void armForBattle(GameMat& mat) {
    if (!mat.frmBattle.loaded)
        Form_Load(mat);
    startSequence(mat.frmBattle, paced(mat.frmBattle, timings::kFlames));
}

void showModal(GameMat& mat) {
    BattleForm& f = mat.frmBattle;
    const bool matEnabled = mat.Game_Mat->isEnabled();
    mat.Game_Mat->setEnabled(false);
    open(mat, true);
    if (!mat.scheduler.waitUntil([&f] { return !f.window->isVisible(); }))
        qCWarning(lcBattleWindow) << "the battle window stopped without hiding itself";
    mat.Game_Mat->setEnabled(matEnabled);
}

void showModeless(GameMat& mat) {
    open(mat, false);
}

void TmrFlames_Timer(GameMat& mat) {
    BattleForm& f = mat.frmBattle;
    f.PointsTick = 0;
    if (f.FlameStep == kFlameSetup && !setUpFlames(mat))
        return;
    if (f.FlameStep >= kFlameSetup && f.FlameStep <= kLastFlame)
        lightFlame(mat, f.FlameStep);
    if (f.FlameStep >= kFlameEnd)
        endFlames(f);
    f.FlameStep = checked16(f.FlameStep + 1);
}

void TmrBattlePts_Timer(GameMat& mat) {
    BattleForm& f = mat.frmBattle;
    f.FlameStep = kFlameArmed;
    f.PointsTick = checked16(f.PointsTick + 1);
    if (!f.P1BattleCard->isVisible()) {
        countDown(f, f.P1LifePoints, f.LblP1LP, f.P1NewLifePoints,
                  f.P2BattleCard->top() + kCountdownBelowTop,
                  f.P2BattleCard->left() + kHumanCountdownLeft);
    }
    if (!f.P2BattleCard->isVisible()) {
        countDown(f, f.P2LifePoints, f.LblP2LP, f.P2NewLifePoints,
                  f.P1BattleCard->top() + kCountdownBelowTop,
                  f.P1BattleCard->left() + kComputerCountdownLeft);
    }
    if (f.PointsTick != kCountdownTicks)
        return;
    f.TmrBattlePts->setInterval(0);
    const quint32 started = f.SequenceStarts;
    f.closing = true;
    mat.scheduler.pause(paced(f, timings::kBattleClose));
    f.closing = false;
    if (!sameSequence(f, started))
        return;
    f.window->hide();
    hideCountdown(f);
}

// Replays only a battle that has finished: pressed while the flames or the countdown run, the
// two timers would reset each other's steps and the window would never close.
void Command3_Click(GameMat& mat) {
    BattleForm& f = mat.frmBattle;
    if (sequenceRunning(f))
        return;
    f.P1LifePoints.set(kStartingLifePoints);
    f.P2LifePoints.set(kStartingLifePoints);
    f.P1BattleCard->show();
    f.P2BattleCard->show();
    startSequence(f, paced(f, timings::kFlames));
}

void Command1_Click(GameMat& mat) {
    qCDebug(lcBattleWindow) << "battle window unloaded";
    unload(mat);
}

void install(GameMat& mat) {
    BattleForm& f = mat.frmBattle;
    GameMat* m = &mat;
    f.TmrFlames->onTick = [m] { TmrFlames_Timer(*m); };
    f.TmrBattlePts->onTick = [m] { TmrBattlePts_Timer(*m); };
    // A battle that takes the window over while the flash or the lingering after the countdown
    // pauses a tick runs its own sequence at once; the paused tick then finds itself superseded.
    f.TmrFlames->setSupersedable(true);
    f.TmrBattlePts->setSupersedable(true);
    f.Command3->onClick = [m] { Command3_Click(*m); };
    f.Command1->onClick = [m] { Command1_Click(*m); };
    // The focused button answers the space key as a click; Escape closes the fusion-zone look.
    f.Command3->onKeyPress = [m](int key) {
        if (key == kSpaceKey)
            Command3_Click(*m);
        else if (key == kEscapeKey)
            closeLook(*m);
    };
    f.Command1->onKeyPress = [m](int key) {
        if (key == kSpaceKey)
            Command1_Click(*m);
        else if (key == kEscapeKey)
            closeLook(*m);
    };
    f.window->onKeyPress = [m](int key) {
        if (key == kEscapeKey)
            closeLook(*m);
    };
    // A click anywhere in the window, or its close button, closes the look.
    f.window->onClose = [m] { closeLook(*m); };
    f.window->onClick = f.window->onClose;
    for (Control* control : mat.windowControls(f.window)) {
        if (control != f.Command3 && control != f.Command1)
            control->onClick = f.window->onClose;
    }
}

}  // namespace zarnok::battle
