// SPDX-License-Identifier: GPL-3.0-or-later

// The program's menu around the duel: where its button stands, what its entries change, the help
// it shows, and where the game-end dialog puts the duelist's record.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "duel/statistics.h"
#include "ui/control_scene.h"
#include "ui/game_menu.h"
#include "ui/help_text.h"
#include "ui/mat_window.h"
#include "ui/menu_button_item.h"
#include "ui/recording_hooks.h"
#include "ui/recording_mark_item.h"
#include "ui/statistics_window.h"
#include "ui/volume_slider.h"
#include "view_fixture.h"

using namespace zarnok;

namespace {

// The menu on a mat window, with a statistics file in a fresh folder.
struct MenuFixture : test::ViewFixture {
    QTemporaryDir dir;
    Statistics statistics{dir.filePath(QStringLiteral("statistics.json")), {}};
    RecordingHooks recording;
    MatWindow window{mat};
    GameMenu menu{window, mat, statistics, recording, QStringLiteral("/conf/Zarnok.conf")};

    QAction* entry(const QString& text) const {
        for (QAction* action : window.actions()) {
            if (action->text().remove(QLatin1Char('&')) == text)
                return action;
        }
        return nullptr;
    }
};

QRect rectOf(const Control* c) {
    return QRect(c->left(), c->top(), c->width(), c->height());
}

}  // namespace

class TestGameMenu : public QObject {
    Q_OBJECT
private slots:
    void buttonStandsWhereTheMatHasRoom();
    void menuKeyIsLeftToTheSlots();
    void speedEntriesSetTheMat_data();
    void speedEntriesSetTheMat();
    void recordingEntriesFollowTheRecorder();
    void leavingADuelIsAsked();
    void helpHoldsThePlayersSections_data();
    void helpHoldsThePlayersSections();
    void helpNamesEveryMenuEntry();
    void markShowsRecordingAndReplay();
    void statisticsResetAsksFirst();
    void statisticsColumnsFitTheirContent();
    void gameEndRecordLeavesTheDesignedTextsFree();
};

// Under the human's score, clear of every control the mat's design places and of the volume.
void TestGameMenu::buttonStandsWhereTheMatHasRoom() {
    test::ViewFixture f;
    const QRect button = MenuButtonItem::kTwips;
    QVERIFY(rectOf(f.mat.Game_Mat).contains(button));
    QVERIFY(!button.intersects(VolumeSlider::kTwips));
    for (Control* control : f.mat.windowControls(f.mat.Game_Mat)) {
        if (control->container() == f.mat.Game_Mat && control->width() > 0 &&
            control != f.mat.PicMonsterRowEmpty && control != f.mat.PicMagicRowEmpty &&
            control != f.mat.DBPicture && control != f.mat.Text1)
            QVERIFY2(!button.intersects(rectOf(control)), qPrintable(control->fullName()));
    }
}

// F10 opens the menu; the context-menu key reaches the mat, where it opens the slot's menu.
void TestGameMenu::menuKeyIsLeftToTheSlots() {
    MenuFixture f;
    bool f10 = false;
    for (const QAction* action : f.window.actions()) {
        QVERIFY(!action->shortcuts().contains(QKeySequence(Qt::Key_Menu)));
        f10 = f10 || action->shortcuts().contains(QKeySequence(Qt::Key_F10));
    }
    QVERIFY(f10);
}

void TestGameMenu::speedEntriesSetTheMat_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<BattleSpeed>("speed");
    QTest::newRow("normal") << "Normal battles" << BattleSpeed::Normal;
    QTest::newRow("fast") << "Fast battles" << BattleSpeed::Fast;
    QTest::newRow("instant") << "Instant battles" << BattleSpeed::Instant;
}

// The mat takes the speed at once (the next battle plays at it) and the program hears of it to
// keep it in the settings; the entries show the speed the mat has.
void TestGameMenu::speedEntriesSetTheMat() {
    QFETCH(QString, entry);
    QFETCH(BattleSpeed, speed);
    MenuFixture f;
    f.mat.frmBattle.speed = speed == BattleSpeed::Fast ? BattleSpeed::Instant : BattleSpeed::Fast;
    QList<BattleSpeed> saved;
    f.menu.onSpeedChanged = [&saved](BattleSpeed chosen) { saved.append(chosen); };
    QAction* action = f.entry(entry);
    QVERIFY(action);
    action->trigger();
    QCOMPARE(f.mat.frmBattle.speed, speed);
    QCOMPARE(saved, QList<BattleSpeed>{speed});
    f.menu.followState();
    QVERIFY(action->isChecked());
}

void TestGameMenu::recordingEntriesFollowTheRecorder() {
    MenuFixture f;
    QAction* record = f.entry(QStringLiteral("Record…"));
    QAction* replay = f.entry(QStringLiteral("Replay…"));
    QVERIFY(record && replay);
    QVERIFY(!record->isEnabled() && !replay->isEnabled());
    QStringList calls;
    f.recording.recordDuel = [&calls] { calls.append(QStringLiteral("record")); };
    f.recording.replayDuel = [&calls] { calls.append(QStringLiteral("replay")); };
    f.menu.followState();
    QVERIFY(record->isEnabled() && replay->isEnabled());
    record->trigger();
    replay->trigger();
    QCOMPARE(calls, (QStringList{QStringLiteral("record"), QStringLiteral("replay")}));
    // During a replay the same entry stops it.
    bool replaying = true;
    f.recording.isReplaying = [&replaying] { return replaying; };
    f.menu.followState();
    QCOMPARE(replay->text().remove(u'&'), QStringLiteral("Stop Replay"));
    replaying = false;
    f.menu.followState();
    QCOMPARE(replay->text().remove(u'&'), QStringLiteral("Replay…"));
}

// During a duel, "Replay…" and "New Game" ask first; the duel is left only on "Yes".
void TestGameMenu::leavingADuelIsAsked() {
    MenuFixture f;
    QStringList calls;
    f.recording.replayDuel = [&calls] { calls.append(QStringLiteral("replay")); };
    f.menu.onNewGame = [&calls] { calls.append(QStringLiteral("new")); };
    f.menu.followState();
    f.mat.PicEnterName->setEnabled(false);  // the duelist has named himself
    QStringList asked;
    auto answer = [&asked](QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [&asked, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            asked.append(box->text());
            box->button(button)->click();
        });
    };
    for (const QString& entry : {QStringLiteral("Replay…"), QStringLiteral("New Game")}) {
        answer(QMessageBox::No);
        f.entry(entry)->trigger();
        answer(QMessageBox::Yes);
        f.entry(entry)->trigger();
    }
    QCOMPARE(calls, (QStringList{QStringLiteral("replay"), QStringLiteral("new")}));
    QCOMPARE(asked.size(), 4);
    QVERIFY(asked[0].contains(QLatin1String("replay")));
}

void TestGameMenu::helpHoldsThePlayersSections_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    for (const char* heading :
         {"## How to play", "## The cards", "## The menu", "## Keys", "## Your files"})
        QTest::newRow(heading) << QString::fromLatin1(heading) << true;
    for (const char* card : {"Umbral_Pit", "The_Merry_Casket", "Twin-Fang_Strike", "Emberfall",
                             "Hand Purge", "Stormcall", "Azure Tonic"})
        QTest::newRow(card) << QString::fromLatin1(card) << true;
    QTest::newRow("this computer's statistics") << "`/data/statistics.json`" << true;
    QTest::newRow("this computer's settings") << "`/conf/Zarnok.conf`" << true;
    QTest::newRow("the player's own music") << "`/data/Music`" << true;
    for (const char* music : {"**>>** skips", "**| |** stops", "the slider under them"})
        QTest::newRow(music) << QString::fromLatin1(music) << true;
    QTest::newRow("which computer plays Twin-Fang_Strike")
        << "Classic all but Twin-Fang_Strike, Challenging all seven" << true;
    QTest::newRow("no place left to fill") << "{" << false;
    for (const char* inside : {"zarnok-duel", "QStandardPaths", "SQLite", "build/", "cmake"})
        QTest::newRow(inside) << QString::fromLatin1(inside) << false;
}

// The help is a text for players: how to play, the cards, the menu, the keys and their files.
void TestGameMenu::helpHoldsThePlayersSections() {
    QFETCH(QString, text);
    QFETCH(bool, shown);
    const QString help =
        help::helpMarkdown(help::builtInHelp(), QStringLiteral("/data/statistics.json"),
                           QStringLiteral("/conf/Zarnok.conf"));
    QCOMPARE(help.contains(text, Qt::CaseInsensitive), shown);
}

// Every entry of the menu, and every key of it, is explained in the help.
void TestGameMenu::helpNamesEveryMenuEntry() {
    MenuFixture f;
    const QString help = help::builtInHelp();
    const QString menu =
        help.section(QStringLiteral("## The menu"), 1).section(QStringLiteral("\n## "), 0, 0);
    const QString keys =
        help.section(QStringLiteral("## Keys"), 1).section(QStringLiteral("\n## "), 0, 0);
    QList<QAction*> entries = f.menu.menu().actions();
    for (int i = 0; i < entries.size(); ++i) {
        if (QMenu* sub = entries[i]->menu())
            entries.append(sub->actions());
    }
    for (const QAction* entry : entries) {
        if (entry->isSeparator())
            continue;
        const QString text = entry->text().remove(QLatin1Char('&'));
        QVERIFY2(menu.contains(text), qPrintable(text));
        const QString key = entry->shortcut().toString(QKeySequence::NativeText);
        QVERIFY2(key.isEmpty() || keys.contains(key), qPrintable(key));
    }
}

// While a duel is recorded the mat says so and the menu offers to stop; a replay says "Replay"
// and, when it ends, that the mat is the player's again.
void TestGameMenu::markShowsRecordingAndReplay() {
    MenuFixture f;
    bool recording = false, replaying = false;
    f.recording.isRecording = [&recording] { return recording; };
    f.recording.isReplaying = [&replaying] { return replaying; };
    f.recording.stopRecording = [&recording] { recording = false; };
    QAction* stop = f.entry(QStringLiteral("Stop Recording"));
    QVERIFY(stop);
    RecordingMarkItem* mark = nullptr;
    for (QGraphicsItem* item : f.window.scene().items()) {
        if (auto* found = dynamic_cast<RecordingMarkItem*>(item))
            mark = found;
    }
    QVERIFY(mark);
    f.menu.recordingChanged();
    QVERIFY(!mark->isVisible());
    QVERIFY(!stop->isEnabled());

    recording = true;
    f.menu.recordingChanged();
    QVERIFY(mark->isVisible());
    QVERIFY(mark->text().contains(QLatin1String("Recording")));
    QVERIFY(stop->isEnabled());
    stop->trigger();
    QVERIFY(!recording);

    replaying = true;
    f.menu.recordingChanged();
    QCOMPARE(mark->text(), QStringLiteral("Replay"));
    replaying = false;
    f.menu.replayEnded();
    QVERIFY(mark->isVisible());
    QVERIFY(mark->text().contains(QLatin1String("the mat is yours")));
    QVERIFY(!QRectF(MenuButtonItem::kTwips).intersects(mark->sceneBoundingRect()));
}

// Reset… asks first: a no keeps the statistics, a yes clears them and their file.
void TestGameMenu::statisticsResetAsksFirst() {
    MenuFixture f;
    f.statistics.record(QStringLiteral("Korin"), true, 1200);
    StatisticsWindow window(f.statistics, &f.window);
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString question;
        QTimer::singleShot(0, [&question, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            question = box->text();
            box->button(answer)->click();
        });
        window.askToReset();
        QVERIFY(!question.isEmpty());
        QCOMPARE(f.statistics.duelists().isEmpty(), answer == QMessageBox::Yes);
    }
    Statistics reread(f.statistics.file(), {});
    reread.load();
    QVERIFY(reread.duelists().isEmpty());
}

// The columns are as wide as their content, a long name whole; no file path is shown.
void TestGameMenu::statisticsColumnsFitTheirContent() {
    MenuFixture f;
    const QString longName = QStringLiteral("Maximilian Thunderbrook of the Western Marches");
    f.statistics.record(longName, true, 1200);
    StatisticsWindow window(f.statistics, &f.window);
    auto* table = window.findChild<QTableWidget*>();
    QVERIFY(table);
    const QFontMetrics metrics(table->font());
    QVERIFY(table->columnWidth(0) >= metrics.horizontalAdvance(longName));
    QVERIFY(table->columnWidth(1) < metrics.horizontalAdvance(longName) / 2);
    for (const QLabel* label : window.findChildren<QLabel*>())
        QVERIFY2(!label->text().contains(f.dir.path()), qPrintable(label->text()));
}

// The record stands under the picture, inside the frame, clear of the greeting, the result text,
// the pictures and the buttons.
void TestGameMenu::gameEndRecordLeavesTheDesignedTextsFree() {
    test::ViewFixture f;
    const GameEndForm& end = f.mat.frmGameEnd;
    const QRect record = rectOf(end.LabStatistics);
    QCOMPARE(end.LabStatistics->container(), end.Frame1);
    QVERIFY(QRect(QPoint(0, 0), rectOf(end.Frame1).size()).contains(record));
    for (const Control* designed :
         {end.LabMessage1, end.LabMessage2, end.imgWin, end.imgLose, end.CmdContinue, end.CmdQuit})
        QVERIFY2(!record.intersects(rectOf(designed)), qPrintable(designed->fullName()));
}

QTEST_MAIN(TestGameMenu)
#include "test_game_menu.moc"
