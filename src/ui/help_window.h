// SPDX-License-Identifier: GPL-3.0-or-later

// The help window (F1): how to play, the cards, the menu and its keys, where the files are.
#pragma once

#include <QDialog>

namespace zarnok {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(const QString& markdown, QWidget* parent);
};

}  // namespace zarnok
