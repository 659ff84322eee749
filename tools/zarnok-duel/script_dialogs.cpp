// SPDX-License-Identifier: GPL-3.0-or-later

#include "script_dialogs.h"

#include "engine/control.h"
#include "engine/scheduler.h"

namespace zarnok {

// Takes the oldest queued hold time and turns its milliseconds into seconds for the scheduler's
// pause. With none queued, the dialog answers at once.
void ScriptDialogs::holdOpen() {
    if (!heldOpenMs_.isEmpty())
        scheduler_.pause(static_cast<double>(heldOpenMs_.takeFirst()) / 1000.0);
}

void ScriptDialogs::message(const QString& text) {
    ++messages_;
    lastMessage_ = text;
    out_ << "message: " << text << Qt::endl;
    holdOpen();
}

std::optional<QString> ScriptDialogs::chooseDatabase() {
    out_ << "dialog: open" << Qt::endl;
    holdOpen();
    // An empty queue is treated the same as "cancel": both give nullopt.
    if (answers_.isEmpty()) {
        return std::nullopt;
    }
    const QString answer = answers_.takeFirst();
    if (answer == QLatin1String("cancel")) {
        return std::nullopt;
    }
    return answer;
}

int ScriptDialogs::popupMenu(const QList<Control*>& items, int, int) {
    // The choice serves one menu only. Resetting it to -1 dismisses the next menu unless a new
    // choice is set.
    const int choice = menuChoice_;
    menuChoice_ = -1;
    QStringList captions;
    for (const Control* item : items) {
        captions.append((item->isChecked() ? QStringLiteral("*") : QString()) + item->caption());
    }
    out_ << "menu: " << captions.join(QStringLiteral(" | ")) << Qt::endl;
    holdOpen();
    // An out-of-range choice, such as 5 for three items, dismisses the menu like -1.
    return choice >= 0 && choice < items.size() ? choice : -1;
}

}  // namespace zarnok
