// SPDX-License-Identifier: GPL-3.0-or-later

// The small "Menu" button in the free corner under the duelist's score: drawn like the mat's
// other buttons, but part of the program, not of the game, so the mat's model never sees it.
#pragma once

#include "ui/drawn_button_item.h"

namespace zarnok {

class MenuButtonItem : public DrawnButtonItem {
    Q_OBJECT
public:
    // Where it stands on the mat, in twips: left of the hand, under the human's wins.
    static constexpr QRect kTwips{240, 9420, 1080, 375};

    MenuButtonItem();
};

}  // namespace zarnok
