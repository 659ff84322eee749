// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/menu_button_item.h"

namespace zarnok {

// Placed at kTwips, its fixed spot on the mat in twips, declared beside the class.
MenuButtonItem::MenuButtonItem()
    : DrawnButtonItem(QStringLiteral("CmdGameMenu"), QStringLiteral("Menu"), kTwips) {
    setToolTip(QStringLiteral("Statistics, battle speed, help, full screen (F10)"));
}

}  // namespace zarnok
