// SPDX-License-Identifier: GPL-3.0-or-later

// The game's message boxes, database file dialog and pop-up menus on screen.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "engine/platform.h"

class QWidget;
class QPoint;
class QPointF;

namespace zarnok {

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QString appDir);

    // The window the dialogs belong to, and where a point of the mat lies on the screen.
    void attach(QWidget* owner, std::function<QPoint(const QPointF&)> matToGlobal);

    void message(const QString& text) override;
    std::optional<QString> chooseDatabase() override;
    int popupMenu(const QList<Control*>& items, int leftTwips, int topTwips) override;

private:
    QString appDir_;
    QPointer<QWidget> owner_;
    std::function<QPoint(const QPointF&)> matToGlobal_;
};

}  // namespace zarnok
