// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/list_item.h"

#include <QFontMetricsF>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>

#include "engine/control.h"

namespace zarnok {

namespace {

constexpr qreal kPadding = 90;

QFont listFont() {
    QFont font(QStringLiteral("sans"));
    font.setPixelSize(150);
    return font;
}

}  // namespace

ListItem::ListItem(Control& control, Scheduler& scheduler, QGraphicsItem* parent)
    : ControlItem(control, scheduler, parent) {
    follow();
}

QRectF ListItem::textArea() const {
    return QRectF(0, 0, control().width(), control().height())
        .adjusted(kPadding, kPadding, -kPadding, -kPadding);
}

qreal ListItem::lineHeight(int line) const {
    const QFontMetricsF metrics(listFont());
    const QRectF area = textArea();
    return metrics
               .boundingRect(QRectF(0, 0, area.width(), 1e6), Qt::TextWordWrap,
                             control().items().at(line))
               .height() +
           30;
}

int ListItem::firstShowing(int line) const {
    qreal used = 0;
    int first = line;
    while (first >= 0 && used + lineHeight(first) <= textArea().height()) {
        used += lineHeight(first);
        --first;
    }
    return std::min(first + 1, line);
}

void ListItem::follow() {
    ControlItem::follow();
    const int count = static_cast<int>(control().items().size());
    if (count == 0) {
        first_ = 0;
        return;
    }
    const int selected = control().listIndex();
    if (selected >= 0 && selected < count && (selected < first_ || firstShowing(selected) > first_))
        first_ = selected < first_ ? selected : firstShowing(selected);
    first_ = std::clamp(first_, 0, count - 1);
}

void ListItem::wheelEvent(QGraphicsSceneWheelEvent* event) {
    const int count = static_cast<int>(control().items().size());
    const int step = event->delta() > 0 ? -1 : 1;
    first_ = std::clamp(first_ + step, 0, std::max(0, count - 1));
    update();
    event->accept();
}

void ListItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    QPainter& p = *painter;
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF rect(0, 0, control().width(), control().height());
    p.setPen(QPen(QColor(110, 60, 0), 20));
    p.setBrush(QColor(255, 248, 228, 235));
    p.drawRoundedRect(rect.adjusted(10, 10, -10, -10), 80, 80);
    const QRectF area = textArea();
    p.save();
    p.setClipRect(area);
    p.setFont(listFont());
    qreal y = area.top();
    const QStringList& items = control().items();
    for (int line = first_; line < items.size() && y < area.bottom(); ++line) {
        const qreal height = lineHeight(line);
        const QRectF row(area.left(), y, area.width(), height);
        if (line == control().listIndex()) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(150, 40, 20, 45));
            p.drawRoundedRect(row.adjusted(-40, 0, 40, 0), 40, 40);
        }
        p.setPen(QColor(50, 26, 2));
        p.drawText(row.adjusted(0, 15, 0, -15), Qt::TextWordWrap, items.at(line));
        y += height;
    }
    p.restore();
}

}  // namespace zarnok
