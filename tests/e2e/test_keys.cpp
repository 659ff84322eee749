// SPDX-License-Identifier: GPL-3.0-or-later

// A whole duel against the computer, played on screen with the keys alone: xdotool presses
// keys and never moves or clicks the mouse. The program reports its controls and the keyboard's
// frame (ZARNOK_REPORT); the test waits on those reports, never on the clock, and reads the mat
// the program writes as it quits (ZARNOK_STATE_FILE).
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "window_close.h"

namespace {

constexpr int kPatienceMs = 30000;
constexpr int kMostTurns = 80;

struct Seen {
    bool shown = false;
    QString what;  // picture or caption
    QString tooltip;
    bool reachable = false;
    int reports = 0;
};

// The keyboard's rows, as the program's frame moves over them.
int rowOf(const QString& control) {
    if (control.startsWith(QLatin1String("P2Pic")))
        return 0;
    if (control.startsWith(QLatin1String("P1PicMonsterZone")) ||
        control.startsWith(QLatin1String("P1PicGraveyard")))
        return 1;
    if (control.startsWith(QLatin1String("P1PicMagicZone")))
        return 2;
    if (control.startsWith(QLatin1String("P1PicCard")))
        return 3;
    return 4;
}

QString slot(const char* row, int i) {
    return QStringLiteral("%1 %2").arg(QLatin1String(row)).arg(i);
}

}  // namespace

class TestKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theDuelIsPlayedToItsEnd();
    void closingLeavesTheEndedGameInTheStateFile();
    void cleanupTestCase();

private:
    void read();
    bool waitUntil(const std::function<bool()>& holds, const char* what);
    // Helpers that fail return false, for the test to stop at its own QVERIFY.
    bool press(const QString& key);
    bool focusWindow(const QString& title);
    bool focusOn(const QString& control);
    const Seen seen(const QString& name) const { return seen_.value(name); }
    bool usable(const QString& name) const { return seen(name).shown && seen(name).reachable; }
    bool gameOver() const { return seen(QStringLiteral("frmGameEnd")).shown; }
    bool placeMonsters();
    bool attack();
    bool endTurn();

    QTemporaryDir home_;
    QProcess game_;
    QHash<QString, Seen> seen_;
    QString focus_, carried_;
};

void TestKeys::initTestCase() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display (scripts/test provides one)");
    QVERIFY(home_.isValid());  // its owner's alone, as a runtime folder must be
    const QString cards = home_.filePath(QStringLiteral("quick_duel.zdb"));
    QVERIFY(QFile::copy(QStringLiteral(ZARNOK_CARDS), cards));
    QSettings settings(home_.filePath(QStringLiteral("config/Zarnok Game/Zarnok.conf")),
                       QSettings::IniFormat);
    settings.setValue(QStringLiteral("Options/DataPath"), cards);
    settings.setValue(QStringLiteral("Options/BattleSpeed"), QStringLiteral("instant"));
    settings.sync();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("ZARNOK_STATE_FILE"), home_.filePath(QStringLiteral("state.json")));
    env.insert(QStringLiteral("ZARNOK_REPORT"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
    for (const char* folder : {"CONFIG", "DATA"}) {
        env.insert(QStringLiteral("XDG_%1_HOME").arg(QLatin1String(folder)),
                   home_.filePath(QString::fromLatin1(folder).toLower()));
    }
    game_.setProcessEnvironment(env);
    game_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game_.start(QStringLiteral(ZARNOK_GAME), {});
    QVERIFY(game_.waitForStarted());
    // Any key sends the splash away; the splash takes the keyboard as it shows.
    QProcess tool;
    tool.start(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                QStringLiteral("--pid"), QString::number(game_.processId()),
                QStringLiteral("--name"), QStringLiteral("^Zarnok$")});
    QVERIFY(tool.waitForFinished(kPatienceMs) && tool.exitCode() == 0);
    tool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")});
    QVERIFY(tool.waitForFinished(kPatienceMs) && tool.exitCode() == 0);
    QVERIFY(waitUntil([this] { return seen(QStringLiteral("Game_Mat")).shown; }, "the mat"));
    QVERIFY(focusWindow(QStringLiteral("Zarnok!")));
}

// With no window manager, the test gives a window that opens the keyboard, as one would.
bool TestKeys::focusWindow(const QString& title) {
    QProcess tool;
    tool.start(
        QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
         QStringLiteral("--pid"), QString::number(game_.processId()), QStringLiteral("--name"),
         title, QStringLiteral("windowfocus"), QStringLiteral("--sync")});
    return tool.waitForFinished(kPatienceMs) && tool.exitCode() == 0;
}

void TestKeys::read() {
    while (game_.canReadLine()) {
        const QStringList parts = QString::fromUtf8(game_.readLine()).trimmed().split(u'|');
        if (parts.size() < 6)
            continue;
        if (parts[0] == QLatin1String("KeyFocus")) {
            focus_ = parts[3];
            carried_ = parts[4];
            continue;
        }
        Seen& s = seen_[parts[0]];
        s = {parts[1] == u'1', parts[3], parts[4], parts[5] == u'1', s.reports + 1};
    }
}

bool TestKeys::waitUntil(const std::function<bool()>& holds, const char* what) {
    read();
    while (!holds()) {
        if (game_.state() != QProcess::Running || !game_.waitForReadyRead(kPatienceMs)) {
            qWarning() << "waited in vain for" << what << "; the frame on" << focus_;
            return false;
        }
        read();
    }
    return true;
}

bool TestKeys::press(const QString& key) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
    return tool.waitForFinished(kPatienceMs) && tool.exitCode() == 0;
}

// Tab to the control's row, then its number.
bool TestKeys::focusOn(const QString& control) {
    for (int tabs = 0; rowOf(focus_) != rowOf(control); ++tabs) {
        const QString before = focus_;
        if (!press(QStringLiteral("Tab")) || tabs > 5 ||
            !waitUntil([&] { return focus_ != before; }, "the frame to move"))
            return false;
    }
    if (focus_ == control)
        return true;
    return press(QString::number(control.section(u' ', 1).toInt() + 1)) &&
           waitUntil([&] { return focus_ == control; }, "the frame on its slot");
}

// Every monster of the hand onto a free slot: Enter picks it up, the frame jumps to a slot that
// takes it, Enter puts it down there.
bool TestKeys::placeMonsters() {
    for (int i = 0; i < 5 && !gameOver(); ++i) {
        const QString card = slot("P1PicCard", i);
        bool room = false;
        for (int k = 0; k < 5; ++k)
            room = room || seen(slot("P1PicMonsterZone", k)).what == QLatin1String("empty-monster");
        if (!room || !usable(card) || !seen(card).tooltip.contains(QLatin1String("  ATK:")))
            continue;
        if (!focusOn(card))
            return false;
        if (!press(QStringLiteral("Return")) ||
            !waitUntil([&] { return carried_ == card; }, "the card picked up"))
            return false;
        if (!press(QStringLiteral("Return")) ||
            !waitUntil([&] { return carried_.isEmpty(); }, "the card put down"))
            return false;
    }
    return true;
}

// Each monster that may attack picks a target with Enter on it, then attacks with Enter.
bool TestKeys::attack() {
    for (int j = 0; j < 5 && !gameOver(); ++j) {
        const QString button = slot("P1CmdAttack", j);
        int target = -1;
        for (int k = 0; k < 5 && target < 0; ++k)
            target = usable(slot("P2OptAttack", k)) ? k : -1;
        if (target < 0 || !usable(button))
            continue;
        if (!focusOn(slot("P2PicMonsterZone", target)) || !press(QStringLiteral("Return")))
            return false;
        if (!focusOn(slot("P1PicMonsterZone", j)) || !press(QStringLiteral("Return")))
            return false;
        // The battle is over when the button is spent and the mat takes input again, or the
        // game has ended.
        if (!waitUntil(
                [&] {
                    return gameOver() ||
                           (!usable(button) && seen(QStringLiteral("Game_Mat")).reachable);
                },
                "the battle"))
            return false;
    }
    return true;
}

bool TestKeys::endTurn() {
    const int before = seen(QStringLiteral("P1CmdDeal")).reports;
    return press(QStringLiteral("t")) &&
           waitUntil(
               [&] {
                   const Seen deal = seen(QStringLiteral("P1CmdDeal"));
                   return gameOver() ||
                          (deal.reports > before && deal.what == QLatin1String("Your Turn") &&
                           seen(QStringLiteral("Game_Mat")).reachable);
               },
               "the computer's turn");
}

void TestKeys::theDuelIsPlayedToItsEnd() {
    // The set-up panel grows, then its name box has the keys.
    QVERIFY(waitUntil([this] { return usable(QStringLiteral("TxtDuelistName")); }, "the panel"));
    QVERIFY(waitUntil([this] { return seen(QStringLiteral("PicEnterName")).reports > 3; },
                      "the panel grown"));
    QVERIFY(press(QStringLiteral("K")));
    QVERIFY(press(QStringLiteral("Return")));
    QVERIFY(waitUntil([this] { return !seen(QStringLiteral("PicEnterName")).shown; },
                      "the panel closed"));
    QVERIFY(endTurn());  // the first press deals
    for (int turn = 0; turn < kMostTurns && !gameOver(); ++turn) {
        QVERIFY(placeMonsters());
        QVERIFY(attack());
        if (!gameOver())
            QVERIFY(endTurn());
    }
    QVERIFY2(gameOver(), "the duel did not end");
}

// The game has ended: the player closes the window (what a window manager does on Alt+F4).
void TestKeys::closingLeavesTheEndedGameInTheStateFile() {
    QVERIFY(requestMatClose(game_.processId(), kPatienceMs));
    QVERIFY(game_.waitForFinished(kPatienceMs));
    QCOMPARE(game_.exitCode(), 0);
    QFile stateFile(home_.filePath(QStringLiteral("state.json")));
    QVERIFY(stateFile.open(QIODevice::ReadOnly));
    const QJsonObject controls = QJsonDocument::fromJson(stateFile.readAll())
                                     .object()
                                     .value(QStringLiteral("controls"))
                                     .toObject();
    const auto property = [&controls](const QString& control, const QString& name) {
        return controls.value(control).toObject().value(name).toString();
    };
    QCOMPARE(property(QStringLiteral("frmGameEnd"), QStringLiteral("visible")),
             QStringLiteral("true"));
    const qint64 human =
        property(QStringLiteral("P1LabLifePts"), QStringLiteral("caption")).toLongLong();
    const qint64 computer =
        property(QStringLiteral("P2LabLifePts"), QStringLiteral("caption")).toLongLong();
    QVERIFY2(human <= 0 || computer <= 0, "the game ended with both duelists alive");
}

void TestKeys::cleanupTestCase() {
    if (game_.state() != QProcess::NotRunning) {
        game_.kill();
        game_.waitForFinished(kPatienceMs);
    }
}

QTEST_GUILESS_MAIN(TestKeys)
#include "test_keys.moc"
