// SPDX-License-Identifier: GPL-3.0-or-later

// A close at any moment comes back whole. Each duel is played once without a close, noting the
// moments where the game's time moves on during each input (a timer's tick, a pause's end).
// Then, for every such moment, the same duel is closed and started again right there, and plays
// on with the same inputs: the duel that came back is the one from before the input (which is
// then given again) or the one of that moment (which then lives out the rest of the input's
// time), the invariants hold throughout, and the duel ends as the one never closed.
#include <QTemporaryDir>
#include <QtTest>
#include <set>

#include "duel/saved_duel.h"
#include "kept_duel_game.h"

using namespace zarnok;
using namespace zarnok::test;

namespace {

// An input of the duel, the duel as it stood before it, and when the input's time moved on.
struct Step {
    QString line;
    QJsonObject before;
    bool underway = false;  // a duel is kept at a close (its duelist named)
    qint64 startMs = 0, endMs = 0;
    std::set<qint64> moments;  // from the input's start
};

std::vector<Step> playedThrough(const QStringList& lines, QJsonObject* end) {
    Game game{QString()};
    std::vector<Step> steps;
    VirtualScheduler& clock = game.driver().scheduler();
    clock.setMomentWatcher([&] {
        if (!steps.empty())
            steps.back().moments.insert(clock.elapsedMs() - steps.back().startMs);
    });
    game.driver().start();
    for (const QString& line : lines) {
        steps.push_back({line, game.duel(), isDuelUnderway(game.mat()), clock.elapsedMs(), 0, {}});
        game.play({line});
        steps.back().endMs = clock.elapsedMs();
    }
    *end = game.duel();
    clock.setMomentWatcher(nullptr);
    return steps;
}

QStringList linesOf(const std::vector<Step>& steps, size_t from, size_t to) {
    QStringList lines;
    for (size_t i = from; i < to; ++i)
        lines.append(steps[i].line);
    return lines;
}

// The invariants hold and the game came back to waiting for input.
void playChecked(Game& game, const QStringList& lines) {
    for (const QString& line : lines) {
        game.play({line});
        QVERIFY2(!game.driver().stuck(), qPrintable(line));
        const auto broken = game.driver().invariants().check();
        QVERIFY2(!broken,
                 qPrintable(line + QStringLiteral(": ") + (broken ? broken->detail : QString())));
    }
}

// Closes the duel at `moment` of input `at` and plays it on to its end.
void closeAt(const std::vector<Step>& steps, size_t at, qint64 moment, const QJsonObject& end) {
    const QString where = QStringLiteral("closed %1 ms into \"%2\" after: %3")
                              .arg(moment)
                              .arg(steps[at].line, linesOf(steps, 0, at).join(QLatin1String("; ")));
    QTemporaryDir home;
    Game game(home.filePath(QStringLiteral("saved-duel.json")));
    game.play(linesOf(steps, 0, at));
    playChecked(
        game, {QStringLiteral("after %1 restart").arg(moment / 1000.0, 0, 'f', 3), steps[at].line});
    QVERIFY2(!QTest::currentTestFailed(), qPrintable(where));
    QVERIFY2(game.driver().restarts() == 1, qPrintable(where));
    if (game.duel() == steps[at].before) {
        playChecked(game, linesOf(steps, at, steps.size()));
    } else {
        const qint64 rest = steps[at].endMs - steps[at].startMs - moment;
        playChecked(game, QStringList{QStringLiteral("wait %1").arg(rest / 1000.0, 0, 'f', 3)} +
                              linesOf(steps, at + 1, steps.size()));
    }
    QVERIFY2(!QTest::currentTestFailed(), qPrintable(where));
    if (game.duel() != end) {
        compareDuels(game.duel(), end);
        QFAIL(qPrintable(where));
    }
}

QStringList atSpeed(const QString& speed, QStringList lines) {
    lines.insert(1, QStringLiteral("speed ") + speed);
    return lines;
}

// Twin-Fang_Strike's selection: two own monsters, then one of the computer's, then a new hand.
const QStringList kTwinFang = {
    QStringLiteral("wait 3"),
    QStringLiteral("click Command1"),
    QStringLiteral(
        "stack P1 Twin-Fang_Strike; Guard; Squire; Pebble; Stormcall; Emberfall; Mote 1; "
        "Mote 2"),
    QStringLiteral("stack P2 Bait; Mote 5; Mote 6; Mote 7; Mote 8"),
    QStringLiteral("click P1CmdDeal"),
    QStringLiteral("drag P1PicCard 0 P1PicMagicZone 0"),
    QStringLiteral("drag P1PicCard 1 P1PicMonsterZone 0"),
    QStringLiteral("drag P1PicCard 2 P1PicMonsterZone 1"),
    QStringLiteral("drag P1PicCard 3 P1PicMonsterZone 2"),
    QStringLiteral("click P1CmdDeal"),
    QStringLiteral("rclick P1PicMagicZone 0 0"),
    QStringLiteral("click P1CmdInitiate 0"),
    QStringLiteral("drag P1PicMonsterZone 2 P1PicGraveyard"),
    QStringLiteral("drag P1PicMonsterZone 1 P1PicGraveyard"),
    QStringLiteral("drag P2PicMonsterZone 0 P2PicGraveyard"),
    QStringLiteral("wait 0.05"),
    QStringLiteral("drag P1PicCard 1 P1PicMonsterZone 1"),
    QStringLiteral("click P1CmdDeal"),
    QStringLiteral("wait 5")};

}  // namespace

class TestCloseAnywhere : public QObject {
    Q_OBJECT
private slots:
    void closeAtEveryMoment_data();
    void closeAtEveryMoment();
};

void TestCloseAnywhere::closeAtEveryMoment_data() {
    QTest::addColumn<QStringList>("lines");
    const QStringList casket = kGameOver + kPlayOn;
    QTest::newRow("casket, battles, game end, computer's turns") << casket;
    QTest::newRow("the same at fast speed") << atSpeed(QStringLiteral("fast"), casket);
    QTest::newRow("the same at instant speed") << atSpeed(QStringLiteral("instant"), casket);
    QTest::newRow("Twin-Fang_Strike") << kTwinFang;
}

void TestCloseAnywhere::closeAtEveryMoment() {
    QFETCH(QStringList, lines);
    QJsonObject end;
    const std::vector<Step> steps = playedThrough(lines, &end);
    int closes = 0;
    for (size_t at = 0; at < steps.size(); ++at) {
        if (!steps[at].underway)
            continue;
        for (const qint64 moment : steps[at].moments) {
            closeAt(steps, at, moment, end);
            if (QTest::currentTestFailed())
                return;
            ++closes;
        }
    }
    qInfo("closed and started again at %d moments", closes);
}

QTEST_GUILESS_MAIN(TestCloseAnywhere)
#include "tst_close_anywhere.moc"
