// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/duel_snapshot.h"

#include <QHash>
#include <QJsonArray>
#include <QMetaType>
#include <utility>

#include "duel/deck_loader.h"
#include "duel/duel_fields.h"
#include "duel/game_mat.h"
#include "duel/snapshot_check.h"
#include "engine/random.h"
#include "engine/timer.h"

namespace zarnok {

namespace {

// --- controls ----------------------------------------------------------------------------------

QJsonObject controlJson(const Control& c) {
    // Every control writes the same keys whatever its kind. Drop, drag and pointer are kept as
    // booleans, true only for Auto, Auto and Drag, and restoreControl turns false back into None,
    // Off and Default.
    QJsonObject json{
        {QStringLiteral("picture"), c.picture().describe()},
        {QStringLiteral("tooltip"), c.tooltip()},
        {QStringLiteral("caption"), c.caption()},
        {QStringLiteral("text"), c.text()},
        {QStringLiteral("enabled"), c.isEnabled()},
        {QStringLiteral("visible"), c.isVisible()},
        {QStringLiteral("selected"), c.isSelected()},
        {QStringLiteral("checked"), c.isChecked()},
        {QStringLiteral("drop"), c.drop() == DropMode::Auto},
        {QStringLiteral("drag"), c.drag() == DragMode::Auto},
        {QStringLiteral("pointer"), c.pointer() == Pointer::Drag},
        {QStringLiteral("geometry"), QJsonArray{c.left(), c.top(), c.width(), c.height()}},
        {QStringLiteral("fill"), c.fill()},
        {QStringLiteral("items"), QJsonArray::fromStringList(c.items())},
        {QStringLiteral("listIndex"), c.listIndex()},
        {QStringLiteral("file"), c.file()},
        {QStringLiteral("playing"), c.isPlaying()}};
    // Only a timer writes an interval. The cast rests on the kind being Timer.
    if (c.kind() == Control::Kind::Timer)
        json.insert(QStringLiteral("interval"), static_cast<const Timer&>(c).interval());
    return json;
}

// Card faces come from the card database by name, each name once.
class Pictures {
public:
    explicit Pictures(GameMat& mat) : mat_(mat) {}
    Picture from(const QString& described) {
        static const QHash<QString, Picture> kinds = {
            {QStringLiteral("empty-monster"), Picture::emptyMonster()},
            {QStringLiteral("empty-magic"), Picture::emptyMagic()},
            {QStringLiteral("back-p1"), Picture::backP1()},
            {QStringLiteral("back-p2"), Picture::backP2()}};
        // A text without the "card:" prefix is one of four named kinds; any other text gives
        // Picture::none().
        if (!described.startsWith(QLatin1String("card:")))
            return kinds.value(described, Picture::none());
        // The prefix is five characters long, so "card:Dragon" looks up "Dragon".
        const QString name = described.mid(5);
        // Each name goes through ShowCardPicture once for each Pictures object; a repeat reuses
        // the face already found.
        if (!faces_.contains(name)) {
            faces_.insert(name, ShowCardPicture(mat_, name));
        }
        return faces_.value(name);
    }

private:
    GameMat& mat_;
    QHash<QString, Picture> faces_;
};

// The properties as they were, without the reactions to a new picture: the mat already holds
// what those reactions did.
void restoreControl(Control& c, const QJsonObject& json, const Picture& picture) {
    // The handler is taken out before setPicture and put back after it, so restoring a picture
    // runs no reaction.
    auto reaction = std::exchange(c.onPictureChange, nullptr);
    c.setPicture(picture);
    c.onPictureChange = std::move(reaction);
    c.setTooltip(json[QLatin1String("tooltip")].toString());
    if (c.kind() != Control::Kind::Window)  // a window's title is the window's own
        c.setCaption(json[QLatin1String("caption")].toString());
    c.setText(json[QLatin1String("text")].toString());
    c.setEnabled(json[QLatin1String("enabled")].toBool());
    c.setVisible(json[QLatin1String("visible")].toBool());
    c.setSelected(json[QLatin1String("selected")].toBool());
    c.setChecked(json[QLatin1String("checked")].toBool());
    c.setDrop(json[QLatin1String("drop")].toBool() ? DropMode::Auto : DropMode::None);
    c.setDrag(json[QLatin1String("drag")].toBool() ? DragMode::Auto : DragMode::Off);
    c.setPointer(json[QLatin1String("pointer")].toBool() ? Pointer::Drag : Pointer::Default);
    const QJsonArray box = json[QLatin1String("geometry")].toArray();
    // The four numbers come back in the order controlJson wrote them: left, top, width, height.
    c.setGeometry(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt());
    c.setFill(json[QLatin1String("fill")].toInt());
    // The list is emptied first, so the kept lines replace the current ones and are not added
    // after them.
    c.clearItems();
    for (const QJsonValue& line : json[QLatin1String("items")].toArray())
        c.addItem(line.toString());
    // Set after the lines, so the index refers to the kept lines.
    c.setListIndex(json[QLatin1String("listIndex")].toInt());
    c.setFile(json[QLatin1String("file")].toString());
    c.setPlaying(json[QLatin1String("playing")].toBool());
}

// The duel's timers run on; the music and the title's scrolling follow the window of this run.
void restoreTimer(Control& c, const QJsonObject& json) {
    auto& timer = static_cast<Timer&>(c);
    // A background timer keeps the interval this run gave it.
    if (!timer.isBackground())
        timer.setInterval(json[QLatin1String("interval")].toInt());
}

// --- fields ------------------------------------------------------------------------------------

QJsonArray cachedDeckJson(const Deck& deck, SnapshotCache* cache, int side) {
    // Without a cache, every deck is written out anew on each call.
    if (!cache)
        return deckJson(deck);
    // Kept JSON is reused only while the deck equals the one last written. An empty deck writes an
    // empty array, so it is written out again on every call.
    if (cache->deckJson[side].isEmpty() || cache->decks[side] != deck) {
        cache->decks[side] = deck;
        cache->deckJson[side] = deckJson(deck);
    }
    return cache->deckJson[side];
}

QJsonObject controlsJson(const GameMat& mat, SnapshotCache* cache) {
    // Once the cache holds every control, only the controls in the changed set are written again.
    // The exchange empties that set in the same step, so a change is written once.
    if (cache && !cache->controls.isEmpty()) {
        for (const Control* control : std::exchange(cache->changed, {}))
            cache->controls.insert(control->fullName(), controlJson(*control));
        return cache->controls;
    }
    QJsonObject controls;
    for (const auto& control : mat.controls())
        controls.insert(control->fullName(), controlJson(*control));
    // The first full pass fills the cache, and changes gathered before it are dropped, since that
    // pass already wrote them.
    if (cache) {
        cache->controls = controls;
        cache->changed.clear();
    }
    return controls;
}

QJsonObject fieldsJson(const GameMat& m, SnapshotCache* cache) {
    QJsonObject fields;
    for (const MatField& field : allMatFields()) {
        // Decks are found through the member pointer; P1Deck is side 0 and any other deck is side
        // 1.
        if (field.deck)
            fields.insert(field.about.name, cachedDeckJson(m.*field.deck, cache,
                                                           field.deck == &GameMat::P1Deck ? 0 : 1));
        else if (field.isKept())
            fields.insert(field.about.name, field.save(m));
    }
    return fields;
}

// The fields were checked: each one reads back.
void restoreFields(GameMat& m, const QJsonObject& fields) {
    for (const MatField& field : allMatFields()) {
        // Only kept fields are loaded; the run's fields have no save or load and stay as this run
        // set them.
        if (field.isKept())
            field.load(m, fields[field.about.name]);
    }
}

// The reason is written only when the caller asked for one. The result is always false, so a check
// can return it directly.
bool refuse(QString* problem, const QString& why) {
    if (problem)
        *problem = why;
    return false;
}

}  // namespace

QJsonObject takeSnapshot(const GameMat& mat, SnapshotCache* cache) {
    // Every snapshot holds these four keys; isUsableSnapshot checks the version first.
    return {{QStringLiteral("version"), kDuelSnapshotVersion},
            {QStringLiteral("controls"), controlsJson(mat, cache)},
            {QStringLiteral("fields"), fieldsJson(mat, cache)},
            {QStringLiteral("random"), mat.random.state()}};
}

bool isUsableSnapshot(const GameMat& mat, const QJsonObject& snapshot, QString* problem) {
    // A missing version reads as 0 and is refused.
    if (snapshot[QLatin1String("version")].toInt() != kDuelSnapshotVersion)
        return refuse(problem, QStringLiteral("it was saved by another version of the game"));
    if (const auto wrong = snapshotProblem(mat, snapshot))
        return refuse(problem, *wrong);
    // A fresh Random tries the state, so a check leaves mat.random as it was.
    if (!Random().restoreState(snapshot[QLatin1String("random")].toString()))
        return refuse(problem, QStringLiteral("its random draws cannot be read"));
    return true;
}

bool restoreSnapshot(GameMat& mat, const QJsonObject& snapshot, QString* problem) {
    // Every check runs before anything is written, which is why a refused snapshot leaves the mat
    // unchanged.
    if (!isUsableSnapshot(mat, snapshot, problem))
        return false;
    const QJsonObject controls = snapshot[QLatin1String("controls")].toObject();
    mat.random.restoreState(snapshot[QLatin1String("random")].toString());
    restoreFields(mat, snapshot[QLatin1String("fields")].toObject());
    // Every picture is looked up before any control is restored: a lookup shows in DBPicture.
    Pictures pictures(mat);
    // Holds one picture for each control, in the order of mat.controls(); the next loop takes them
    // by the same index.
    std::vector<Picture> shown;
    for (const auto& control : mat.controls()) {
        shown.push_back(
            pictures.from(controls[control->fullName()][QLatin1String("picture")].toString()));
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        Control& control = *mat.controls()[i];
        restoreControl(control, controls[control.fullName()].toObject(), shown[i]);
    }
    // Timers get their intervals after every control's properties are back.
    for (const auto& control : mat.controls()) {
        if (control->kind() == Control::Kind::Timer)
            restoreTimer(*control, controls[control->fullName()].toObject());
    }
    return true;
}

}  // namespace zarnok
