// A mat for combat tests: the whole game installed on virtual time, with monsters put straight
// into the slots (as a drop or the computer's placement leaves them) instead of dealt.
#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "duel/game_mat.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/virtual_scheduler.h"
#include "music/virtual_audio_device.h"

namespace zarnok::test {

// Records what the game asks of the player; pop-up menus take the queued choices.
class RecordingDialogs : public Dialogs {
public:
    void message(const QString& text) override { messages.append(text); }
    std::optional<QString> chooseDatabase() override { return std::nullopt; }
    int popupMenu(const QList<Control*>& items, int leftTwips, int topTwips) override;

    QStringList messages;
    QStringList menus;  // "*Attack | Defence Mode @ 2775,4440": marks as the menu opened
    QList<int> menuChoices;
};

// A card value of a test card: a number, or nothing for a missing value.
struct CardSpec {
    QString name;
    QVariant attack;
    QVariant defense;
};

class CombatMat {
public:
    CombatMat();
    ~CombatMat();

    GameMat& mat() { return *mat_; }
    GameMat* operator->() { return mat_.get(); }
    VirtualScheduler scheduler;
    RecordingDialogs dialogs;

    // A human monster placed face up (attack mode, button shown) or face down (defence mode).
    void placeHuman(int slot, const CardSpec& card, bool faceDown = false);
    // A computer monster as its placement leaves it, face down with "<Defence Mode>" or face up.
    void placeComputer(int slot, const CardSpec& card, bool faceDown = false);

    // A magic card as its drop leaves it: face down, "Initiate!" enabled but hidden.
    void placeMagic(int slot, const QString& name);

    // The player's input, each one game event.
    bool click(Control* control);
    bool doubleClick(Control* control);
    bool rightClick(Control* control, int menuChoice);
    // Attacks computer slot j with human slot i, as the player selects and clicks.
    void attack(int humanSlot, int computerSlot);

    // Every caption a label shows from now on, in order.
    std::shared_ptr<QStringList> watchCaption(Control* label);

private:
    struct MonsterTables {
        std::array<qint16, 10>& rows;
        std::array<std::optional<qint64>, 5>& values;
    };
    int addCard(Deck& deck, const CardSpec& card);
    int putMonster(Deck& deck, MonsterTables tables, Control* zone, const Picture& back, int slot,
                   const CardSpec& card, bool faceDown);

    Random random_;
    VirtualAudioDevice audio_;
    std::unique_ptr<GameMat> mat_;
};

}  // namespace zarnok::test
