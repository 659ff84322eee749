// SPDX-License-Identifier: GPL-3.0-or-later

// The card collection tools: the text list, building a file from it, and the check that tells
// a player what the game would misread in a file of his own.

#include <sys/stat.h>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "card_build.h"
#include "card_check.h"
#include "card_fixture.h"
#include "card_list.h"
#include "carddb/card_art.h"
#include "carddb/card_database.h"

using namespace zarnok;
using namespace zarnok::testing;

// init gives each test a fresh folder and turns any Qt SQL warning about a connection still in use
// into a failure; cleanup then checks that no Qt SQL connection remains open.
class CardToolsTest : public QObject {
    Q_OBJECT

private:
    // Replacing the pointer in init deletes the previous QTemporaryDir and with it the previous
    // test's files.
    std::unique_ptr<QTemporaryDir> dir_;

    // Returns the full path of the written file, or an empty string when it cannot be opened; the
    // bytes are flushed when file goes out of scope.
    QString writeText(const QString& name, const QByteArray& text) {
        QFile file(dir_->filePath(name));
        if (!file.open(QIODevice::WriteOnly)) {
            return {};
        }
        file.write(text);
        return file.fileName();
    }

    // Cards enough, with the ones a test is about, for `build` to write a collection.
    static QByteArray withMotes(const QByteArray& cards, int motes = 11) {
        // With the default 11 motes, the one card a test is about makes 12, the fewest cards a
        // build accepts, as the rows of buildRefuses show.
        QByteArray list = cards;
        for (int n = 1; n <= motes; ++n)
            list += "Mote " + QByteArray::number(n) + "|100|100|Beast|Gale|1|A mote.\n";
        return list;
    }

private slots:
    void init() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("still in use")));
        dir_ = std::make_unique<QTemporaryDir>();
    }
    void cleanup() { QCOMPARE(QSqlDatabase::connectionNames(), QStringList()); }

    void cardList_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cards");
        QTest::addColumn<QString>("problem");
        QTest::newRow("comments and blanks") << "# list\n\nImp|100|300|Fiend|Ember|1|Small.\n"
                                             << 1 << "";
        // A magic card may leave its attack and defence empty.
        QTest::newRow("magic without values") << "Mist|||Magic|||Fog.\n" << 1 << "";
        // Pieces past the seventh are not counted as extra fields: this line still makes one card
        // with no problem.
        QTest::newRow("bar in description") << "Imp|1|2|Fiend|Ember|1|a|b\n" << 1 << "";
        QTest::newRow("too few fields") << "Imp|100|300|Fiend\n" << 0 << "line 1: 4 fields where 7";
        QTest::newRow("not a number") << "\nImp|strong|300|Fiend|Ember|1|x\n"
                                      << 0 << "line 2: attack";
        // 40000 lies past 32767, the largest signed 16-bit value.
        QTest::newRow("beyond 16 bits") << "Imp|40000|300|Fiend|Ember|1|x\n"
                                        << 0 << "line 1: attack";
        // A name of only a space counts as no name.
        QTest::newRow("no name") << " |1|1|Fiend|Ember|1|x\n" << 0 << "line 1: a card needs a name";
        // The first Imp is kept, so the list yields one card and one problem.
        QTest::newRow("name twice") << "Imp|1|1|Fiend||1|x\nImp|2|2|Fiend||1|y\n"
                                    << 1 << "line 2: the name Imp is already used on line 1";
    }
    void cardList() {
        QFETCH(QString, text);
        QFETCH(int, cards);
        QFETCH(QString, problem);
        const cards::CardList list = cards::parseCardList(text);
        QCOMPARE(static_cast<int>(list.cards.size()), cards);
        QCOMPARE(list.problems.size(), problem.isEmpty() ? 0 : 1);
        // Only the start of the problem is compared, so the rest of its wording may change.
        QVERIFY2(problem.isEmpty() || list.problems[0].startsWith(problem),
                 qPrintable(list.problems.join('\n')));
    }

    // The collection the game ships: enough cards, the values the computer's thresholds turn
    // on, every monster one the computer can place, and the seven magic cards by their names.
    void defaultCollection() {
        const cards::CardList list = cards::readCardList(QStringLiteral(ZARNOK_CARD_LIST));
        QCOMPARE(list.problems, QStringList());
        QVERIFY(list.cards.size() >= 60);
        QHash<QString, carddb::CardFace> byName;
        QList<qint64> attacks, defenses;
        bool defenseAbove = false, attackAbove = false;
        for (const carddb::CardFace& card : list.cards) {
            byName.insert(card.name, card);
            if (card.type != QLatin1String("Magic")) {
                // value() would throw on a monster without attack or defence, which ends the test.
                attacks << card.attack.value();
                defenses << card.defense.value();
                // Both flags must turn true somewhere: at least one monster leans to defence and
                // one to attack.
                defenseAbove |= card.defense > card.attack;
                attackAbove |= card.attack > card.defense;
                // The computer places only monsters that reach 1400 in one of the two: a hand
                // of weaker ones would leave it nothing to play, and the duel would stand still.
                QVERIFY2(std::max(*card.attack, *card.defense) >= 1400, qPrintable(card.name));
            }
        }
        for (const char* magic : {"Umbral_Pit", "The_Merry_Casket", "Twin-Fang_Strike", "Emberfall",
                                  "Hand Purge", "Stormcall", "Azure Tonic"}) {
            // A name missing from the list yields a default face whose type is empty, so the
            // compare fails.
            QCOMPARE(byName.value(QLatin1String(magic)).type, QStringLiteral("Magic"));
        }
        for (const qint64 value : {100, 101, 900, 1400, 1500, 1900}) {
            QVERIFY2(attacks.contains(value), qPrintable(QString::number(value)));
        }
        QVERIFY(defenses.contains(1400));
        // Attacks must span exactly 100 to 3000.
        QCOMPARE(*std::min_element(attacks.begin(), attacks.end()), 100);
        QCOMPARE(*std::max_element(attacks.begin(), attacks.end()), 3000);
        QVERIFY(defenseAbove && attackAbove);
    }

    // A player's own image is stored as given (a PNG as a JPEG); a card without one is drawn.
    void buildUsesImagesAndDrawsTheRest() {
        // Two cards and ten motes make the twelve a build needs.
        const QString list =
            writeText(QStringLiteral("list.txt"), withMotes("Imp|100|300|Fiend|Ember|1|Small.\n"
                                                            "Owl|900|400|Beast|Gale|3|Wise.\n",
                                                            10));
        QImage owl(40, 60, QImage::Format_RGB32);
        owl.fill(Qt::white);
        // The image folder given is the test folder, where Owl.png matches the card Owl; Imp has
        // no file there.
        QVERIFY(owl.save(dir_->filePath(QStringLiteral("Owl.png"))));
        const QString out = dir_->filePath(QStringLiteral("out.zdb"));
        QCOMPARE(cards::buildCardFile(list, dir_->path(), out), QStringList());

        // The decoded size tells the two apart: 40 by 60 for the stored image, the art size for a
        // drawn face.
        const auto pictureSize = [&out](const char* card) {
            return carddb::decodePicture(carddb::lookupPicture(out, QLatin1String(card)).bytes)
                .size();
        };
        QCOMPARE(pictureSize("Owl"), QSize(40, 60));
        QCOMPARE(pictureSize("Imp"), QSize(carddb::kArtWidth, carddb::kArtHeight));
        const cards::CheckReport report = cards::checkCardFile(out);
        QCOMPARE(report.problems, QStringList());
        QCOMPARE(report.cards, 12);
        QStringList lines;
        // listCards gives an empty string on success and calls back once per card, twelve lines in
        // all.
        QCOMPARE(cards::listCards(out, [&](const QString& line) { lines << line; }), QString());
        QCOMPARE(lines.size(), 12);
        // Listed lines give name, type, attack and defence separated by tabs.
        QVERIFY(lines[0].startsWith(QStringLiteral("Imp\tFiend\t100\t300\t")));
    }

    void buildRefusesABrokenImage() {
        const QString list =
            writeText(QStringLiteral("list.txt"), withMotes("Owl|900|400|Beast|Gale|3|Wise.\n"));
        writeText(QStringLiteral("Owl.png"), "not an image");
        const QString out = dir_->filePath(QStringLiteral("out.zdb"));
        // One broken image refuses the whole build, and no output file is left.
        const QStringList problems = cards::buildCardFile(list, dir_->path(), out);
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems[0].endsWith(QStringLiteral("Owl.png is not an image")));
        QVERIFY(!QFile::exists(out));
    }

    // OUT is replaced only when it is a regular file, never the list; values and the number of
    // cards follow the rule of `check`; a named image folder must exist; a FIFO picture is
    // refused, not read.
    void buildRefuses_data() {
        // A plain file name is a target that does not exist yet.
        QTest::addColumn<QString>("out");  // "list", "fifo", "folder", "symlink", or a file name
        QTest::addColumn<QByteArray>("card");
        QTest::addColumn<QString>("images");  // "missing", "fifo picture", or empty
        QTest::addColumn<QString>("problem");
        QTest::addColumn<int>("motes");  // cards beside the one the case is about
        const QByteArray imp = "Imp|100|300|Fiend|Ember|1|Small.\n";
        // Spelled with /./, the target is the list under another path, so the build has to see
        // through the spelling.
        QTest::newRow("OUT is the list") << "list" << imp << ""
                                         << "is the card list itself" << 11;
        QTest::newRow("OUT is a FIFO") << "fifo" << imp << ""
                                       << "is not a regular file" << 11;
        QTest::newRow("OUT is a folder") << "folder" << imp << ""
                                         << "is not a regular file" << 11;
        QTest::newRow("OUT is a link") << "symlink" << imp << ""
                                       << "is not a regular file" << 11;
        QTest::newRow("a negative attack")
            << "out.zdb" << QByteArray("Imp|-1|300|Fiend|Ember|1|S.\n") << ""
            << "attack and defence must be whole numbers from 0 to 32767" << 11;
        QTest::newRow("a defence past 32767")
            << "out.zdb" << QByteArray("Imp|1|32768|Fiend|Ember|1|S.\n") << ""
            << "attack and defence must be whole numbers from 0 to 32767" << 11;
        QTest::newRow("a missing image folder") << "out.zdb" << imp << "missing"
                                                << "the image folder" << 11;
        QTest::newRow("a FIFO picture") << "out.zdb" << imp << "fifo picture"
                                        << "Imp.png is not a regular file" << 11;
        QTest::newRow("no card") << "out.zdb" << QByteArray() << ""
                                 << "0 cards: a duel needs at least 12" << 0;
        // Ten motes and Imp make 11 cards, one short.
        QTest::newRow("one card short") << "out.zdb" << imp << ""
                                        << "11 cards: a duel needs at least 12" << 10;
        // 32767 motes and Imp make 32768 cards, one past what a deck holds.
        QTest::newRow("more than a deck holds")
            << "out.zdb" << imp << ""
            << "32768 cards: a deck holds at most 32767" << 32767;
    }
    void buildRefuses() {
        QFETCH(QString, out);
        QFETCH(QByteArray, card);
        QFETCH(QString, images);
        QFETCH(QString, problem);
        QFETCH(int, motes);
        // card now holds the whole list, so the later compare checks the list file byte for byte.
        card = withMotes(card, motes);
        const QString list = writeText(QStringLiteral("list.txt"), card);
        QString target = dir_->filePath(out);
        if (out == QLatin1String("list"))
            target = dir_->path() + QStringLiteral("/./list.txt");
        if (out == QLatin1String("fifo"))
            QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        if (out == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(target));
        // target becomes a link to the list; the build must refuse it rather than write through to
        // the list.
        if (out == QLatin1String("symlink"))
            QVERIFY(QFile::link(list, target));
        // An empty image folder is accepted, as buildLeavesOtherFilesAlone shows.
        QString imageDir;
        if (images == QLatin1String("missing"))
            imageDir = dir_->filePath(QStringLiteral("no-such-folder"));
        if (images == QLatin1String("fifo picture")) {
            // Imp.png in the image folder is a FIFO: reading it would block, so the build must
            // refuse it by its type.
            imageDir = dir_->path();
            QCOMPARE(
                mkfifo(QFile::encodeName(dir_->filePath(QStringLiteral("Imp.png"))).constData(),
                       0600),
                0);
        }
        const QStringList problems = cards::buildCardFile(list, imageDir, target);
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems[0].contains(problem), qPrintable(problems[0]));
        QFile listFile(list);
        QVERIFY(listFile.open(QIODevice::ReadOnly));
        // Whatever the target, the list is left as written.
        QCOMPARE(listFile.readAll(), card);
        // Each case leaves its own target as it was: the FIFO no regular file, the link still a
        // link, and a new name never created.
        QVERIFY(out != QLatin1String("fifo") || !QFileInfo(target).isFile());
        QVERIFY(out != QLatin1String("symlink") || QFileInfo(target).isSymLink());
        QVERIFY(out != QLatin1String("out.zdb") || !QFileInfo::exists(target));
    }

    // A file at OUT.part is the user's: the build neither overwrites nor deletes it, and leaves
    // nothing of its own behind.
    void buildLeavesOtherFilesAlone() {
        const QString list =
            writeText(QStringLiteral("list.txt"), withMotes("Imp|100|300|Fiend|Ember|1|S.\n"));
        const QString out = dir_->filePath(QStringLiteral("out.zdb"));
        // A file of the user's at the name OUT.part, which the build must leave as it is.
        const QString users = writeText(QStringLiteral("out.zdb.part"), "my notes");
        QCOMPARE(cards::buildCardFile(list, QString(), out), QStringList());
        QFile kept(users);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("my notes"));
        // Exactly these three files remain, so the build leaves no temporary file of its own.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files),
                 QStringList({QStringLiteral("list.txt"), QStringLiteral("out.zdb"),
                              QStringLiteral("out.zdb.part")}));
    }

    // Each row damages a fresh file of twelve numbered cards with SQL run outside the game, then
    // names the one problem check must report, or none.
    void checkFindsProblems_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("problem");
        QTest::newRow("sound") << ""
                               << "";
        // The table is renamed and a view of the same name takes its place, so the name still
        // reads but is no table.
        QTest::newRow("a view, not a table")
            << "ALTER TABLE \"Card Information\" RENAME TO cards; "
               "CREATE VIEW \"Card Information\" AS SELECT * FROM cards"
            << "\"Card Information\" is a view";
        // Card 02 renamed to Card 01 gives two cards of one name.
        QTest::newRow("name twice") << "UPDATE \"Card Information\" SET \"Card Name\" = 'Card 01' "
                                       "WHERE \"Card Name\" = 'Card 02'"
                                    << "\"Card 01\" is the name of more than one card";
        QTest::newRow("nameless")
            << "UPDATE \"Card Information\" SET \"Card Name\" = NULL WHERE rowid = 3"
            << "the card in row 3 has no name";
        QTest::newRow("attack in words")
            << "UPDATE \"Card Information\" SET \"Card Attack\" = 'strong' "
               "WHERE rowid = 1"
            << "\"Card 01\": the attack \"strong\" is not a whole number";
        QTest::newRow("defence beyond 32767")
            << "UPDATE \"Card Information\" SET \"Card Defense\" = 32768 "
               "WHERE rowid = 2"
            << "\"Card 02\": the defence \"32768\" is not a whole number from 0 to 32767";
        QTest::newRow("negative attack")
            << "UPDATE \"Card Information\" SET \"Card Attack\" = -5 WHERE rowid = 2"
            << "\"Card 02\": the attack \"-5\" is not a whole number from 0 to 32767";
        QTest::newRow("monster without attack")
            << "UPDATE \"Card Information\" SET \"Card Attack\" = NULL WHERE rowid = 4"
            << "\"Card 04\": the monster has no attack";
        // An empty string counts as no defence, like null.
        QTest::newRow("monster with an empty defence")
            << "UPDATE \"Card Information\" SET \"Card Defense\" = '' WHERE rowid = 5"
            << "\"Card 05\": the monster has no defence";
        // Magic cards need no attack or defence, so this row expects no problem.
        QTest::newRow("magic card without values")
            << "UPDATE \"Card Information\" SET \"Card Type\" = 'Magic', \"Card Attack\" = NULL, "
               "\"Card Defense\" = NULL WHERE rowid = 6"
            << "";
        // MAGIC is reported, not taken as magic.
        QTest::newRow("magic in other letters")
            << "UPDATE \"Card Information\" SET \"Card Type\" = 'MAGIC' WHERE rowid = 7"
            << "\"Card 07\": the type \"MAGIC\" differs from \"Magic\" only in letter case";
        // Rows 1 to 12 hold the cards in number order, so deleting above 11 leaves 11 cards.
        QTest::newRow("too few cards") << "DELETE FROM \"Card Information\" WHERE rowid > 11"
                                       << "11 cards: a duel needs at least 12";
        // A short blob that decodes to no picture.
        QTest::newRow("broken picture")
            << "UPDATE \"Card Information\" SET \"Card Picture\" = x'FFD8FF00' "
               "WHERE rowid = 1"
            << "\"Card 01\": the picture does not decode";
        QTest::newRow("field missing")
            << "ALTER TABLE \"Card Information\" DROP COLUMN \"P1CardOrder\""
            << "the field \"P1CardOrder\" is missing";
        QTest::newRow("table missing") << "DROP TABLE \"Card Information\""
                                       << "there is no table \"Card Information\"";
        // "text" stands for replacing the file with bytes SQLite cannot read as a database.
        QTest::newRow("not a database") << "text"
                                        << "file is not a database";
    }
    void checkFindsProblems() {
        QFETCH(QString, damage);
        QFETCH(QString, problem);
        const QString file = dir_->filePath(QStringLiteral("cards.zdb"));
        writeCards(file, numberedCards(12));
        if (damage == QLatin1String("text")) {
            // The written card file is removed and 4096 bytes of 'x' take its place.
            QFile::remove(file);
            writeText(QStringLiteral("cards.zdb"), QByteArray(4096, 'x'));
        } else if (!damage.isEmpty()) {
            QVERIFY(execSql(file, damage));
        }
        const cards::CheckReport report = cards::checkCardFile(file);
        QCOMPARE(report.problems.size(), problem.isEmpty() ? 0 : 1);
        // Joined problems are searched for the expected text; an empty expectation holds for any
        // text, with the size check above demanding none.
        QVERIFY2(report.problems.join(QString()).contains(problem),
                 qPrintable(report.problems.join('\n')));
    }
};

QTEST_MAIN(CardToolsTest)
#include "tst_card_tools.moc"
