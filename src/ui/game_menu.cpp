// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/game_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>

#include "duel/game_mat.h"
#include "duel/saved_duel.h"
#include "duel/statistics.h"
#include "ui/control_scene.h"
#include "ui/help_text.h"
#include "ui/help_window.h"
#include "ui/mat_window.h"
#include "ui/menu_button_item.h"
#include "ui/recording_hooks.h"
#include "ui/recording_mark_item.h"
#include "ui/statistics_window.h"
#include "ui/twips_view.h"
#include "zarnok_version.h"

namespace zarnok {

namespace {

struct SpeedEntry {
    BattleSpeed speed;
    const char* text;
    Qt::Key key;
};

constexpr SpeedEntry kSpeeds[] = {
    {BattleSpeed::Normal, "&Normal battles", Qt::Key_1},
    {BattleSpeed::Fast, "&Fast battles", Qt::Key_2},
    {BattleSpeed::Instant, "&Instant battles", Qt::Key_3},
};

// The menu in the mat's colours: parchment like the battle log, the deal button's red for the
// entry under the mouse.
const char* const kMenuStyle =
    "QMenu { background: #fff0cd; color: #3c2004; border: 2px solid #8a5a1e; padding: 4px; }"
    "QMenu::item { padding: 5px 28px 5px 26px; }"
    "QMenu::item:selected { background: #962018; color: #ffde78; }"
    "QMenu::item:disabled { color: #a8977e; }"
    "QMenu::separator { height: 1px; background: #c89a56; margin: 4px 10px; }";

const char* const kAbout =
    "<h3>Zarnok %1</h3>"
    "<p>A card duel for one player against the computer, on a golden mat.</p>"
    "<p><b>Licence:</b> Copyright 2026 Zarnok developers. Zarnok is free software: you can "
    "redistribute it and/or modify it under the terms of the GNU General Public License as "
    "published by the Free Software Foundation, either version 3 of the License, or (at your "
    "option) any later version (GPL-3.0-or-later), every asset included. It comes with "
    "absolutely no warranty. The licence's text: https://www.gnu.org/licenses/gpl-3.0.html</p>"
    "<p><b>Credits:</b> every picture, animation, sound and movie of the game is made by its "
    "own code: the card faces, card backs, mat and icons are drawn by the program, the flames, "
    "the lightning flash and the game-end pictures by <i>gen-animations</i>, the intro movie by "
    "<i>gen-intro</i> and the music by <i>gen-music</i>. Built with Qt %2 and SQLite.</p>";

}  // namespace

// The QObject parent is the mat window, so the menu object goes when the window goes; `menu_` is a
// child of the window, and the two action groups are children of this object. `mark_` starts with
// no parent until it is added to the window's scene below.
GameMenu::GameMenu(MatWindow& window, GameMat& mat, Statistics& statistics,
                   const RecordingHooks& recording, QString settingsFile)
    : QObject(&window),
      window_(window),
      mat_(mat),
      statistics_(statistics),
      recording_(recording),
      settingsFile_(std::move(settingsFile)),
      menu_(new QMenu(&window)),
      speeds_(new QActionGroup(this)),
      opponents_(new QActionGroup(this)),
      mark_(new RecordingMarkItem) {
    // Submenus made by `addMenu` are children of `menu_`, so the style sheet reaches the battle
    // speed and opponent submenus too.
    menu_->setStyleSheet(QString::fromLatin1(kMenuStyle));
    addEntry(QStringLiteral("&New Game"), QKeySequence(Qt::CTRL | Qt::Key_N), &GameMenu::newGame);
    addEntry(QStringLiteral("&Statistics…"), QKeySequence(Qt::CTRL | Qt::Key_T),
             &GameMenu::showStatistics);
    // These build `record_`, `replay_` and `stopRecording_`, and `fullScreen_` and `leave_` are
    // set just below. All of them start as null and are used by `followState`, so the first
    // `followState` call must come after all of this.
    addSpeeds();
    addOpponents();
    addRecording();
    menu_->addSeparator();
    addEntry(QStringLiteral("&Help"), QKeySequence(Qt::Key_F1), &GameMenu::showHelp);
    // Kept so `followState` can tick the entry to match the window's real state, whether full
    // screen was entered through the menu, through F11 or through Escape.
    fullScreen_ = addEntry(QStringLiteral("F&ull Screen"), QKeySequence(Qt::Key_F11),
                           &GameMenu::toggleFullScreen);
    fullScreen_->setCheckable(true);
    addEntry(QStringLiteral("&About Zarnok"), QKeySequence(), &GameMenu::showAbout);
    // Escape leaves full screen, and only then, so it stays free for the game otherwise.
    leave_ = new QAction(this);
    // Unlike the entries, this action keeps the default window shortcut context and is in no menu.
    // Adding it to the mat window is what lets its key work.
    leave_->setShortcut(QKeySequence(Qt::Key_Escape));
    // `followState` enables it only while the window is full screen, so in a normal window Escape
    // reaches the game.
    leave_->setEnabled(false);
    // From full screen, toggling can only leave it.
    connect(leave_, &QAction::triggered, this, &GameMenu::toggleFullScreen);
    window_.addAction(leave_);
    // F10 opens the menu, as it opens a menu bar; the context-menu key is the slots' own.
    auto* open = new QAction(this);
    // This key works only while the mat window is active, because it keeps the default shortcut
    // context.
    open->setShortcut(QKeySequence(Qt::Key_F10));
    // This opens the menu where a click on the Menu button would: at the button's top-left corner,
    // in twips.
    connect(open, &QAction::triggered, this, [this] { openAt(MenuButtonItem::kTwips.topLeft()); });
    window_.addAction(open);

    // After `addItem`, the scene owns the button.
    auto* button = new MenuButtonItem;
    window_.scene().addItem(button);
    // The button's click passes its point on to `openAt`, which places the menu there.
    connect(button, &MenuButtonItem::clicked, this, &GameMenu::openAt);
    window_.scene().addItem(mark_);
    // The ticks and enabled states are refreshed each time the menu shows, however it is opened.
    connect(menu_, &QMenu::aboutToShow, this, &GameMenu::followState);
    // This gives the entries their starting state before the menu is ever shown, and `leave_` its
    // enabled state.
    followState();
}

// This returns the action, so a caller can keep it (as with `fullScreen_`). `triggered` carries a
// bool that the member function without arguments ignores. An empty key sequence, as for About,
// gives the entry no key.
QAction* GameMenu::addEntry(const QString& text, const QKeySequence& keys,
                            void (GameMenu::*run)()) {
    QAction* action = menu_->addAction(text);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, run);
    addShortcut(action);
    return action;
}

// The entries' keys work from every window of the game that takes input (the help and
// statistics windows too), not only from the mat.
void GameMenu::addShortcut(QAction* action) {
    // With this context the key fires while any window of the application is active.
    action->setShortcutContext(Qt::ApplicationShortcut);
    // An action that lives only in a closed menu gets no key presses; adding it to the mat window
    // as well keeps the key live.
    window_.addAction(action);
}

void GameMenu::addSpeeds() {
    // The submenu is a child of `menu_`, so it shares its lifetime and style.
    QMenu* speeds = menu_->addMenu(QStringLiteral("&Battle Speed"));
    for (const SpeedEntry& entry : kSpeeds) {
        QAction* action = speeds->addAction(QString::fromUtf8(entry.text));
        action->setCheckable(true);
        // The enum is kept as an int in the action's data, so `followState` can tick the entry
        // that matches `mat_.frmBattle.speed`.
        action->setData(static_cast<int>(entry.speed));
        // For example, Instant battles becomes Ctrl+3.
        action->setShortcut(QKeySequence(Qt::CTRL | entry.key));
        // An action group is exclusive by default, so ticking one speed unticks the others.
        speeds_->addAction(action);
        addShortcut(action);
        // The speed is captured by value. The mat gets it before the callback runs, so the
        // callback already sees the new value on the mat.
        connect(action, &QAction::triggered, this, [this, speed = entry.speed] {
            mat_.frmBattle.speed = speed;
            // The callback is optional; an empty function is skipped.
            if (onSpeedChanged)
                onSpeedChanged(speed);
        });
    }
}

// The choice waits for the next game: the one on the mat goes on with its opponent.
void GameMenu::addOpponents() {
    QMenu* opponents = menu_->addMenu(QStringLiteral("&Opponent"));
    // There are two choices. Both mnemonics begin words with C, so Challenging takes H as its key.
    for (const OpponentKind opponent : {OpponentKind::Classic, OpponentKind::Challenging}) {
        QAction* action = opponents->addAction(opponent == OpponentKind::Classic
                                                   ? QStringLiteral("&Classic")
                                                   : QStringLiteral("C&hallenging"));
        action->setCheckable(true);
        action->setData(static_cast<int>(opponent));
        action->setStatusTip(QStringLiteral("Takes its seat when the next game deals."));
        // As with the speeds, the exclusive group keeps a single opponent ticked. These entries
        // get no shortcut and no `addShortcut` call, so they work only from the menu.
        opponents_->addAction(action);
        connect(action, &QAction::triggered, this, [this, opponent] {
            // This only sets the choice on the mat; nothing here changes the duel on the mat.
            mat_.OpponentChoice = opponent;
            if (onOpponentChanged)
                onOpponentChanged(opponent);
        });
    }
}

void GameMenu::addRecording() {
    menu_->addSeparator();
    record_ = menu_->addAction(QStringLiteral("&Record…"));
    record_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    stopRecording_ = menu_->addAction(QStringLiteral("S&top Recording"));
    // Stop Recording has no key of its own, but it is added to the window like the other entries.
    addShortcut(stopRecording_);
    // Any hook may be empty, so each lambda checks it before calling.
    connect(stopRecording_, &QAction::triggered, this, [this] {
        if (recording_.stopRecording)
            recording_.stopRecording();
    });
    replay_ = menu_->addAction(QStringLiteral("Re&play…"));
    replay_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // Both entries are registered once both exist.
    for (QAction* action : {record_, replay_})
        addShortcut(action);
    connect(record_, &QAction::triggered, this, [this] {
        if (recording_.recordDuel)
            recording_.recordDuel();
    });
    connect(replay_, &QAction::triggered, this, [this] {
        // The hook is checked first. Without a replayer, the player is never asked the question.
        if (recording_.replayDuel &&
            mayLeaveDuel(QStringLiteral("Leave the duel under way to watch a replay? It is kept "
                                        "and comes back the next time you start the game.")))
            recording_.replayDuel();
    });
}

// The menu is a popup of its own, never a nested event loop, so the game keeps running
// underneath while it is open.
void GameMenu::openAt(const QPointF& twips) {
    // This refreshes first, so the size hint below is measured with the texts the menu will show:
    // "Stop Replay" or "Replay…".
    followState();
    // The point is converted from scene twips to screen coordinates through the view.
    const QPoint corner = window_.view().twipsToGlobal(twips);
    // The menu's bottom-left sits at the point, so the menu rises above the button. For example, a
    // corner at (100, 900) with a menu 400 pixels high gives a popup at (100, 500).
    menu_->popup(corner - QPoint(0, menu_->sizeHint().height()));
}

void GameMenu::followState() {
    for (QAction* action : speeds_->actions())
        action->setChecked(action->data().toInt() == static_cast<int>(mat_.frmBattle.speed));
    for (QAction* action : opponents_->actions())
        action->setChecked(action->data().toInt() == static_cast<int>(mat_.OpponentChoice));
    const bool full = window_.isFullScreen();
    fullScreen_->setChecked(full);
    // Escape leaves full screen only while there is a full screen to leave.
    leave_->setEnabled(full);
    // Record and Replay are enabled exactly when their hooks are connected.
    record_->setEnabled(static_cast<bool>(recording_.recordDuel));
    replay_->setEnabled(static_cast<bool>(recording_.replayDuel));
    // An empty `isReplaying` hook counts as not replaying.
    const bool replaying = recording_.isReplaying && recording_.isReplaying();
    replay_->setText(replaying ? QStringLiteral("Stop Re&play") : QStringLiteral("Re&play…"));
    // An empty `isRecording` hook counts as not recording, and the entry stays disabled.
    stopRecording_->setEnabled(recording_.isRecording && recording_.isRecording());
}

void GameMenu::recordingChanged() {
    // The mark is updated first, then the entries.
    mark_->follow(recording_.isRecording && recording_.isRecording(),
                  recording_.isReplaying && recording_.isReplaying());
    followState();
}

void GameMenu::replayEnded() {
    mark_->replayEnded();
    followState();
}

void GameMenu::newGame() {
    // With no `onNewGame` handler, nothing happens and no question is asked.
    if (onNewGame &&
        mayLeaveDuel(QStringLiteral("Leave the duel under way and start a new one? It counts in "
                                    "no statistics.")))
        onNewGame();
}

// Leaving a duel under way is the player's choice.
bool GameMenu::mayLeaveDuel(const QString& question) {
    // The `||` short-circuits: with no duel under way, the answer is yes and no dialog opens. The
    // question box is modal with Yes and No, and any answer but Yes (No or closing it) keeps the
    // duel.
    return !isDuelUnderway(mat_) ||
           QMessageBox::question(&window_, QStringLiteral("Zarnok"), question) == QMessageBox::Yes;
}

void GameMenu::statisticsChanged() {
    // The QPointer is null until the window is first opened, and again if the window is deleted.
    // Only an existing window is refreshed.
    if (statisticsWindow_)
        statisticsWindow_->refresh();
}

void GameMenu::showStatistics() {
    // The window is made once, on first use, as a child of the mat window.
    if (!statisticsWindow_)
        statisticsWindow_ = new StatisticsWindow(statistics_, &window_);
    // It is refreshed before showing, so a window reopened after games shows the current counts.
    statisticsWindow_->refresh();
    statisticsWindow_->show();
    // `raise` and `activateWindow` bring a window that is already open to the front.
    statisticsWindow_->raise();
    statisticsWindow_->activateWindow();
}

void GameMenu::showHelp() {
    // The help text, with this player's file paths filled in, is built once. Later requests reuse
    // the same window.
    if (!helpWindow_) {
        const QString text =
            help::helpMarkdown(help::builtInHelp(), statistics_.file(), settingsFile_);
        helpWindow_ = new HelpWindow(text, &window_);
    }
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

// The view keeps the mat's aspect and scales it from twips, so it stays sharp at any size.
void GameMenu::toggleFullScreen() {
    // XOR flips only the full-screen bit, keeping other state bits such as maximised.
    window_.setWindowState(window_.windowState() ^ Qt::WindowFullScreen);
    // This ticks the entry and turns Escape on or off at once, rather than waiting for the next
    // time the menu opens.
    followState();
}

// Shown without a modal loop of its own, like the menu, and once however often it is asked for.
void GameMenu::showAbout() {
    if (!about_) {
        about_ = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("About Zarnok"),
                                 QString::fromUtf8(kAbout).arg(QStringLiteral(ZARNOK_VERSION),
                                                               QString::fromLatin1(qVersion())),
                                 QMessageBox::Ok, &window_);
        // Closing deletes the box, and the QPointer then turns null. The next request builds a new
        // box.
        about_->setAttribute(Qt::WA_DeleteOnClose);
        // The box is shown with `show`, not `exec`, so nothing waits on it.
        about_->setWindowModality(Qt::NonModal);
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

}  // namespace zarnok
