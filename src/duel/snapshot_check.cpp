// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/snapshot_check.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "duel/duel_fields.h"
#include "duel/game_mat.h"
#include "duel/kept_values.h"
#include "duel/turn_phase.h"

namespace zarnok {

namespace {

using kept::flag;
using kept::require;
using kept::text;
using kept::whole;

// --- the cards ---------------------------------------------------------------------------------

QStringList names(const Deck& deck) {
    // Sorting makes order not count while duplicates still do: ["B","A","A"] and ["A","B","A"]
    // compare equal, but ["A","B"] does not.
    QStringList result;
    for (const CardRow& row : deck)
        result << row[column::kName].toString();
    std::sort(result.begin(), result.end());
    return result;
}

// Each deck holds the cards the mat's deck, freshly loaded from the collection in use, holds:
// each card once, each in its own order.
void checkDecks(const GameMat& mat, const Deck& p1, const Deck& p2) {
    const QString other = QStringLiteral("its cards are not those of the card collection in use");
    // Both decks are checked against the mat's own, so a snapshot cannot bring in cards the loaded
    // collection lacks.
    require(names(p1) == names(mat.P1Deck) && names(p2) == names(mat.P2Deck), other);
}

const QString kRowsWrong = QStringLiteral("its hands and slots do not match its decks");

// A row a kept duel may name: one of the deck's, or the empty row after its last card.
qint64 row(const QJsonValue& value, qint64 deckSize) {
    // With DeckSize 40 a deck has 41 rows, 0..40, and row 40 is the empty one.
    return whole(value, 0, deckSize, kRowsWrong);
}

// --- the controls ------------------------------------------------------------------------------

const QStringList kBoolProperties = {QStringLiteral("enabled"),  QStringLiteral("visible"),
                                     QStringLiteral("selected"), QStringLiteral("checked"),
                                     QStringLiteral("drop"),     QStringLiteral("drag"),
                                     QStringLiteral("pointer"),  QStringLiteral("playing")};

void checkPicture(const QString& described, const QSet<QString>& collection) {
    static const QSet<QString> kinds = {QStringLiteral("none"), QStringLiteral("empty-monster"),
                                        QStringLiteral("empty-magic"), QStringLiteral("back-p1"),
                                        QStringLiteral("back-p2")};
    // The listed non-card pictures pass as they are; any other text must be "card:" followed by a
    // name read from offset 5, and "card:Ember Drake" passes only if the collection holds Ember
    // Drake.
    if (kinds.contains(described))
        return;
    require(described.startsWith(QLatin1String("card:")), kept::damaged());
    require(collection.contains(described.mid(5)),
            QStringLiteral("it shows a card the card collection does not hold"));
}

void checkControl(const Control& control, const QJsonValue& value,
                  const QSet<QString>& collection) {
    require(value.isObject(), kept::damaged());
    // Each property's value is read only for its check of type and bounds, whatever control it
    // belongs to.
    const QJsonObject json = value.toObject();
    checkPicture(text(json[QLatin1String("picture")]), collection);
    for (const char* property : {"tooltip", "caption", "text", "file"})
        text(json[QLatin1String(property)]);
    for (const QString& property : kBoolProperties)
        flag(json[property]);
    for (const QJsonValue& edge : kept::list(json[QLatin1String("geometry")], 4))
        whole(edge, -1000000, 1000000);
    whole(json[QLatin1String("fill")], -0x7fffffff, 0x7fffffff);
    const QStringList items = kept::lines(json[QLatin1String("items")]);
    // -1 means no selected item: a list of 3 items allows -1..2, and an empty list allows only -1.
    whole(json[QLatin1String("listIndex")], -1, items.size() - 1);
    // Only timers carry an interval to check, from 0 to 3600000.
    if (control.kind() == Control::Kind::Timer)
        whole(json[QLatin1String("interval")], 0, 3600000);
}

QJsonObject control(const QJsonObject& controls, const Control* c) {
    // A control the snapshot lacks reads as an empty object: not shown, with an empty caption.
    return controls[c->fullName()].toObject();
}

bool shown(const QJsonObject& controls, const Control* c) {
    return control(controls, c)[QLatin1String("visible")].toBool();
}

QString caption(const QJsonObject& controls, const Control* c) {
    return control(controls, c)[QLatin1String("caption")].toString();
}

// The mat is on screen; only the game's end blocks it, only a selection hides the deal button.
void checkMat(const GameMat& mat, const QJsonObject& controls, const QJsonObject& fields) {
    const QString blocked = QStringLiteral("its mat is hidden or cannot be played");
    // A shown game-end window is the one case where a disabled mat passes.
    const bool gameOver = shown(controls, mat.frmGameEnd.window);
    require(shown(controls, mat.Game_Mat), blocked);
    require(control(controls, mat.Game_Mat)[QLatin1String("enabled")].toBool() || gameOver,
            blocked);
    // The set-up panel must be disabled, the same mark isDuelUnderway uses for a duel under way.
    require(!control(controls, mat.PicEnterName)[QLatin1String("enabled")].toBool(), blocked);
    const bool selecting =
        shown(controls, mat.PicMerryCasket) || shown(controls, mat.PicTwinFangAtk);
    // The deal button may be hidden only while the Merry Casket or Twin-Fang panel is shown, and
    // its caption must name one of three turn phases.
    require(shown(controls, mat.P1CmdDeal) || selecting, blocked);
    const QString dealCaption = caption(controls, mat.P1CmdDeal);
    require(dealCaption == turnCaption(TurnPhase::BeforeDeal) ||
                dealCaption == turnCaption(TurnPhase::HumanTurn) ||
                dealCaption == turnCaption(TurnPhase::ComputerTurn),
            blocked);

    // An optional minus and 1 to 12 digits, so "8000", "-300" and "0" pass, while "+5", "8,000"
    // and "" do not.
    static const QRegularExpression kNumber(QStringLiteral("^-?[0-9]{1,12}$"));
    const QString unreadable = QStringLiteral("its life points or scores are not whole numbers");
    // The life points are the fields; their labels show them. A direct card may leave a duelist
    // at 0 or below with the game going on until the next battle.
    for (const auto& [points, label] :
         {std::pair{"P1Life", mat.P1LabLifePts}, std::pair{"P2Life", mat.P2LabLifePts}}) {
        const QString value = fields[QLatin1String(points)].toString();
        // The label must show the field's text exactly: a field of "8000" with a caption of
        // "08000" is refused.
        require(kNumber.match(value).hasMatch() && caption(controls, label) == value, unreadable);
    }
    for (const Control* score : {mat.LabP1Score, mat.LabP2Score}) {
        const QString value = caption(controls, score);
        // Scores may not be negative.
        require(kNumber.match(value).hasMatch() && !value.startsWith(u'-'), unreadable);
    }
}

// Each card in a row of slots was dealt, a face shows the card of its row, and a hand holds each
// card once.
void checkShownRows(const QJsonObject& controls, const Row5& zones, const Deck& deck,
                    const QJsonArray& rows, qint64 dealt, bool hand) {
    // Only hands are checked for repeats: a hand of rows 3, 5, 3 is refused.
    QSet<qint64> held;
    for (int i = 0; i < 5; ++i) {
        const QString picture = control(controls, zones[i])[QLatin1String("picture")].toString();
        if (picture == QLatin1String("none") || picture.startsWith(QLatin1String("empty-")))
            continue;
        // A row must be below the deck position: with P1DeckPos 7 only rows 0..6 have been dealt.
        // Face-down slots are checked for that alone, while faces are also checked for their card
        // name.
        const qint64 at = rows[i].toInteger();
        require(at < dealt && !(hand && held.contains(at)), kRowsWrong);
        held.insert(at);
        if (picture.startsWith(QLatin1String("card:")))
            require(picture.mid(5) == deck[at][column::kName].toString(), kRowsWrong);
    }
}

// --- the duel's fields -------------------------------------------------------------------------

// Every field is there, each of its type and within its bounds.
void checkEachField(const GameMat& mat, const QJsonObject& fields) {
    for (const MatField& field : allMatFields()) {
        // Fields that are not kept in a snapshot are skipped.
        if (field.isKept())
            field.check(mat, fields[field.about.name]);
    }
}

qint64 number(const QJsonObject& fields, const char* name) {
    // A missing or non-numeric field reads as 0 through toInteger.
    return fields[QLatin1String(name)].toInteger();
}

// The rows, positions and slots the fields name lie within the decks.
void checkRows(const GameMat& mat, const QJsonObject& f, const Deck& p1, const Deck& p2,
               const QJsonObject& controls) {
    const qint64 deckSize = number(f, "DeckSize");
    // Only the player's deck size is compared: DeckSize 40 needs 41 rows, and DeckSize 0 needs an
    // empty deck.
    require(deckSize >= 0 && static_cast<qint64>(p1.size()) == (deckSize ? deckSize + 1 : 0),
            QStringLiteral("its decks are not of the size it gives"));
    // Deck positions run 0..DeckSize, the count of rows dealt.
    const qint64 p1Dealt = whole(f[QLatin1String("P1DeckPos")], 0, deckSize, kRowsWrong);
    const qint64 p2Dealt = whole(f[QLatin1String("P2DeckPos")], 0, deckSize, kRowsWrong);
    for (const char* name :
         {"P1HandRow", "P2HandRow", "P1MagicRow", "P2MagicRow", "P1MonsterRow", "P2MonsterRow"}) {
        for (const QJsonValue& at : f[QLatin1String(name)].toArray())
            row(at, deckSize);
    }
    // Here -1 is also allowed, one below any row a card can have.
    for (const QJsonValue& revealed : f[QLatin1String("P1RevealedRow")].toArray())
        whole(revealed, -1, deckSize, kRowsWrong);
    whole(f[QLatin1String("DragRow")], -1, deckSize, kRowsWrong);
    // MagicToTurn may be -1 or a slot index 0..4; ActiveMagicSlot must be a slot index.
    whole(f[QLatin1String("MagicToTurn")], -1, 4, kRowsWrong);
    whole(f[QLatin1String("ActiveMagicSlot")], 0, 4, kRowsWrong);

    const auto rowsOf = [&f](const char* name) { return f[QLatin1String(name)].toArray(); };
    // Hands and monster zones are compared with what their slots show; magic zones are not.
    checkShownRows(controls, mat.P1PicCard, p1, rowsOf("P1HandRow"), p1Dealt, true);
    checkShownRows(controls, mat.P2PicCard, p2, rowsOf("P2HandRow"), p2Dealt, true);
    checkShownRows(controls, mat.P1PicMonsterZone, p1, rowsOf("P1MonsterRow"), p1Dealt, false);
    checkShownRows(controls, mat.P2PicMonsterZone, p2, rowsOf("P2MonsterRow"), p2Dealt, false);
}

}  // namespace

std::optional<QString> snapshotProblem(const GameMat& mat, const QJsonObject& snapshot) {
    try {
        require(snapshot[QLatin1String("controls")].isObject() &&
                    snapshot[QLatin1String("fields")].isObject(),
                kept::damaged());
        const QJsonObject fields = snapshot[QLatin1String("fields")].toObject();
        // Each field is checked before the decks are read from it.
        checkEachField(mat, fields);
        const Deck p1 = *deckFrom(fields[QLatin1String("P1Deck")]);
        const Deck p2 = *deckFrom(fields[QLatin1String("P2Deck")]);
        checkDecks(mat, p1, p2);
        // The collection is the names of both of the mat's loaded decks, and every card picture is
        // checked against it.
        const QStringList collection = names(mat.P1Deck) + names(mat.P2Deck);
        const QSet<QString> cards(collection.begin(), collection.end());
        const QJsonObject controls = snapshot[QLatin1String("controls")].toObject();
        // Every control of the mat must have an entry under its full name; a missing entry is not
        // an object and counts as damage.
        for (const auto& c : mat.controls())
            checkControl(*c, controls[c->fullName()], cards);
        checkMat(mat, controls, fields);
        checkRows(mat, fields, p1, p2, controls);
    } catch (const KeptDuelRefusal& refusal) {
        // The refusal's words become the problem reported; nullopt means there is no problem.
        return refusal.why;
    }
    return std::nullopt;
}

}  // namespace zarnok
