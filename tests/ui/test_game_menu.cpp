// SPDX-License-Identifier: GPL-3.0-or-later

// The program's menu around the duel: where its button stands, what its entries change, the help
// it shows, and where the game-end dialog puts the duelist's record.
#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "duel/statistics.h"
#include "ui/game_menu.h"
#include "ui/help_text.h"
#include "ui/mat_window.h"
#include "ui/menu_button_item.h"
#include "ui/recording_hooks.h"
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
    void speedEntriesSetTheMat_data();
    void speedEntriesSetTheMat();
    void recordingEntriesFollowTheRecorder();
    void helpHoldsThePlayersSections_data();
    void helpHoldsThePlayersSections();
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
}

void TestGameMenu::helpHoldsThePlayersSections_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    for (const QString& heading : help::sections())
        QTest::newRow(qPrintable(heading)) << QStringLiteral("## ") + heading << true;
    for (const char* card : {"Umbral_Pit", "The_Merry_Casket", "Twin-Fang_Strike", "Emberfall",
                             "Hand Purge", "Stormcall", "Azure Tonic"})
        QTest::newRow(card) << QString::fromLatin1(card) << true;
    QTest::newRow("this computer's statistics") << "`/data/statistics.json`" << true;
    QTest::newRow("this computer's settings") << "`/conf/Zarnok.conf`" << true;
    QTest::newRow("not the driver's commands") << "zarnok-duel" << false;
}

// The help is the README's player sections, so the two never drift apart.
void TestGameMenu::helpHoldsThePlayersSections() {
    QFETCH(QString, text);
    QFETCH(bool, shown);
    const QString help =
        help::helpMarkdown(help::builtInReadme(), QStringLiteral("/data/statistics.json"),
                           QStringLiteral("/conf/Zarnok.conf"));
    QCOMPARE(help.contains(text), shown);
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
