// SPDX-License-Identifier: GPL-3.0-or-later

// What the game asks of the world around it without knowing who answers: message boxes, the
// database file dialog and pop-up menus. The Qt views answer on screen; the driver answers
// from its script.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace zarnok {

class Control;

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message box with only an OK button and the title "Zarnok"; returns once acknowledged.
    virtual void message(const QString& text) = 0;
    // The database file dialog: filter "Access (*.zdb)|*.zdb", file name preset "KorinCards.zdb".
    // The chosen full path, or nothing when cancelled.
    virtual std::optional<QString> chooseDatabase() = 0;
    // A modal pop-up menu of `items` with its top-left corner at `leftTwips`, `topTwips` of the
    // mat. Returns the chosen item's position in the list, or -1 when dismissed.
    virtual int popupMenu(const QList<Control*>& items, int leftTwips, int topTwips) = 0;
};

}  // namespace zarnok
