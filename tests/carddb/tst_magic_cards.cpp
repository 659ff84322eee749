// SPDX-License-Identifier: GPL-3.0-or-later

// The magic cards the rules know: each is found by its exact name only, and a card's name and
// kind read back the same whichever way it is looked up.
#include <QTest>

#include "carddb/magic_cards.h"

using namespace zarnok;

class MagicCardsTest : public QObject {
    Q_OBJECT

private slots:
    void everyCardReadsBack() {
        for (const MagicCardInfo& info : magicCards()) {
            const QString name = QLatin1String(info.name);
            QCOMPARE(magicCardNamed(name), std::optional<MagicCard>(info.card));
            QCOMPARE(magicCardName(info.card), name);
            QCOMPARE(magicKind(info.card), info.kind);
        }
        QCOMPARE(magicCards().size(), size_t(7));
    }

    void onlyTheExactNameCounts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::newRow("exact") << "Azure Tonic" << true;
        QTest::newRow("other case") << "azure tonic" << false;
        QTest::newRow("trailing blank") << "Azure Tonic " << false;
        QTest::newRow("underscore for blank") << "Azure_Tonic" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyTheExactNameCounts() {
        QFETCH(QString, name);
        QTEST(magicCardNamed(name).has_value(), "known");
    }
};

QTEST_GUILESS_MAIN(MagicCardsTest)
#include "tst_magic_cards.moc"
