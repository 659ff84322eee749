// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/statistics_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "duel/statistics.h"
#include "ui/screen_fit.h"

namespace zarnok {

namespace {

// The number of these headers sets the table's column count, and refresh fills each row in this
// order.
const QStringList kColumns{
    QStringLiteral("Duelist"),     QStringLiteral("Opponent"),       QStringLiteral("Won"),
    QStringLiteral("Lost"),        QStringLiteral("Longest streak"), QStringLiteral("Best margin"),
    QStringLiteral("Worst margin")};

// Only ItemIsEnabled is set, so a cell can be neither selected nor edited; number cells are
// right-aligned.
QTableWidgetItem* cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

// The table starts with no rows; refresh in the body sets them.
StatisticsWindow::StatisticsWindow(Statistics& statistics, QWidget* parent)
    : QDialog(parent),
      statistics_(statistics),
      table_(new QTableWidget(0, static_cast<int>(kColumns.size()), this)),
      empty_(new QLabel(QStringLiteral("No game has been finished yet."), this)) {
    setWindowTitle(QStringLiteral("Zarnok Statistics"));
    table_->setHorizontalHeaderLabels(kColumns);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* reset = buttons->addButton(QStringLiteral("&Reset…"), QDialogButtonBox::ResetRole);
    connect(reset, &QPushButton::clicked, this, &StatisticsWindow::askToReset);
    // Close hides the window instead of deleting it, so it can be shown again and refreshed.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(empty_);
    layout->addWidget(buttons);
    refresh();
    // Placing comes after refresh, so the window is centred at the size fitToTable gave it.
    screen::place(*this, parent);
}

void StatisticsWindow::refresh() {
    const auto& duelists = statistics_.duelists();
    // One row per key, and each key pairs a duelist with an opponent kind, so one name can take
    // two rows.
    table_->setRowCount(static_cast<int>(duelists.size()));
    int row = 0;
    for (auto it = duelists.begin(); it != duelists.end(); ++it, ++row) {
        const DuelistRecord& r = it.value();
        // Any opponent kind other than Challenging is shown as Classic.
        const QStringList values{it.key().duelist,
                                 it.key().opponent == OpponentKind::Challenging
                                     ? QStringLiteral("Challenging")
                                     : QStringLiteral("Classic"),
                                 QString::number(r.won),
                                 QString::number(r.lost),
                                 QString::number(r.longestStreak),
                                 marginText(r.bestMargin),
                                 marginText(r.worstMargin)};
        // Columns 2 to 6 hold numbers and are right-aligned; the duelist and opponent columns are
        // not; setItem replaces a row's earlier items.
        for (int column = 0; column < values.size(); ++column)
            table_->setItem(row, column, cell(values[column], column > 1));
    }
    // The label shows only when there are no rows, for instance after a reset.
    empty_->setVisible(duelists.isEmpty());
    fitToTable();
}

// As large as the table's content (no larger than the screen, where the columns scroll).
void StatisticsWindow::fitToTable() {
    table_->resizeColumnsToContents();
    adjustSize();
    // adjustSize grows the dialog to its layout's wish, then the size is capped at the room on the
    // parent's screen: a wish of 900 by 300 with room of 800 by 600 gives 800 by 300, and the
    // table scrolls.
    resize(size().boundedTo(screen::room(parentWidget())));
}

void StatisticsWindow::askToReset() {
    const auto answer = QMessageBox::question(
        this, QStringLiteral("Zarnok"),
        QStringLiteral("Forget the games of every duelist? The statistics start afresh."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Anything but Yes, closing the box included, keeps the statistics; No is the default button,
    // so Enter alone does not erase them.
    if (answer != QMessageBox::Yes)
        return;
    statistics_.reset();
    // After the reset refresh leaves no rows and shows the empty label.
    refresh();
}

}  // namespace zarnok
