// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of a control of the game's windows: its row and place and what it
// shows ("Your monster 2: Ember Drake, attack 1800, defence 1200, attack mode"), a button's
// caption and what it acts on, a life-point label with its number. Made from the model alone.
#pragma once

#include <QString>

namespace zarnok {

class Control;
class GameMat;

QString spokenName(const GameMat& mat, const Control& control);
// A card's text as its slot's tooltip holds it, in words: "Ember Drake, attack 1800, defence
// 1200" or "Emberfall, magic card: ..."; empty when the tooltip names no card.
QString spokenCard(const QString& tooltip);
// A spoken card or slot without a magic card's effect: "Your hand 5: Emberfall, magic card".
QString withoutEffect(const QString& spoken);

}  // namespace zarnok
