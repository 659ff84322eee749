// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics window: every duelist's games won and lost, longest winning streak and best
// and worst life-point margin, as the statistics file holds them.
#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;

namespace zarnok {

class Statistics;

class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    StatisticsWindow(const Statistics& statistics, QWidget* parent);

    // Shows the statistics as they stand now.
    void refresh();

private:
    const Statistics& statistics_;
    QTableWidget* table_;
    QLabel* where_;
};

}  // namespace zarnok
