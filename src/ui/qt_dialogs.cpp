// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt_dialogs.h"

#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>

#include "engine/control.h"

namespace zarnok {

QtDialogs::QtDialogs(QString appDir) : appDir_(std::move(appDir)) {}

void QtDialogs::attach(QWidget* owner, std::function<QPoint(const QPointF&)> matToGlobal) {
    owner_ = owner;
    matToGlobal_ = std::move(matToGlobal);
}

void QtDialogs::message(const QString& text) {
    // The box has no icon and only an OK button, and exec blocks until the player closes it;
    // owner_ is a QPointer, so a destroyed owner leaves the box without a parent.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zarnok"), text, QMessageBox::Ok, owner_);
    box.exec();
}

std::optional<QString> QtDialogs::chooseDatabase() {
    // The dialog starts on KorinCards.zdb in the application directory; appDir_ is joined to the
    // name as it stands, so it is expected to end with a separator.
    const QString chosen =
        QFileDialog::getOpenFileName(owner_, QString(), appDir_ + QStringLiteral("KorinCards.zdb"),
                                     QStringLiteral("Access (*.zdb)"));
    // Cancelling the dialog gives an empty string, which becomes no choice.
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

int QtDialogs::popupMenu(const QList<Control*>& items, int leftTwips, int topTwips) {
    QMenu menu(owner_);
    QList<QAction*> actions;
    // Each control becomes a checkable action with its caption and check state, and actions keeps
    // the order of items, so an index into actions is an index into items.
    for (const Control* item : items) {
        QAction* action = menu.addAction(item->caption());
        action->setCheckable(true);
        action->setChecked(item->isChecked());
        actions.append(action);
    }
    // The current mode is the active item as the menu opens: the keys start from it, and a
    // screen reader reads it at once.
    const auto current = std::find_if(actions.cbegin(), actions.cend(),
                                      [](const QAction* action) { return action->isChecked(); });
    if (current != actions.cend())
        QTimer::singleShot(0, &menu, [&menu, action = *current] { menu.setActiveAction(action); });
    const QPointF at(leftTwips, topTwips);
    // Without a mapping function the twips are taken as screen pixels unchanged.
    QAction* chosen = menu.exec(matToGlobal_ ? matToGlobal_(at) : at.toPoint());
    // A menu closed without a choice gives a null action, which indexOf turns into -1.
    return static_cast<int>(actions.indexOf(chosen));
}

}  // namespace zarnok
