// SPDX-License-Identifier: GPL-3.0-or-later

// A duel played on screen: the real program, real mouse and keys through xdotool. The program
// tells where its controls stand (ZARNOK_REPORT) and writes the mat as JSON when it ends
// (ZARNOK_STATE_FILE); the test waits on those reports, never on the clock. The duel is
// recorded (--record), and the recording replayed headless must end on the same mat.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "window_close.h"

#include "duel_part.h"

namespace {

struct Seen {
    bool shown = false;
    QRect rect;
    QString what;  // picture, text or caption
    QString tooltip;
};

constexpr int kPatienceMs = 30000;

// The game under test: the build's, or the one ZARNOK_GAME names (an installed copy).
QString game() {
    return qEnvironmentVariable("ZARNOK_GAME", QStringLiteral(ZARNOK_GAME));
}

QString screenshotPath() {
    return qEnvironmentVariable("ZARNOK_SHOT", QStringLiteral(ZARNOK_SHOT));
}
constexpr int kVolume = 37;  // not the default, so it shows that the setting went in and out
const QString kLastName = QStringLiteral("Veteran");  // the name played with last time

}  // namespace

class TestPlay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void secondStartEndsSilently();
    void duelistIsNamedOnTheSetUpPanel();
    void dealFillsTheHand();
    void handMonsterIsDraggedOntoAMonsterSlot();
    void closingTheWindowKeepsTheMatAndTheSettings();
    void theRecordingReplaysToTheSameMat();
    void theRecordingPlaysBackInTheWindow();
    void theClosedDuelComesBack();
    void cleanupTestCase();

private:
    QProcessEnvironment environment() const;
    bool waitFor(const QString& name, const std::function<bool(const Seen&)>& holds);
    void readReports();
    void xdo(const QStringList& arguments);
    QPoint centreOf(const QString& name) const { return seen_.value(name).rect.center(); }
    void closeMatWindow();
    void startGame(const QStringList& arguments);
    QJsonObject playedMat() const;
    QString savedDuel() const {
        return home_.filePath(QStringLiteral("data/Zarnok Game/saved-duel.json"));
    }
    static void compareMats(const QJsonObject& replayed, const QJsonObject& played);

    QTemporaryDir home_;
    QProcess game_;
    QHash<QString, Seen> seen_;
    QSettings settingsFile() const {
        return {home_.filePath(QStringLiteral("config/Zarnok Game/Zarnok.conf")),
                QSettings::IniFormat};
    }

    QString database_;  // the build's card database, copied; empty for an installed game
    QString recording_;
    QString dragged_;  // the hand slot whose monster went onto the mat, and its card
    QString card_;
};

QProcessEnvironment TestPlay::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    // The build's game keeps its statistics here, never in the user's own data folder. An
    // installed game runs with a fresh home already, where the install test finds its copy.
    if (!database_.isEmpty())
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("ZARNOK_REPORT"), QStringLiteral("1"));
    env.insert(QStringLiteral("ZARNOK_STATE_FILE"), home_.filePath(QStringLiteral("state.json")));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

void TestPlay::initTestCase() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display (scripts/test provides one)");
    QVERIFY(home_.isValid());
    QDir(home_.path()).mkpath(QStringLiteral("run"));
    QFile::setPermissions(home_.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A copy of the build's card database of its own, so that tests that shuffle the one beside
    // the program meanwhile do not lock it. An installed game makes the player's copy itself.
    const QString beside = QFileInfo(game()).dir().filePath(QStringLiteral("KorinCards.zdb"));
    if (QFileInfo::exists(beside)) {
        database_ = home_.filePath(QStringLiteral("KorinCards.zdb"));
        QVERIFY(QFile::copy(beside, database_));
        settingsFile().setValue(QStringLiteral("Options/DataPath"), database_);
    }
    settingsFile().setValue(QStringLiteral("Options/Volume"), kVolume);
    settingsFile().setValue(QStringLiteral("Options/DuelistName"), kLastName);
    game_.setProcessEnvironment(environment());
    game_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    recording_ = home_.filePath(QStringLiteral("duel.zd"));
    startGame({QStringLiteral("--record"), recording_});
}

void TestPlay::startGame(const QStringList& arguments) {
    game_.start(game(), arguments);
    QVERIFY(game_.waitForStarted());
    // A replay opens the mat at once. Otherwise the splash is the program's only window until a
    // click sends it away.
    if (!arguments.contains(QStringLiteral("--replay")))
        xdo({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--pid"), QString::number(game_.processId()), QStringLiteral("--name"),
             QStringLiteral("^Zarnok$"), QStringLiteral("mousemove"), QStringLiteral("--window"),
             QStringLiteral("%1"), QStringLiteral("--sync"), QStringLiteral("100"),
             QStringLiteral("100"), QStringLiteral("click"), QStringLiteral("1")});
    QVERIFY(waitFor(QStringLiteral("Game_Mat"), [](const Seen& mat) { return mat.shown; }));
}

void TestPlay::readReports() {
    while (game_.canReadLine()) {
        const QStringList parts = QString::fromUtf8(game_.readLine()).trimmed().split(u'|');
        if (parts.size() < 5)
            continue;
        const QStringList r = parts[2].split(u',');
        seen_[parts[0]] = {
            parts[1] == u'1',
            QRect(r.value(0).toInt(), r.value(1).toInt(), r.value(2).toInt(), r.value(3).toInt()),
            parts[3], parts[4]};
    }
}

bool TestPlay::waitFor(const QString& name, const std::function<bool(const Seen&)>& holds) {
    readReports();
    while (!(seen_.contains(name) && holds(seen_.value(name)))) {
        if (game_.state() != QProcess::Running || !game_.waitForReadyRead(kPatienceMs)) {
            qWarning() << "no report of" << name << "as expected; last:" << seen_.value(name).what;
            return false;
        }
        readReports();
    }
    return true;
}

void TestPlay::xdo(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    QVERIFY2(tool.waitForFinished(kPatienceMs) && tool.exitCode() == 0,
             qPrintable(QString::fromUtf8(tool.readAllStandardError())));
}

void TestPlay::secondStartEndsSilently() {
    QProcess second;
    second.setProcessEnvironment(environment());
    second.start(game(), {});
    QVERIFY(second.waitForFinished(kPatienceMs));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(second.readAllStandardOutput().isEmpty());  // it never built a mat
}

void TestPlay::duelistIsNamedOnTheSetUpPanel() {
    const QString panel = QStringLiteral("PicEnterName");
    QVERIFY(waitFor(panel, [](const Seen&) { return true; }));
    const QRect designed = seen_.value(panel).rect;
    // The panel opens a little after the mat and grows to its designed size.
    QVERIFY(waitFor(panel, [&designed](const Seen& p) { return p.shown && p.rect == designed; }));
    // The panel offers the name played with last; the player types another.
    QVERIFY(waitFor(QStringLiteral("TxtDuelistName"),
                    [](const Seen& box) { return box.what == kLastName; }));
    const QPoint box = centreOf(QStringLiteral("TxtDuelistName"));
    xdo({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(box.x()),
         QString::number(box.y()), QStringLiteral("click"), QStringLiteral("1")});
    xdo({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("type"),
         QStringLiteral("Tester")});
    QVERIFY(waitFor(QStringLiteral("TxtDuelistName"), [](const Seen&) { return true; }));
    xdo({QStringLiteral("key"), QStringLiteral("Return")});
    QVERIFY(waitFor(panel, [](const Seen& p) { return !p.shown; }));
}

void TestPlay::dealFillsTheHand() {
    const QPoint deal = centreOf(QStringLiteral("P1CmdDeal"));
    xdo({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(deal.x()),
         QString::number(deal.y()), QStringLiteral("click"), QStringLiteral("1")});
    QVERIFY(waitFor(QStringLiteral("P1CmdDeal"),
                    [](const Seen& b) { return b.what == QLatin1String("Your Turn"); }));
    QVERIFY(waitFor(QStringLiteral("P1PicCard 4"),
                    [](const Seen& s) { return s.what.startsWith(QLatin1String("card:")); }));
}

void TestPlay::handMonsterIsDraggedOntoAMonsterSlot() {
    readReports();
    for (int i = 0; i < 5 && dragged_.isEmpty(); ++i) {
        const QString slot = QStringLiteral("P1PicCard %1").arg(i);
        if (seen_.value(slot).tooltip.contains(QLatin1String("  ATK:")))
            dragged_ = slot;
    }
    if (dragged_.isEmpty())
        QSKIP("the hand dealt holds no monster");
    card_ = seen_.value(dragged_).what;
    const QPoint from = centreOf(dragged_);
    const QPoint to = centreOf(QStringLiteral("P1PicMonsterZone 0"));
    QStringList moves = {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                         QString::number(from.x()),   QString::number(from.y()),
                         QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int step = 1; step <= 8; ++step) {
        const QPoint at = from + (to - from) * step / 8;
        moves << QStringLiteral("mousemove") << QStringLiteral("--sync") << QString::number(at.x())
              << QString::number(at.y());
    }
    moves << QStringLiteral("mouseup") << QStringLiteral("1");
    xdo(moves);
    QVERIFY(waitFor(QStringLiteral("P1PicMonsterZone 0"),
                    [this](const Seen& s) { return s.what == card_; }));
    QVERIFY(waitFor(dragged_, [](const Seen& s) { return s.what == QLatin1String("none"); }));
    QVERIFY(waitFor(QStringLiteral("P1CmdAttack 0"), [](const Seen& b) { return b.shown; }));
}

void TestPlay::closeMatWindow() {
    QVERIFY(requestMatClose(game_.processId(), kPatienceMs));
}

void TestPlay::closingTheWindowKeepsTheMatAndTheSettings() {
    // Ctrl+3 is "Instant battles" in the menu: the setting is written at once, so the closed
    // game has it (below).
    xdo({QStringLiteral("key"), QStringLiteral("ctrl+3")});
    QProcess shot;
    shot.start(QStringLiteral("import"),
               {QStringLiteral("-window"), QStringLiteral("root"), screenshotPath()});
    QVERIFY(shot.waitForFinished(kPatienceMs));
    qInfo() << "screenshot:" << screenshotPath();
    closeMatWindow();
    QVERIFY(game_.waitForFinished(kPatienceMs));
    QCOMPARE(game_.exitCode(), 0);

    QFile stateFile(home_.filePath(QStringLiteral("state.json")));
    QVERIFY(stateFile.open(QIODevice::ReadOnly));
    const QJsonObject state = QJsonDocument::fromJson(stateFile.readAll()).object();
    const QJsonObject controls = state.value(QStringLiteral("controls")).toObject();
    auto property = [&controls](const QString& control, const QString& name) {
        return controls.value(control).toObject().value(name).toString();
    };
    QCOMPARE(property(QStringLiteral("LabP1Name"), QStringLiteral("caption")),
             QStringLiteral("Tester:"));
    QCOMPARE(property(QStringLiteral("P1CmdDeal"), QStringLiteral("caption")),
             QStringLiteral("Your Turn"));
    if (!dragged_.isEmpty()) {
        QCOMPARE(property(QStringLiteral("P1PicMonsterZone 0"), QStringLiteral("picture")), card_);
        QCOMPARE(property(dragged_, QStringLiteral("picture")), QStringLiteral("none"));
        QCOMPARE(property(QStringLiteral("P1CmdAttack 0"), QStringLiteral("visible")),
                 QStringLiteral("true"));
        QVERIFY(property(QStringLiteral("P1PicMonsterZone 0"), QStringLiteral("tooltip"))
                    .contains(QLatin1String("  ATK:")));
    }
    QSettings settings(home_.filePath(QStringLiteral("config/Zarnok Game/Zarnok.conf")),
                       QSettings::IniFormat);
    // The database chosen at start stays; a game that found its own keeps "NotSet", so that the
    // next start looks for the default (and its copy) again.
    QCOMPARE(settings.value(QStringLiteral("Options/DataPath")).toString(),
             database_.isEmpty() ? QStringLiteral("NotSet") : database_);
    QCOMPARE(settings.value(QStringLiteral("Options/Volume")).toInt(), kVolume);
    QCOMPARE(settings.value(QStringLiteral("Options/BattleSpeed")).toString(),
             QStringLiteral("instant"));
    QCOMPARE(settings.value(QStringLiteral("Options/DuelistName")).toString(),
             QStringLiteral("Tester"));
}

// The mat as the program left it, and as the driver shows it after replaying the recording.
QJsonObject TestPlay::playedMat() const {
    QFile stateFile(home_.filePath(QStringLiteral("state.json")));
    if (!stateFile.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(stateFile.readAll()).object();
}

// Names the first difference, should there be one.
void TestPlay::compareMats(const QJsonObject& replayed, const QJsonObject& played) {
    auto json = [](const QJsonValue& value) {
        return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    };
    for (const QString& part : played.keys()) {
        const QJsonObject want = played.value(part).toObject();
        const QJsonObject got = replayed.value(part).toObject();
        for (const QString& key : want.keys()) {
            QVERIFY2(want.value(key) == got.value(key),
                     qPrintable(QStringLiteral("%1 %2: played %3, replayed %4")
                                    .arg(part, key, json(want.value(key)), json(got.value(key)))));
        }
    }
    QCOMPARE(replayed, played);
}

void TestPlay::theRecordingReplaysToTheSameMat() {
    if (database_.isEmpty())
        QSKIP("an installed game's recording is replayed headless by the build's own run");
    const QJsonObject played = playedMat();
    QVERIFY(!played.isEmpty());
    QProcess driver;
    driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    driver.start(QStringLiteral(ZARNOK_DUEL),
                 {QStringLiteral("--appdir"), QFileInfo(QStringLiteral(ZARNOK_GAME)).path(),
                  QStringLiteral("--db"), database_, recording_});
    QVERIFY(driver.waitForFinished(kPatienceMs));
    const QList<QByteArray> lines = driver.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(driver.exitCode(), 0);
    compareMats(QJsonDocument::fromJson(lines.last()).object(), played);
}

// The recording played back in the window, with no hand on the mouse: closed once the drag is
// over, the mat is the one the player left.
void TestPlay::theRecordingPlaysBackInTheWindow() {
    if (dragged_.isEmpty())
        QSKIP("the hand dealt holds no monster");
    const QJsonObject played = playedMat();
    QVERIFY(!played.isEmpty());
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("ZARNOK_STATE_FILE"),
               home_.filePath(QStringLiteral("replayed.json")));
    game_.setProcessEnvironment(env);
    seen_.clear();
    // A replay is watched only: the settings stay as they are, the saved duel waits.
    settingsFile().setValue(QStringLiteral("Options/Volume"), kVolume + 1);
    startGame({QStringLiteral("--replay"), recording_});
    QVERIFY(waitFor(QStringLiteral("P1PicMonsterZone 0"),
                    [this](const Seen& s) { return s.what == card_; }));
    // The end of the drag clears the description of the emptied hand slot.
    QVERIFY(waitFor(dragged_, [](const Seen& s) { return s.tooltip.isEmpty(); }));
    // Music with no sound card stops once every song has failed, in its own time: not an input.
    const QString music = played.value(QStringLiteral("controls"))
                              .toObject()
                              .value(QStringLiteral("CmdMusicPlay"))
                              .toObject()
                              .value(QStringLiteral("caption"))
                              .toString();
    QVERIFY(waitFor(QStringLiteral("CmdMusicPlay"),
                    [&music](const Seen& s) { return s.what == music; }));
    closeMatWindow();
    QVERIFY(game_.waitForFinished(kPatienceMs));
    QFile stateFile(home_.filePath(QStringLiteral("replayed.json")));
    QVERIFY(stateFile.open(QIODevice::ReadOnly));
    compareMats(QJsonDocument::fromJson(stateFile.readAll()).object(), played);
    QCOMPARE(settingsFile().value(QStringLiteral("Options/Volume")).toInt(), kVolume + 1);
    settingsFile().setValue(QStringLiteral("Options/Volume"), kVolume);
    // The installed game keeps its duel in the home the install test gives it.
    QVERIFY(database_.isEmpty() || QFileInfo::exists(savedDuel()));
}

// The next start brings the closed duel back after the splash, as the player left it.
void TestPlay::theClosedDuelComesBack() {
    if (database_.isEmpty())
        QSKIP("an installed game keeps its duel in the home the install test gives it");
    const QJsonObject played = playedMat();
    QVERIFY(QFileInfo::exists(savedDuel()));
    game_.setProcessEnvironment(environment());
    seen_.clear();
    startGame({});
    if (!dragged_.isEmpty()) {
        QVERIFY(waitFor(QStringLiteral("P1PicMonsterZone 0"),
                        [this](const Seen& s) { return s.what == card_; }));
    }
    QVERIFY(waitFor(QStringLiteral("P1CmdDeal"),
                    [](const Seen& s) { return s.what == QLatin1String("Your Turn"); }));
    closeMatWindow();
    QVERIFY(game_.waitForFinished(kPatienceMs));
    // The file went once the duel was back (a moment after the mat shows it), and the close
    // kept the duel again; nothing was refused.
    QVERIFY(QFileInfo::exists(savedDuel()));
    QVERIFY(!QFileInfo::exists(QFileInfo(savedDuel()).path() +
                               QStringLiteral("/saved-duel.corrupt.json")));
    compareMats(zarnok::test::duelPart(playedMat()), zarnok::test::duelPart(played));
}

void TestPlay::cleanupTestCase() {
    if (game_.state() != QProcess::NotRunning) {
        game_.kill();
        game_.waitForFinished(kPatienceMs);
    }
}

QTEST_GUILESS_MAIN(TestPlay)
#include "test_play.moc"
