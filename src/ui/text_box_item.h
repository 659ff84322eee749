// SPDX-License-Identifier: GPL-3.0-or-later

// A text box on the mat: a line edit carried into the scene. Typing writes the model's text;
// the model's text and selection (the game selects all on focus) show in the box; every key
// press reaches the game first, so Enter in the name box starts the duel.
#pragma once

#include <QGraphicsProxyWidget>
#include <QLineEdit>

namespace zarnok {

class Control;
class Scheduler;

class GameLineEdit : public QLineEdit {
    Q_OBJECT
public:
    GameLineEdit(Control& control, Scheduler& scheduler);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    Control& control_;
    Scheduler& scheduler_;
};

class TextBoxItem : public QGraphicsProxyWidget {
    Q_OBJECT
public:
    TextBoxItem(Control& control, Scheduler& scheduler, QGraphicsItem* parent = nullptr);

    QLineEdit* lineEdit() const { return edit_; }

private:
    void follow();
    void typed(const QString& text);

    Control& control_;
    Scheduler& scheduler_;
    GameLineEdit* edit_;
    bool typing_ = false;
    std::pair<int, int> shownSelection_{0, 0};
};

}  // namespace zarnok
