// SPDX-License-Identifier: GPL-3.0-or-later

// The duel played with the keys. The keyboard's frame moves over the mat's rows (the computer's
// monsters, the human's monsters, magic cards and hand, the buttons); what a key then does goes
// through the same input rules as the mouse (engine/input.h): Enter picks a card up as a drag
// starts, Enter on a slot that takes it drops it there, a menu key is a right click.
#pragma once

#include <QString>
#include <optional>

namespace zarnok {

class GameMat;
class Control;

namespace keyboard {

enum class Key {
    Left,
    Right,
    Up,
    Down,
    NextArea,      // Tab
    PreviousArea,  // Shift+Tab
    Activate,      // Enter, Space
    Cancel,        // Escape
    Menu,          // the Menu key, Shift+F10
    Turn,          // the turn button: Deal! or Your Turn
    Place1,        // 1 to 5: the slot of that number in the frame's row
    Place2,
    Place3,
    Place4,
    Place5,
};

// The key the turn button answers to, as its tooltip shows it.
inline constexpr char kTurnKey = 'T';

// The frame goes where the game puts the focus (the turn button when the mat opens).
void install(GameMat& mat);
// Whether the keyboard's frame may stand on the control (one of the rows it moves over).
bool isOnRows(const GameMat& mat, const Control* control);
// Whether the key meant something here (a frame moved, an input went to the game).
bool press(GameMat& mat, Key key);
// A carried card goes back to the hand, as a drag that ends outside every slot: another input
// (a mouse press) ends the keyboard's drag first.
void putBack(GameMat& mat);

// The keys by the names the driver's scripts use ("Left", "Enter", "Tab", "Menu", ...).
std::optional<Key> keyNamed(const QString& name);
QString describe(const GameMat& mat);  // "focus P1PicCard 2, carrying P1PicCard 2"

}  // namespace keyboard
}  // namespace zarnok
