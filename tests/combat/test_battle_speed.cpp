// SPDX-License-Identifier: GPL-3.0-or-later

// The battle speeds show battles differently but fight them alike: the duels of combat
// scenarios, played at normal, fast and instant speed, leave the same mat and the same log.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "driver.h"
#include "duel/mat_fields.h"
#include "scenario_options.h"

using namespace zarnok;

namespace {

// Holds what one run of a scenario leaves behind, so the three speeds can be compared field by
// field.
struct Played {
    QJsonObject state;  // the mat without the battle window, which only shows battles
    // Game time the scheduler counted for the whole run; the test expects it to shrink strictly
    // from normal to fast to instant.
    qint64 elapsedMs = 0;
    // Messages the dialogs showed during the run; only the normal run is required to show none.
    int messages = 0;
};

// The scenario's inputs without its checks: an `after` fires at a time that depends on the speed,
// so a delayed input would land in another moment of the duel.
QString scriptOf(const QString& scenario) {
    // Scripts live under the build-time ZARNOK_SCENARIOS folder with a .zd extension, so
    // "combat/tie" names the tie script in that folder.
    return QStringLiteral(ZARNOK_SCENARIOS "/") + scenario + QStringLiteral(".zd");
}

// Returns an empty list when the script cannot be opened, which the test turns into a failure
// naming the scenario.
QStringList inputsOf(const QString& scenario) {
    QFile file(scriptOf(scenario));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList inputs;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        static const QStringList kChecks{QStringLiteral("after "), QStringLiteral("expect "),
                                         QStringLiteral("get "), QStringLiteral("log"),
                                         QStringLiteral("#")};
        // Matching is by prefix on the untrimmed line, and blank or blank-only lines are dropped
        // too, so only the inputs are replayed.
        const bool check = std::any_of(kChecks.begin(), kChecks.end(),
                                       [&line](const QString& c) { return line.startsWith(c); });
        if (!check && !line.trimmed().isEmpty())
            inputs.append(line);
    }
    return inputs;
}

// Runs one scenario on a fresh Driver; the speed command goes first so every battle of the inputs
// is fought at that speed.
Played play(const QString& scenario, const QStringList& inputs, const QString& speed) {
    QString output;
    QTextStream out(&output);
    Driver driver(scenarioOptions(scriptOf(scenario), QStringLiteral(ZARNOK_APPDIR "/"),
                                  QStringLiteral(ZARNOK_FIXTURES)),
                  out);
    // Each executed line gets the next number: the speed command takes 1 and the inputs take 2
    // onward.
    int number = 0;
    driver.execute(QStringLiteral("speed ") + speed, ++number);
    for (const QString& line : inputs)
        driver.execute(line, ++number);
    // The mat's state is read once all inputs have run; the battle window's entries are then
    // removed from both parts because its timers and labels differ with the speed while the duel
    // itself does not.
    QJsonObject state = matState(driver.mat());
    for (const QString& part : {QStringLiteral("controls"), QStringLiteral("fields")}) {
        // toObject gives a copy, so the pruned entries have to be inserted back under the same
        // part.
        QJsonObject entries = state.value(part).toObject();
        // keys() is a list taken before the loop, so removing entries during it does not disturb
        // the iteration.
        for (const QString& name : entries.keys()) {
            if (name.startsWith(QLatin1String("frmBattle")))
                entries.remove(name);
        }
        state.insert(part, entries);
    }
    return {state, driver.scheduler().elapsedMs(), driver.dialogs().messagesShown()};
}

// Lists every leaf where the two objects differ, one line each, descending into keys whose values
// are objects on both sides; for a = {x:{y:1}} and b = {x:{y:2}} it returns "x.y:
// {"normal":1,"other":2}".
QString differences(const QJsonObject& a, const QJsonObject& b, const QString& path = {}) {
    QString found;
    // Keys of both sides, so a key that only one side has is still reported.
    QStringList keys = a.keys() + b.keys();
    keys.removeDuplicates();
    for (const QString& key : keys) {
        // Equal values, objects included, are skipped whole, so only the differing branches are
        // walked.
        if (a.value(key) == b.value(key))
            continue;
        if (a.value(key).isObject() && b.value(key).isObject())
            found += differences(a.value(key).toObject(), b.value(key).toObject(),
                                 path + key + QLatin1Char('.'));
        else
            found += path + key + QStringLiteral(": ") +
                     QString::fromUtf8(
                         QJsonDocument(QJsonObject{{QStringLiteral("normal"), a.value(key)},
                                                   {QStringLiteral("other"), b.value(key)}})
                             .toJson(QJsonDocument::Compact)) +
                     QLatin1Char('\n');
    }
    return found;
}

}  // namespace

class TestBattleSpeed : public QObject {
    Q_OBJECT

private slots:
    void sameDuelAtEverySpeed_data();
    void sameDuelAtEverySpeed();
};

// Each row names a script path relative to the scenario folder.
void TestBattleSpeed::sameDuelAtEverySpeed_data() {
    QTest::addColumn<QString>("scenario");
    QTest::newRow("the human's attacks") << "combat/human_attacks";
    QTest::newRow("a defender shown and turned back") << "combat/defence_mode";
    QTest::newRow("a tie") << "combat/tie";
    QTest::newRow("the last stand ends the game") << "combat/last_stand";
}

void TestBattleSpeed::sameDuelAtEverySpeed() {
    QFETCH(QString, scenario);
    const QStringList inputs = inputsOf(scenario);
    // An empty list means the script is missing or holds only checks, and three runs would then
    // compare empty duels.
    QVERIFY2(!inputs.isEmpty(), qPrintable(scenario));
    const Played normal = play(scenario, inputs, QStringLiteral("normal"));
    const Played fast = play(scenario, inputs, QStringLiteral("fast"));
    const Played instant = play(scenario, inputs, QStringLiteral("instant"));
    // Only the normal run's messages are counted.
    QCOMPARE(normal.messages, 0);
    // On a mismatch the failure message lists each differing path with the normal and the other
    // value.
    QVERIFY2(normal.state == fast.state, qPrintable(differences(normal.state, fast.state)));
    QVERIFY2(normal.state == instant.state, qPrintable(differences(normal.state, instant.state)));
    // Each speed shows the same battles in less of the game's time.
    QVERIFY2(normal.elapsedMs > fast.elapsedMs && fast.elapsedMs > instant.elapsedMs,
             qPrintable(QStringLiteral("%1 %2 %3 ms")
                            .arg(normal.elapsedMs)
                            .arg(fast.elapsedMs)
                            .arg(instant.elapsedMs)));
}

QTEST_MAIN(TestBattleSpeed)
#include "test_battle_speed.moc"
