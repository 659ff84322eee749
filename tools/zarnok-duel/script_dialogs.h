// SPDX-License-Identifier: GPL-3.0-or-later

// The driver's answers to the game's dialogs: message boxes are printed and acknowledged, the
// database file dialog takes the script's pending answer, a pop-up menu the pending choice. A
// recorded duel also says how long each dialog stayed open: the game's clock runs on meanwhile.
#pragma once

#include <QStringList>
#include <QTextStream>
#include <optional>

#include "engine/platform.h"

namespace zarnok {

class Scheduler;

class ScriptDialogs : public Dialogs {
public:
    ScriptDialogs(QTextStream& out, Scheduler& scheduler) : out_(out), scheduler_(scheduler) {}

    void message(const QString& text) override;
    std::optional<QString> chooseDatabase() override;
    int popupMenu(const QList<Control*>& items, int leftTwips, int topTwips) override;

    // Each answer serves one file dialog; "cancel" cancels it.
    void queueAnswer(const QString& answer) { answers_.append(answer); }
    // The item to choose in the next pop-up menu (-1 dismisses it).
    void setMenuChoice(int choice) { menuChoice_ = choice; }
    // The next dialog, of whatever kind, stays open this long before its answer.
    void queueHeldOpen(qint64 ms) { heldOpenMs_.append(ms); }
    int messagesShown() const { return messages_; }
    const QString& lastMessage() const { return lastMessage_; }

private:
    void holdOpen();

    QTextStream& out_;
    Scheduler& scheduler_;
    QStringList answers_;
    QList<qint64> heldOpenMs_;
    int menuChoice_ = -1;
    int messages_ = 0;
    QString lastMessage_;
};

}  // namespace zarnok
