// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/key_focus.h"

namespace zarnok {

// Both setters emit changed only when the pointer differs; passing nullptr clears the frame or the
// carried card.
void KeyFocus::setFocus(Control* control) {
    if (focus_ == control)
        return;
    focus_ = control;
    emit changed();
}

void KeyFocus::setCarried(Control* card) {
    if (carried_ == card)
        return;
    carried_ = card;
    emit changed();
}

}  // namespace zarnok
