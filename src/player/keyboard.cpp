// SPDX-License-Identifier: GPL-3.0-or-later

#include "player/keyboard.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "duel/game_mat.h"
#include "engine/input.h"
#include "engine/scheduler.h"

namespace zarnok::keyboard {

namespace {

constexpr int kRightButton = 2;
constexpr int kRows = 5;
constexpr int kHandRow = 3;
using Row = QList<Control*>;
using Rows = QList<Row>;  // kRows of them, top to bottom

Row rowOf(const Row5& places, std::initializer_list<Control*> more = {}) {
    Row row(places.begin(), places.end());
    for (Control* control : more)
        row.append(control);
    return row;
}

// The rows as the mat shows them, top to bottom: each row's slots from left to right (a digit
// key goes to the slot of its number), then the zones beside them.
Rows rows(const GameMat& m) {
    return Rows{
        rowOf(m.P2PicMonsterZone, {m.P2PicGraveyard, m.P2PicFusionZone}),
        rowOf(m.P1PicMonsterZone, {m.P1PicGraveyard}), rowOf(m.P1PicMagicZone), rowOf(m.P1PicCard),
        Row{m.P1CmdDeal, m.CmdCasketDone, m.CmdFangCancel, m.CmdMusicPlay, m.CmdMusicClose}};
}

// Tab goes through the areas in the order a player uses them: the hand first.
constexpr std::array<int, kRows> kTabOrder{kHandRow, 1, 2, 0, 4};

// The frame goes where the player can see a control; while a card is carried, only to the
// slots that take it and back to the card itself.
bool navigable(const GameMat& mat, const Control* control) {
    const Control* carried = mat.keyFocus.carried();
    return control->isShown() && (!carried || control == carried || input::acceptsDrop(*control));
}

int centreX(const Control* control) {
    int x = control->width() / 2;
    for (const Control* c = control; c && c->container(); c = c->container())
        x += c->left();
    return x;
}

struct Place {
    int row = -1, column = -1;
};

Place placeOf(const Rows& all, const Control* control) {
    for (int r = 0; r < kRows; ++r) {
        const auto column = all[r].indexOf(control);
        if (column >= 0)
            return {r, static_cast<int>(column)};
    }
    return {};
}

// The control of the row nearest to x that the frame may go to, or none.
Control* nearestIn(const GameMat& mat, const Row& row, int x, const Control* except = nullptr) {
    Control* best = nullptr;
    for (Control* control : row) {
        if (control != except && navigable(mat, control) &&
            (!best || std::abs(centreX(control) - x) < std::abs(centreX(best) - x)))
            best = control;
    }
    return best;
}

Control* firstIn(const GameMat& mat, const Row& row) {
    for (Control* control : row) {
        if (navigable(mat, control))
            return control;
    }
    return nullptr;
}

// Left or right within the row, round its ends.
Control* along(const GameMat& mat, const Row& row, int column, int step) {
    const auto size = row.size();
    for (qsizetype k = 1; k < size; ++k) {
        Control* control = row[(column + step * k + size * k) % size];
        if (navigable(mat, control))
            return control;
    }
    return nullptr;
}

// Up or down to the nearest row that has somewhere to go.
Control* across(const GameMat& mat, const Rows& all, Place from, int step) {
    const int x = centreX(all[from.row][from.column]);
    for (int r = from.row + step; r >= 0 && r < kRows; r += step) {
        if (Control* control = nearestIn(mat, all[r], x))
            return control;
    }
    return nullptr;
}

Control* nextArea(const GameMat& mat, const Rows& all, int row, int step) {
    const int at =
        static_cast<int>(std::find(kTabOrder.begin(), kTabOrder.end(), row) - kTabOrder.begin());
    for (int k = 1; k <= kRows; ++k) {
        const int area = kTabOrder[(at + step * k + kRows * k) % kRows];
        if (Control* control = firstIn(mat, all[area]))
            return control;
    }
    return nullptr;
}

// Where the frame goes for an arrow or Tab; none when it stays.
Control* moved(const GameMat& mat, Key key) {
    const Rows all = rows(mat);
    const Place place = placeOf(all, mat.keyFocus.focus());
    if (place.row < 0)
        return nextArea(mat, all, kTabOrder.back(), 1);
    if (key >= Key::Place1 && key <= Key::Place5) {
        const auto column = static_cast<int>(key) - static_cast<int>(Key::Place1);
        Control* control = all[place.row].value(column);
        return control && navigable(mat, control) ? control : nullptr;
    }
    switch (key) {
        case Key::Left:
            return along(mat, all[place.row], place.column, -1);
        case Key::Right:
            return along(mat, all[place.row], place.column, 1);
        case Key::Up:
            return across(mat, all, place, -1);
        case Key::Down:
            return across(mat, all, place, 1);
        case Key::NextArea:
            return nextArea(mat, all, place.row, 1);
        default:
            return nextArea(mat, all, place.row, -1);
    }
}

// The first slot that takes the card just picked up: in its own row, else nearest to it, and
// above it first.
Control* firstTaker(const GameMat& mat, const Control* card) {
    const Rows all = rows(mat);
    const Place from = placeOf(all, card);
    const int x = centreX(card);
    for (int distance = 0; distance < kRows; ++distance) {
        for (const int r : {from.row - distance, from.row + distance}) {
            if (r < 0 || r >= kRows)
                continue;
            if (Control* slot = nearestIn(mat, all[r], x, card))
                return slot;
        }
    }
    return nullptr;
}

// A card of the hand whose row on the mat has no empty slot is picked up as the mouse would
// pick it up; the frame has nowhere to go, and the player hears why.
void tellIfRowFull(GameMat& mat, const Control& card) {
    if (std::find(mat.P1PicCard.begin(), mat.P1PicCard.end(), &card) == mat.P1PicCard.end())
        return;
    const bool monster = card.tooltip().contains(QStringLiteral("  ATK:"));
    const Row5& row = monster ? mat.P1PicMonsterZone : mat.P1PicMagicZone;
    if (std::none_of(row.begin(), row.end(), GameMat::isEmptySlot))
        mat.keyFocus.refuse(monster ? QStringLiteral("Every monster slot is full")
                                    : QStringLiteral("Every magic slot is full"));
}

void pickUp(GameMat& mat, Control& card) {
    tellIfRowFull(mat, card);
    mat.keyFocus.setCarried(&card);
    input::startDrag(mat.scheduler, card);
    // The drag's start may have ended in anything, even the card put back meanwhile.
    if (mat.keyFocus.carried() != &card)
        return;
    if (Control* slot = firstTaker(mat, &card))
        mat.keyFocus.setFocus(slot);
}

// The drop lands where the mouse would let it land; the drag is over before the game reacts,
// so that a key pressed while it does finds nothing carried.
void putDown(GameMat& mat, Control& card, Control& slot) {
    mat.keyFocus.setCarried(nullptr);
    const bool lands = &slot != &card && input::acceptsDrop(slot) && !card.picture().isNone();
    if (!lands)
        mat.keyFocus.setFocus(&card);
    if (lands)
        input::drop(mat.scheduler, card, slot);
    input::completeDrag(mat.scheduler, card);
}

// Enter on a slot: what a click on it, or on the button it carries, would do.
bool activate(GameMat& mat, Control& control) {
    Scheduler& s = mat.scheduler;
    if (input::canDrag(control)) {
        pickUp(mat, control);
        return true;
    }
    for (int i = 0; i < 5; ++i) {
        if (&control == mat.P2PicMonsterZone[i])
            return input::click(s, *mat.P2OptAttack[i]);
        if (&control == mat.P1PicMonsterZone[i])
            return input::click(s, *mat.P1CmdAttack[i]);
        if (&control == mat.P1PicMagicZone[i])
            return input::click(s, *mat.P1CmdInitiate[i]);
    }
    return input::click(s, control);
}

bool act(GameMat& mat, Key key, Control* focus) {
    switch (key) {
        case Key::Activate:
            return focus && activate(mat, *focus);
        case Key::Menu:
            return focus && input::mouseDown(mat.scheduler, *focus, kRightButton);
        case Key::Turn:
            return input::click(mat.scheduler, *mat.P1CmdDeal);
        default:
            return false;
    }
}

}  // namespace

void install(GameMat& mat) {
    mat.P1CmdDeal->setTooltip(
        QStringLiteral("Deal the cards, then end each of your turns (key %1)").arg(kTurnKey));
    for (const Row& row : rows(mat)) {
        for (Control* control : row) {
            QObject::connect(control, &Control::focusRequested, &mat.keyFocus,
                             [&mat, control] { mat.keyFocus.setFocus(control); });
        }
    }
}

bool isOnRows(const GameMat& mat, const Control* control) {
    return placeOf(rows(mat), control).row >= 0;
}

bool press(GameMat& mat, Key key) {
    KeyFocus& keys = mat.keyFocus;
    Control* focus = keys.focus();
    if (Control* card = keys.carried()) {
        if (key == Key::Activate || key == Key::Cancel) {
            putDown(mat, *card, key == Key::Activate && focus ? *focus : *card);
            return true;
        }
        if (key == Key::Menu || key == Key::Turn)
            putBack(mat);
    }
    if (key == Key::Activate || key == Key::Menu || key == Key::Turn || key == Key::Cancel)
        return act(mat, key, focus && focus->isShown() ? focus : nullptr);
    Control* next = moved(mat, key);
    if (next)
        keys.setFocus(next);
    return next != nullptr || focus != nullptr;
}

void putBack(GameMat& mat) {
    if (Control* card = mat.keyFocus.carried())
        putDown(mat, *card, *card);
}

std::optional<Key> keyNamed(const QString& name) {
    static const QHash<QString, Key> keys{
        {QStringLiteral("Left"), Key::Left},      {QStringLiteral("Right"), Key::Right},
        {QStringLiteral("Up"), Key::Up},          {QStringLiteral("Down"), Key::Down},
        {QStringLiteral("Tab"), Key::NextArea},   {QStringLiteral("Shift+Tab"), Key::PreviousArea},
        {QStringLiteral("Enter"), Key::Activate}, {QStringLiteral("Space"), Key::Activate},
        {QStringLiteral("Escape"), Key::Cancel},  {QStringLiteral("Menu"), Key::Menu},
        {QStringLiteral("Shift+F10"), Key::Menu}, {QString(QLatin1Char(kTurnKey)), Key::Turn},
        {QStringLiteral("1"), Key::Place1},       {QStringLiteral("2"), Key::Place2},
        {QStringLiteral("3"), Key::Place3},       {QStringLiteral("4"), Key::Place4},
        {QStringLiteral("5"), Key::Place5},
    };
    const auto found = keys.find(name);
    return found == keys.end() ? std::nullopt : std::optional<Key>(*found);
}

QString describe(const GameMat& mat) {
    const Control* focus = mat.keyFocus.focus();
    const Control* carried = mat.keyFocus.carried();
    QString text = QStringLiteral("focus ") + (focus ? focus->fullName() : QStringLiteral("none"));
    if (carried)
        text += QStringLiteral(", carrying ") + carried->fullName();
    return text;
}

}  // namespace zarnok::keyboard
