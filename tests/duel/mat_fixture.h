// SPDX-License-Identifier: GPL-3.0-or-later

// A mat for the duel tests with hand-made decks instead of a card database.
#pragma once

#include "duel/mat_setup.h"
#include "test_mat.h"

namespace zarnok::test {

// A card as the database would return it.
inline CardRow card(const QString& name, int attack, int defense,
                    const QString& type = QStringLiteral("Beast"),
                    const QString& description = QString()) {
    CardRow row{};
    row[column::kName] = name;
    row[column::kAttack] = QString::number(attack);
    row[column::kDefense] = QString::number(defense);
    row[column::kType] = type;
    row[column::kDescription] = description;
    return row;
}

// `count` monsters too weak for the computer ever to place, named "Card 0", "Card 1", ...
inline Deck weakDeck(int count) {
    Deck deck;
    for (int i = 0; i < count; ++i) {
        deck.push_back(card(QStringLiteral("Card %1").arg(i), 100, 100));
    }
    return deck;
}

inline CardRow magic(const QString& name, const QString& description = QStringLiteral("Lore.")) {
    return card(name, 0, 0, QStringLiteral("Magic"), description);
}

// Loaded as the program opens it; a reshuffle fails to load and keeps the decks given here.
class MatFixture : public TestMat {
public:
    MatFixture() {
        Form_Load(mat);  // the load fails: there is no database here
        dialogs.messages.clear();
    }

    // Both sides get the same cards in the same order; the extra empty row closes each table.
    void setDecks(Deck deck) {
        mat.DeckSize = static_cast<qint16>(deck.size());
        deck.push_back(CardRow{});
        mat.P1Deck = mat.P2Deck = deck;
        mat.P1DeckPos = mat.P2DeckPos = 0;
    }

    // "Duel !" with the designed name.
    void duel() { mat.Command1->onClick(); }
};

}  // namespace zarnok::test
