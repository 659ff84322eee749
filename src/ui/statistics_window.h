// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics window: every duelist's games won and lost, longest winning streak and best
// and worst life-point margin, as the statistics file holds them. "Reset…" forgets them all,
// once the player has said yes.
#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;

namespace zarnok {

class Statistics;

class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    StatisticsWindow(Statistics& statistics, QWidget* parent);

    // Shows the statistics as they stand now.
    void refresh();
    // Asks the player, and on a yes clears the statistics.
    void askToReset();

private:
    void fitToTable();

    Statistics& statistics_;
    QTableWidget* table_;
    QLabel* empty_;
};

}  // namespace zarnok
