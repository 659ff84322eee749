// SPDX-License-Identifier: GPL-3.0-or-later

// Where every control of the mat and its panels stands, in twips, as the window design places
// it, with the designed texts. Applied once when the mat is built.
#pragma once

namespace zarnok {

class GameMat;
struct BattleForm;

constexpr int kMatWidth = 14520;  // client area of the mat window, twips
constexpr int kMatHeight = 10200;
constexpr int kSlotWidth = 1095;
constexpr int kSlotHeight = 1575;
constexpr int kMatColour = 2273513;   // red 233, green 176, blue 34 (red in the low byte)
constexpr int kMarkedColour = 65280;  // pure green

// Where a growing panel stands once grown: its top-left corner, twips.
struct PanelPlace {
    int left;
    int top;
};
constexpr PanelPlace kNamePanelPlace{2160, 2040};
constexpr PanelPlace kCasketPanelPlace{3000, 3480};
constexpr PanelPlace kFangPanelPlace{3120, 3240};

void applyDesign(GameMat& mat);
// The battle window alone, as designed: also what unloading the window returns it to.
void applyBattleFormDesign(BattleForm& form);

}  // namespace zarnok
