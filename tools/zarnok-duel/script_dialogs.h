// The driver's answers to the game's dialogs: message boxes are printed and acknowledged, the
// database file dialog takes the script's pending answer, a pop-up menu the pending choice.
#pragma once

#include <QStringList>
#include <QTextStream>
#include <optional>

#include "engine/platform.h"

namespace zarnok {

class ScriptDialogs : public Dialogs {
public:
    explicit ScriptDialogs(QTextStream& out) : out_(out) {}

    void message(const QString& text) override;
    std::optional<QString> chooseDatabase() override;
    int popupMenu(const QList<Control*>& items, int leftTwips, int topTwips) override;

    // Each answer serves one file dialog; "cancel" cancels it.
    void queueAnswer(const QString& answer) { answers_.append(answer); }
    // The item to choose in the next pop-up menu (-1 dismisses it).
    void setMenuChoice(int choice) { menuChoice_ = choice; }
    int messagesShown() const { return messages_; }
    const QString& lastMessage() const { return lastMessage_; }

private:
    QTextStream& out_;
    QStringList answers_;
    int menuChoice_ = -1;
    int messages_ = 0;
    QString lastMessage_;
};

}  // namespace zarnok
