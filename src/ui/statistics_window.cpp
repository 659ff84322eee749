// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/statistics_window.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "duel/statistics.h"

namespace zarnok {

namespace {

const QStringList kColumns{QStringLiteral("Duelist"),     QStringLiteral("Won"),
                           QStringLiteral("Lost"),        QStringLiteral("Longest streak"),
                           QStringLiteral("Best margin"), QStringLiteral("Worst margin")};

QTableWidgetItem* cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

StatisticsWindow::StatisticsWindow(const Statistics& statistics, QWidget* parent)
    : QDialog(parent),
      statistics_(statistics),
      table_(new QTableWidget(0, static_cast<int>(kColumns.size()), this)),
      where_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Zarnok Statistics"));
    table_->setHorizontalHeaderLabels(kColumns);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    where_->setWordWrap(true);
    where_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(where_);
    layout->addWidget(buttons);
    resize(640, 320);
    refresh();
}

void StatisticsWindow::refresh() {
    const auto& duelists = statistics_.duelists();
    table_->setRowCount(static_cast<int>(duelists.size()));
    int row = 0;
    for (auto it = duelists.begin(); it != duelists.end(); ++it, ++row) {
        const DuelistRecord& r = it.value();
        const QStringList values{it.key(),
                                 QString::number(r.won),
                                 QString::number(r.lost),
                                 QString::number(r.longestStreak),
                                 marginText(r.bestMargin),
                                 marginText(r.worstMargin)};
        for (int column = 0; column < values.size(); ++column)
            table_->setItem(row, column, cell(values[column], column > 0));
    }
    where_->setText(
        duelists.isEmpty()
            ? QStringLiteral("No game has been finished yet. Kept in %1")
                  .arg(QDir::toNativeSeparators(statistics_.file()))
            : QStringLiteral("Kept in %1").arg(QDir::toNativeSeparators(statistics_.file())));
}

}  // namespace zarnok
