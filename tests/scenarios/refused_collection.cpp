// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a card list into a card database as it stands, without the rules of `zarnok-cards
// build`, and without pictures: the collections the game must refuse, for the tests of that
// refusal.
//   refused-collection LIST.txt OUT.zdb
#include <QCoreApplication>
#include <QTextStream>

#include "card_file.h"
#include "card_list.h"

using namespace zarnok;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: refused-collection LIST.txt OUT.zdb\n";
        return 2;
    }
    const cards::CardList list = cards::readCardList(args[1]);
    std::vector<cards::CardRecord> records;
    for (const carddb::CardFace& card : list.cards)
        records.push_back({card, {}});
    const auto failure = cards::writeCardFile(args[2], records);
    for (const QString& problem : failure ? QStringList{*failure} : list.problems)
        err << problem << '\n';
    return failure || !list.problems.isEmpty() ? 1 : 0;
}
