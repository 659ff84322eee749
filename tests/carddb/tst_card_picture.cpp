// SPDX-License-Identifier: GPL-3.0-or-later

// Fetching a card's picture by name into DBPicture: stored pictures, names with an apostrophe,
// the drawn face the game falls back on, and the faces decoded once when a view paints them.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

#include "card_fixture.h"
#include "carddb/card_art.h"
#include "carddb/card_connection.h"
#include "carddb/face_images.h"
#include "duel/deck_loader.h"

using namespace zarnok;
using namespace zarnok::testing;

namespace {

// A small picture of one colour, so that a stored picture is told from a drawn one by size.
QByteArray smallJpeg() {
    QImage image(30, 42, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    return cards::encodeJpeg(image);
}

}  // namespace

class CardPictureTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> appDir_, dataDir_;
    QString db_;

    std::unique_ptr<TestMat> mat() {
        return std::make_unique<TestMat>(appDir_->path() + QLatin1Char('/'), db_);
    }

private slots:
    // The lock a test holds is never let go during the lookup: failing at once spares the wait.
    void initTestCase() { carddb::CardConnection::setBusyTimeout({}); }
    void init() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("still in use")));
        appDir_ = std::make_unique<QTemporaryDir>();
        dataDir_ = std::make_unique<QTemporaryDir>();
        db_ = dataDir_->filePath(QStringLiteral("cards.zdb"));
        std::vector<cards::CardRecord> records = numberedCards(4);
        records[0].face.name = QStringLiteral("Warden's Oath");
        records[0].picture = smallJpeg();
        records[1].picture = smallJpeg();
        records[2].picture = QByteArray("\xFF\xD8\xFF this is not a picture");
        writeCards(db_, records);  // "Card 04" has no picture
    }
    void cleanup() { QCOMPARE(QSqlDatabase::connectionNames(), QStringList()); }

    void storedPictureIsShown_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain name") << "Card 02";
        QTest::newRow("apostrophe") << "Warden's Oath";
    }
    void storedPictureIsShown() {
        QFETCH(QString, name);
        auto t = mat();
        ShowCardPicture(t->mat, name);
        QCOMPARE(t->mat.DBPicture->picture().describe(), QStringLiteral("card:") + name);
        QCOMPARE(carddb::faceImage(t->mat.DBPicture->picture()).size(), QSize(30, 42));
        QCOMPARE(t->mat.Text1->text(), name);
    }

    // Whatever is wrong with the stored picture, the card gets a face drawn with its name and
    // the game goes on without a message.
    void drawnFaceWhenNoPicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("damage");
        QTest::newRow("picture does not decode") << "Card 03"
                                                 << "";
        QTest::newRow("no picture") << "Card 04"
                                    << "";
        QTest::newRow("no such card") << "Card 99"
                                      << "";
        QTest::newRow("no picture field")
            << "Card 02"
            << "ALTER TABLE \"Card Information\" DROP COLUMN \"Card Picture\"";
        QTest::newRow("no database") << "Card 02"
                                     << "remove";
    }
    void drawnFaceWhenNoPicture() {
        QFETCH(QString, name);
        QFETCH(QString, damage);
        if (damage == QLatin1String("remove")) {
            QVERIFY(QFile::remove(db_));
        } else if (!damage.isEmpty()) {
            QVERIFY(execSql(db_, damage));
        }
        auto t = mat();
        ShowCardPicture(t->mat, name);
        const Picture& picture = t->mat.DBPicture->picture();
        QCOMPARE(picture.describe(), QStringLiteral("card:") + name);
        QCOMPARE(carddb::faceImage(picture).size(), QSize(carddb::kArtWidth, carddb::kArtHeight));
        QCOMPARE(carddb::faceImage(picture), carddb::drawNamedCard(name));
        QCOMPARE(t->mat.Text1->text(), name);
        QVERIFY(t->dialogs.messages.isEmpty());
    }

    // Pictures are decoded in memory: a file an older game left behind goes, and none is made.
    void noTemporaryFileRemains() {
        const QString leftover = appDir_->filePath(QStringLiteral("TmpPict.jpg"));
        QFile file(leftover);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old picture");
        file.close();
        auto t = mat();
        ShowCardPicture(t->mat, QStringLiteral("Card 02"));
        QCOMPARE(QDir(appDir_->path()).entryList(QDir::Files), QStringList());
    }

    // The picture connection stays open between lookups but holds no lock: another program
    // can lock the file, lookups of cards not read before then draw the faces, and afterwards
    // both work again.
    void lookupLeavesFileFree() {
        auto t = mat();
        ShowCardPicture(t->mat, QStringLiteral("Card 03"));
        {
            const HeldLock lock(db_, "BEGIN EXCLUSIVE");
            QVERIFY(lock.isHeld());
            ShowCardPicture(t->mat, QStringLiteral("Card 02"));
            QCOMPARE(carddb::faceImage(t->mat.DBPicture->picture()).size(),
                     QSize(carddb::kArtWidth, carddb::kArtHeight));
        }
        ShowCardPicture(t->mat, QStringLiteral("Card 02"));
        QCOMPARE(carddb::faceImage(t->mat.DBPicture->picture()).size(), QSize(30, 42));
        QCOMPARE(LoadDecks(t->mat).has_value(), false);
        QCOMPARE(t->mat.DeckSize, qint16{4});
        QVERIFY(t->dialogs.messages.isEmpty());
    }

    void lookupFollowsTheChosenFile() {
        auto t = mat();
        ShowCardPicture(t->mat, QStringLiteral("Card 02"));
        std::vector<cards::CardRecord> records = numberedCards(2);
        QImage wide(50, 20, QImage::Format_RGB32);
        wide.fill(Qt::blue);
        records[1].picture = cards::encodeJpeg(wide);
        t->mat.DbPath = dataDir_->filePath(QStringLiteral("other.zdb"));
        writeCards(t->mat.DbPath, records);
        ShowCardPicture(t->mat, QStringLiteral("Card 02"));
        QCOMPARE(carddb::faceImage(t->mat.DBPicture->picture()).size(), QSize(50, 20));
    }

    // Looking a card up and putting it into slots decodes nothing; the first painting decodes
    // it once for every slot that shows it.
    void faceIsDecodedOnceWhenPainted() {
        auto t = mat();
        const qint64 before = carddb::faceDecoding().decodes;
        for (Control* slot : t->mat.P1PicCard) {
            ShowCardPicture(t->mat, QStringLiteral("Warden's Oath"));
            slot->setPicture(t->mat.DBPicture->picture());
        }
        QCOMPARE(carddb::faceDecoding().decodes, before);
        const QImage first = carddb::faceImage(t->mat.P1PicCard[0]->picture());
        for (const Control* slot : t->mat.P1PicCard) {
            QCOMPARE(carddb::faceImage(slot->picture()).cacheKey(), first.cacheKey());
        }
        QVERIFY(carddb::faceDecoding().decodes <= before + 1);
    }

    // More faces than the cache holds: the oldest go, the kept ones stay within the bound, and
    // a face that went is decoded again when painted.
    void decodedFacesStayWithinTheirBound() {
        const QByteArray bytes = smallJpeg();
        const auto face = [](int i) {
            return Picture::face(QStringLiteral("Drawn %1").arg(i), {});
        };
        const int faces =
            2 * carddb::kFaceCacheKb / (carddb::kArtWidth * carddb::kArtHeight * 4 / 1024);
        for (int i = 0; i < faces; ++i) {
            QCOMPARE(carddb::faceImage(face(i)).size(),
                     QSize(carddb::kArtWidth, carddb::kArtHeight));
            QVERIFY(carddb::faceDecoding().cachedKb <= carddb::kFaceCacheKb);
        }
        const qint64 decodes = carddb::faceDecoding().decodes;
        carddb::faceImage(face(faces - 1));
        QCOMPARE(carddb::faceDecoding().decodes, decodes);
        carddb::faceImage(face(0));
        QCOMPARE(carddb::faceDecoding().decodes, decodes + 1);
        QCOMPARE(carddb::faceImage(Picture::face(QStringLiteral("Drawn 0"), bytes)).size(),
                 QSize(30, 42));
    }
};

QTEST_MAIN(CardPictureTest)
#include "tst_card_picture.moc"
