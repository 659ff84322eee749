// SPDX-License-Identifier: GPL-3.0-or-later

// Loading both decks from the card database: the shuffle, the decks the players get, and what
// the player sees when the file cannot be used.

#include <sys/stat.h>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "card_fixture.h"
#include "carddb/card_connection.h"
#include "carddb/db_error.h"
#include "duel/deck_loader.h"

using namespace zarnok;
using namespace zarnok::testing;

// Checks LoadDecks end to end against small card files built per test in a fresh temporary folder:
// the keys it writes, the two decks it fills in the mat, the messages and file dialogs it shows,
// and the errors it returns. A TestMat wraps the mat and scripted dialogs, and each test reads the
// file back with plain SQL to see what the shuffle stored.
class DeckLoadTest : public QObject {
    Q_OBJECT

private:
    // Joins a file name onto this test's own temporary folder, which init renews before every
    // test.
    QString path(const QString& name) const { return dir_->filePath(name); }
    // Writes forty numbered cards to forty.zdb and returns its path; the cards' names and attacks
    // follow numberedCards, which the first test relies on.
    QString fortyCards() {
        const QString file = path(QStringLiteral("forty.zdb"));
        writeCards(file, numberedCards(40));
        return file;
    }
    // Reads one key column of the card with the given name. Field and name go straight into the
    // SQL text, so callers pass only plain names and column names.
    std::optional<qint64> key(const QString& file, const char* field, const QString& name) {
        return sqlNumber(file, QStringLiteral("SELECT \"%1\" FROM \"Card Information\" WHERE "
                                              "\"Card Name\" = '%2'")
                                   .arg(QLatin1String(field), name));
    }

    // Replaced in init, so each test starts with an empty folder and the previous test's files are
    // deleted.
    std::unique_ptr<QTemporaryDir> dir_;

private slots:
    // A lock these tests hold is never let go while the game waits: failing at once spares the
    // wait. The one test of the wait sets its own.
    void initTestCase() { carddb::CardConnection::setBusyTimeout({}); }
    // Any warning containing "still in use" fails the test. Together with the check in cleanup,
    // this shows that LoadDecks closes every connection it opens, even when it fails.
    void init() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("still in use")));
        dir_ = std::make_unique<QTemporaryDir>();
    }
    // Every Qt SQL connection must already be removed when a test ends, whether the load succeeded
    // or failed.
    void cleanup() { QCOMPARE(QSqlDatabase::connectionNames(), QStringList()); }

    // Each deck holds the forty cards plus a forty-first row whose cells are all null. Each deck
    // holds every card exactly once, in its own order.
    void fortyCardsMakeTwoFullDecks() {
        TestMat t(dir_->path() + QLatin1Char('/'), fortyCards());
        // The positions start off nonzero, so the reset to 0 after loading can be seen.
        t.mat.P1DeckPos = 9;
        t.mat.P2DeckPos = 3;
        QCOMPARE(LoadDecks(t.mat).has_value(), false);

        QCOMPARE(t.mat.DeckSize, qint16{40});
        QCOMPARE(t.mat.P1DeckPos, qint16{0});
        QCOMPARE(t.mat.P2DeckPos, qint16{0});
        QStringList all;
        for (const auto& record : numberedCards(40)) {
            all << record.face.name;
        }
        for (const Deck* deck : {&t.mat.P1Deck, &t.mat.P2Deck}) {
            QCOMPARE(deck->size(), size_t{41});
            QVERIFY(std::all_of(deck->back().begin(), deck->back().end(),
                                [](const QVariant& cell) { return cell.isNull(); }));
            QStringList names = deckNames(*deck);
            std::sort(names.begin(), names.end());
            QCOMPARE(names, all);
            for (size_t row = 0; row < 40; ++row) {
                const CardRow& card = (*deck)[row];
                // Attack is 100 times the number after the five characters of "Card ". For
                // example, "Card 17" gives 17 and so 1700, which shows the columns were read into
                // the right places.
                QCOMPARE(card[column::kAttack].toInt(),
                         100 * card[column::kName].toString().mid(5).toInt());
                QVERIFY(card[column::kPicture].isNull());
            }
        }
        // The two orders come from separate draws, so with forty cards they are expected to
        // differ.
        QVERIFY(deckNames(t.mat.P1Deck) != deckNames(t.mat.P2Deck));
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    // Keys are drawn per card in name order, the human's before the computer's, whatever order
    // the cards were stored in; with a fixed seed the decks always come out the same, equal keys
    // (Fen and Dew drew 1 for the human) in the order the cards were stored.
    void seededShuffleIsPinned() {
        // The six cards are stored out of name order, so the expected deck order below can only
        // come from the keys and the tie rule.
        const QString file = path(QStringLiteral("six.zdb"));
        std::vector<cards::CardRecord> records(6);
        const QStringList stored{"Fen", "Ash", "Elm", "Bay", "Dew", "Cay"};
        for (int i = 0; i < 6; ++i) {
            records[static_cast<size_t>(i)].face.name = stored[i];
            records[static_cast<size_t>(i)].face.type = QStringLiteral("Beast");
        }
        writeCards(file, records);
        // The third argument seeds the shuffle. The Random below is built with the same seed to
        // replay its draws.
        TestMat t(dir_->path() + QLatin1Char('/'), file, 2024);
        QCOMPARE(LoadDecks(t.mat).has_value(), false);

        // The replay makes twelve draws from 1..6: for each name in alphabetical order, first the
        // human's key and then the computer's. This must match the order LoadDecks draws in.
        Random same(2024);
        for (const char* name : {"Ash", "Bay", "Cay", "Dew", "Elm", "Fen"}) {
            QCOMPARE(key(file, "P1CardOrder", QLatin1String(name)), qint64{same.draw1ToN(6)});
            QCOMPARE(key(file, "P2CardOrder", QLatin1String(name)), qint64{same.draw1ToN(6)});
        }
        QCOMPARE(deckNames(t.mat.P1Deck), QStringList({"Fen", "Dew", "Elm", "Cay", "Ash", "Bay"}));
        QCOMPARE(deckNames(t.mat.P2Deck), QStringList({"Fen", "Cay", "Ash", "Bay", "Elm", "Dew"}));
    }

    // With 200 cards, each key is drawn from 1..200, so repeated keys are likely. The deck must
    // list cards by rising key, whatever the ties.
    void equalKeysLieTogether() {
        const QString file = path(QStringLiteral("many.zdb"));
        writeCards(file, numberedCards(200));
        TestMat t(dir_->path() + QLatin1Char('/'), file);
        QCOMPARE(LoadDecks(t.mat).has_value(), false);

        for (const char* field : {"P1CardOrder", "P2CardOrder"}) {
            // Pairs each key column with the deck it decides: P1 is the human's deck, and P2 the
            // computer's.
            const Deck& deck = QByteArray(field) == "P1CardOrder" ? t.mat.P1Deck : t.mat.P2Deck;
            QList<qint64> keys;
            for (const QString& name : deckNames(deck)) {
                // A card without a key becomes -1, which fails the range check below.
                keys << key(file, field, name).value_or(-1);
            }
            QVERIFY(std::is_sorted(keys.begin(), keys.end()));
            // Only shows that ties occurred in this run; the sortedness check above is what shows
            // they stay together.
            QVERIFY2(std::adjacent_find(keys.begin(), keys.end()) != keys.end(),
                     "200 keys from 1..200 always hold a pair");
            QCOMPARE(keys.front() >= 1 && keys.back() <= 200, true);
        }
    }

    // A card without a name is not shuffled, but keys it holds from earlier still deal it.
    void namelessCardKeepsOldKeys() {
        const QString file = fortyCards();
        std::vector<cards::CardRecord> nameless(2);
        nameless[0].face.description = QStringLiteral("Old keys");
        nameless[1].face.description = QStringLiteral("No keys");
        // The raw insert leaves Card Name null. One row keeps keys 5 and 7 from an earlier
        // shuffle, and the other has no keys at all.
        QVERIFY(execSql(
            file, QStringLiteral("INSERT INTO \"Card Information\" (\"Card Description\", "
                                 "\"P1CardOrder\", \"P2CardOrder\") VALUES ('Old keys', 5, 7), "
                                 "('No keys', NULL, NULL)")));
        TestMat t(dir_->path() + QLatin1Char('/'), file);
        QCOMPARE(LoadDecks(t.mat).has_value(), false);

        // 40 named cards plus "Old keys"; the card with no keys is left out of the count and the
        // decks.
        QCOMPARE(t.mat.DeckSize, qint16{41});
        // The nameless card's keys are still 5 and 7 after the shuffle, so it was not given new
        // ones.
        QCOMPARE(
            sqlNumber(file, QStringLiteral("SELECT \"P1CardOrder\" FROM \"Card Information\" "
                                           "WHERE \"Card Name\" IS NULL AND \"P2CardOrder\" = 7")),
            qint64{5});
        for (const Deck* deck : {&t.mat.P1Deck, &t.mat.P2Deck}) {
            QStringList descriptions;
            for (const CardRow& card : *deck) {
                descriptions << card[column::kDescription].toString();
            }
            QCOMPARE(descriptions.count(QStringLiteral("Old keys")), 1);
            QCOMPARE(descriptions.count(QStringLiteral("No keys")), 0);
        }
    }

    // Dropping one optional field still loads all forty cards; only that column stays null.
    void missingCardFieldLeavesItsColumnEmpty() {
        const QString file = fortyCards();
        QVERIFY(execSql(
            file, QStringLiteral("ALTER TABLE \"Card Information\" DROP COLUMN \"Card Level\"")));
        TestMat t(dir_->path() + QLatin1Char('/'), file);
        QCOMPARE(LoadDecks(t.mat).has_value(), false);
        QCOMPARE(t.mat.DeckSize, qint16{40});
        QVERIFY(t.mat.P1Deck[0][column::kLevel].isNull());
        QVERIFY(!t.mat.P1Deck[0][column::kDescription].isNull());
    }

    // A file the shuffle cannot use: the player is told why, picks another file, and the second
    // attempt loads from it.
    void unusableFileAsksForAnother_data() {
        // damage is either a keyword the test handles itself (missing, folder, fifo, device, text)
        // or SQL run on, or held open against, a valid three-card file. number is the error code
        // that must end the message.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("number");
        QTest::newRow("missing file") << "missing"
                                      << "does not exist" << carddb::dberror::kCannotOpen;
        QTest::newRow("a folder") << "folder"
                                  << "is a folder, not a file" << carddb::dberror::kCannotOpen;
        QTest::newRow("a FIFO") << "fifo"
                                << "is not a regular file" << carddb::dberror::kCannotOpen;
        QTest::newRow("a device") << "device"
                                  << "is not a regular file" << carddb::dberror::kCannotOpen;
        QTest::newRow("not a database")
            << "text"
            << "file is not a database" << carddb::dberror::kNotADatabase;
        QTest::newRow("no card table") << "DROP TABLE \"Card Information\""
                                       << "no such table" << carddb::dberror::kGeneric;
        QTest::newRow("no name field") << "DROP INDEX \"Card Name Index\"; ALTER TABLE \"Card "
                                          "Information\" DROP COLUMN \"Card Name\""
                                       << "no such column: Card Name" << carddb::dberror::kGeneric;
        QTest::newRow("no key field")
            << "ALTER TABLE \"Card Information\" DROP COLUMN \"P2CardOrder\""
            << "no such column: P2CardOrder" << carddb::dberror::kGeneric;
        QTest::newRow("writing locked") << "BEGIN IMMEDIATE"
                                        << "database is locked" << carddb::dberror::kBusy;
        QTest::newRow("file locked") << "BEGIN EXCLUSIVE"
                                     << "database is locked" << carddb::dberror::kBusy;
    }
    void unusableFileAsksForAnother() {
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        QFETCH(int, number);
        // A character device is needed, and /dev/zero always exists; every other case uses bad.zdb
        // in the temporary folder.
        const QString bad = damage == QLatin1String("device") ? QStringLiteral("/dev/zero")
                                                              : path(QStringLiteral("bad.zdb"));
        // Lives until the test returns, so the lock is held for the whole load and released
        // afterwards.
        std::unique_ptr<HeldLock> lock;
        if (damage == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(bad));
        } else if (damage == QLatin1String("fifo")) {
            QCOMPARE(mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
        } else if (damage == QLatin1String("text")) {
            QFile text(bad);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write(QByteArray(2048, 'x'));
        } else if (damage != QLatin1String("missing") && damage != QLatin1String("device")) {
            writeCards(bad, numberedCards(3));
            if (damage.startsWith(QLatin1String("BEGIN"))) {
                lock = std::make_unique<HeldLock>(bad, qPrintable(damage));
                QVERIFY(lock->isHeld());
            } else {
                QVERIFY(execSql(bad, damage));
            }
        }
        TestMat t(dir_->path() + QLatin1Char('/'), bad);
        // The path the scripted file dialog returns, which the second attempt loads.
        t.dialogs.answer = fortyCards();

        QCOMPARE(LoadDecks(t.mat).has_value(), false);
        QCOMPARE(t.dialogs.messages.size(), 1);
        const QString message = t.dialogs.messages[0];
        // The message must end with the error number followed by "...During Customer Load". For
        // example, a missing file ends in its kCannotOpen number.
        QVERIFY2(message.endsWith(QStringLiteral(" %1 ...During Customer Load").arg(number)),
                 qPrintable(message));
        QVERIFY2(message.contains(reason) && message.contains(bad), qPrintable(message));
        QCOMPARE(t.dialogs.fileDialogs, 1);
        // The chosen file replaces the mat's path, so later loads use it.
        QCOMPARE(t.mat.DbPath, *t.dialogs.answer);
        QCOMPARE(t.mat.DeckSize, qint16{40});
        QCOMPARE(deckNames(t.mat.P1Deck).size(), 40);
    }

    // Another program reads the file as the shuffle commits: the commit waits for the read to
    // end instead of failing. The reader lets go once it sees the commit waiting (a new read is
    // refused then), so the test needs no clock.
    void shuffleWaitsForAnotherProgramsRead() {
        const QString file = fortyCards();
        const QString count = QStringLiteral("SELECT count(*) FROM \"Card Information\"");
        // Only this test waits, and one minute is far longer than the reader takes to let go. The
        // timeout is reset before any check, because a failing check returns early.
        carddb::CardConnection::setBusyTimeout(std::chrono::minutes(1));
        std::atomic<bool> loaded = false;
        std::promise<bool> reading;
        // Holds a read transaction on its own connection, then tells the main thread whether it
        // got it.
        std::jthread reader([&] {
            const HeldLock read(file, qPrintable(QStringLiteral("BEGIN; ") + count));
            reading.set_value(read.isHeld());
            // Each loop starts a new read. The loop ends when the load is done or when a new read
            // is refused, because the commit is now waiting; leaving the lambda then releases the
            // held read.
            while (!loaded && sqlNumber(file, count)) {
                std::this_thread::yield();
            }
        });
        // Blocks until the read is held, so the shuffle's commit is sure to meet it.
        const bool held = reading.get_future().get();
        TestMat t(dir_->path() + QLatin1Char('/'), file);
        const std::optional<carddb::DbError> error = LoadDecks(t.mat);
        loaded = true;
        // Joined before the checks, so an early return cannot leave the reader running.
        reader.join();
        carddb::CardConnection::setBusyTimeout({});
        QVERIFY(held);
        QVERIFY2(!error, qPrintable(error ? error->description : QString()));
        QCOMPARE(t.dialogs.messages, QStringList());
        QCOMPARE(t.mat.DeckSize, qint16{40});
    }

    // The second failure goes back to the caller; the old decks stay as they were.
    void secondFailureIsPassedOn() {
        const QString missing = path(QStringLiteral("gone.zdb"));
        // No dialog answer is set, so the dialog is shown once, the path stays at the missing
        // file, and the retry fails as well.
        TestMat t(dir_->path() + QLatin1Char('/'), missing);
        // A deck from an earlier load. It must survive the failed attempts unchanged.
        t.mat.DeckSize = 30;
        t.mat.P1Deck.resize(31);
        t.mat.P1DeckPos = 25;

        const std::optional<carddb::DbError> error = LoadDecks(t.mat);
        QVERIFY(error.has_value());
        QCOMPARE(error->number, carddb::dberror::kCannotOpen);
        // Only the first failure is shown; the second comes back as the error, formatted the same
        // way the shown message was.
        QCOMPARE(customerLoadMessage(*error), t.dialogs.messages.value(0));
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.fileDialogs, 1);
        QCOMPARE(t.mat.DbPath, missing);
        QCOMPARE(t.mat.DeckSize, qint16{30});
        QCOMPARE(t.mat.P1Deck.size(), size_t{31});
        QCOMPARE(t.mat.P1DeckPos, qint16{25});
    }

    // A shuffle that fails halfway writes no key at all.
    void failedShuffleWritesNothing() {
        const QString file = fortyCards();
        // The trigger aborts the update of "Card 20" partway through the shuffle, after other
        // cards may already have been given keys.
        QVERIFY(execSql(
            file, QStringLiteral("CREATE TRIGGER sealed BEFORE UPDATE ON \"Card Information\" "
                                 "WHEN OLD.\"Card Name\" = 'Card 20' "
                                 "BEGIN SELECT RAISE(ABORT, 'card 20 is sealed'); END")));
        TestMat t(dir_->path() + QLatin1Char('/'), file);
        const std::optional<carddb::DbError> error = LoadDecks(t.mat);
        QVERIFY(error.has_value());
        QVERIFY2(error->description.contains(QStringLiteral("card 20 is sealed")),
                 qPrintable(error->description));
        // Not even the cards updated before "Card 20" keep keys, so all the key writes are undone
        // together.
        QCOMPARE(sqlNumber(file, QStringLiteral(
                                     "SELECT count(*) FROM \"Card Information\" WHERE "
                                     "\"P1CardOrder\" IS NOT NULL OR \"P2CardOrder\" IS NOT NULL")),
                 qint64{0});
        QCOMPARE(t.mat.DeckSize, qint16{0});
    }

    // DeckSize counts in 16 bits: one card more than 32767 is a failure the player can read.
    void deckSizeLimit_data() {
        // 32767 is the largest qint16; one card more must be refused rather than wrap the count.
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("loads");
        QTest::newRow("32767 cards") << 32767 << true;
        QTest::newRow("32768 cards") << 32768 << false;
    }
    void deckSizeLimit() {
        QFETCH(int, count);
        QFETCH(bool, loads);
        const QString file = path(QStringLiteral("huge.zdb"));
        writeCards(file, numberedCards(count));
        TestMat t(dir_->path() + QLatin1Char('/'), file);

        const std::optional<carddb::DbError> error = LoadDecks(t.mat);
        QCOMPARE(!error, loads);
        if (loads) {
            QCOMPARE(t.mat.DeckSize, qint16{32767});
            // 32767 cards plus the trailing all-null row.
            QCOMPARE(t.mat.P2Deck.size(), size_t{32768});
            // Index 32766 is the last real card, so the deck was filled to the very end.
            QVERIFY(!t.mat.P2Deck[32766][column::kName].isNull());
            return;
        }
        QCOMPARE(error->number, carddb::dberror::kTooManyCards);
        QVERIFY2(error->description.contains(QStringLiteral("32768 cards")) &&
                     error->description.contains(QStringLiteral("32767")),
                 qPrintable(error->description));
        QCOMPARE(t.dialogs.messages.size(), 1);
        // On this failure the count stays 0, and the player was shown exactly one message.
        QCOMPARE(t.mat.DeckSize, qint16{0});
    }
};

// Runs every private slot in order with a console application, which is all the SQL and file work
// here needs.
QTEST_GUILESS_MAIN(DeckLoadTest)
#include "tst_deck_load.moc"
