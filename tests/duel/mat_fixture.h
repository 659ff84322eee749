// A mat on virtual time for the duel tests, with hand-made decks instead of a card database and
// dialogs that record what the player would have been shown.
#pragma once

#include <QStringList>

#include "duel/game.h"
#include "duel/game_mat.h"
#include "duel/mat_setup.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/virtual_scheduler.h"
#include "music/virtual_audio_device.h"

namespace zarnok::test {

class RecordingDialogs : public Dialogs {
public:
    void message(const QString& text) override { messages << text; }
    std::optional<QString> chooseDatabase() override { return std::nullopt; }
    int popupMenu(const QList<Control*>&, int, int) override { return -1; }

    QStringList messages;
};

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

// The database path leads nowhere: a reshuffle fails to load and keeps the decks given here.
class MatFixture {
public:
    MatFixture()
        : audio(time, [](const QString&) { return qint64(60000); }),
          mat(Services{time, random, dialogs, audio}, QStringLiteral("/nonexistent/"),
              QStringLiteral("/nonexistent/KorinCards.zdb")) {
        time.setFailureReporter([this](const QString& failure) { dialogs.message(failure); });
        installGame(mat);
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

    VirtualScheduler time;
    Random random{1u};
    RecordingDialogs dialogs;
    VirtualAudioDevice audio;
    GameMat mat;
};

}  // namespace zarnok::test
