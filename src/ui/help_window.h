// SPDX-License-Identifier: GPL-3.0-or-later

// The help window (F1): how to play, the magic cards, the menu and where the files live.
#pragma once

#include <QDialog>

namespace zarnok {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(const QString& markdown, QWidget* parent);
};

}  // namespace zarnok
