// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/text_box_item.h"

#include <QKeyEvent>

#include "engine/control.h"
#include "engine/input.h"
#include "ui/control_item.h"
#include "ui/z_values.h"

namespace zarnok {

GameLineEdit::GameLineEdit(Control& control, Scheduler& scheduler)
    : control_(control), scheduler_(scheduler) {
    setAcceptDrops(false);
    setFrame(false);
    // Sizes are in twips: the scene scales the box with the mat.
    setStyleSheet(QStringLiteral(
        "QLineEdit { background: #fff8e6; color: #3c2002; border: 18px solid #6e3c00;"
        " border-radius: 80px; padding: 0 70px; font-size: 200px; font-weight: bold;"
        " selection-background-color: #b4501e; selection-color: white; }"));
}

void GameLineEdit::keyPressEvent(QKeyEvent* event) {
    input::keyPress(scheduler_, control_, gameKeyCode(event->key()));
    QLineEdit::keyPressEvent(event);
}

void GameLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    input::gotFocus(scheduler_, control_);
    // After the mouse press that brought the focus has placed the cursor, show what the game
    // selected on focus.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (control_.selLength() > 0)
                setSelection(control_.selStart(), control_.selLength());
        },
        Qt::QueuedConnection);
}

TextBoxItem::TextBoxItem(Control& control, Scheduler& scheduler, QGraphicsItem* parent)
    : QGraphicsProxyWidget(parent),
      control_(control),
      scheduler_(scheduler),
      edit_(new GameLineEdit(control, scheduler)) {
    setWidget(edit_);
    setZValue(zvalue::kWindowed);
    // The line edit paints its text with a clip of its own, past the panel it stands in while
    // the panel grows; drawn into a cached picture first, it stays inside the panel.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    connect(edit_, &QLineEdit::textEdited, this, &TextBoxItem::typed);
    connect(&control, &Control::changed, this, &TextBoxItem::follow);
    connect(&control, &Control::focusRequested, this, [this] {
        setFocus(Qt::OtherFocusReason);
        edit_->setFocus(Qt::OtherFocusReason);
    });
    follow();
}

void TextBoxItem::typed(const QString& text) {
    typing_ = true;
    input::type(scheduler_, control_, text);
    typing_ = false;
}

void TextBoxItem::follow() {
    setPos(control_.left(), control_.top());
    resize(control_.width(), control_.height());
    setVisible(control_.isVisible());
    setEnabled(control_.isEnabled());
    setToolTip(control_.tooltip());
    if (typing_) {
        shownSelection_ = {control_.selStart(), control_.selLength()};
        return;
    }
    // A hidden box (the card name the picture lookup keeps) changes often: its line edit
    // follows once it shows, so that screen readers hear of no text nobody sees.
    if (!control_.isVisible())
        return;
    if (edit_->text() != control_.text())
        edit_->setText(control_.text());
    const std::pair<int, int> selection{control_.selStart(), control_.selLength()};
    if (selection != shownSelection_) {
        shownSelection_ = selection;
        edit_->setSelection(selection.first, selection.second);
    }
}

}  // namespace zarnok
