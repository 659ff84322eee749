// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/list_item.h"
#include "ui/palette.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>

#include "engine/control.h"

namespace zarnok {

namespace {

// All sizes here are in twips, like the control's width and height.
constexpr qreal kPadding = 90;
constexpr qreal kBarWidth = 120;  // the scroll bar, right of the lines
constexpr qreal kSmallestThumb = 240;

// The same font is used for measuring in `measureNewLines` and for drawing in `paint`, so the
// measured heights match the drawn text.
QFont listFont() {
    QFont font(QStringLiteral("sans"));
    font.setPixelSize(150);
    return font;
}

}  // namespace

ListItem::ListItem(Control& control, Scheduler& scheduler, QGraphicsItem* parent)
    : ControlItem(control, scheduler, parent) {
    // This measures the lines that are already there and sets the first line before the first
    // paint.
    follow();
}

// The lines keep the scroll bar's room all the time, so they never wrap anew when it shows.
QRectF ListItem::textArea() const {
    return QRectF(0, 0, control().width(), control().height())
        .adjusted(kPadding, kPadding, -kPadding - kBarWidth, -kPadding);
}

qreal ListItem::lineHeight(int line) const {
    // `value` gives 0 for an index out of range, so a line not yet measured counts as no height.
    return heights_.value(line);
}

// Lines are only ever added at the end, or all taken away.
void ListItem::measureNewLines() {
    const QStringList& items = control().items();
    // More heights than items means the log was emptied (or shrank), so every height is dropped
    // and all lines are measured again.
    if (heights_.size() > items.size())
        heights_.clear();
    const QFontMetricsF metrics(listFont());
    // The huge height leaves only the width to limit the wrap.
    const QRectF wrap(0, 0, textArea().width(), 1e6);
    for (qsizetype line = heights_.size(); line < items.size(); ++line)
        heights_.append(metrics.boundingRect(wrap, Qt::TextWordWrap, items.at(line)).height() + 30);
}

// `heightBefore(count)` is the height of the whole log.
qreal ListItem::heightBefore(int line) const {
    qreal height = 0;
    for (int i = 0; i < line; ++i)
        height += lineHeight(i);
    return height;
}

int ListItem::firstShowing(int line) const {
    qreal used = 0;
    int first = line;
    while (first >= 0 && used + lineHeight(first) <= textArea().height()) {
        used += lineHeight(first);
        --first;
    }
    // A line taller than the whole area leaves `first` at `line`, and the line itself is returned.
    return std::min(first + 1, line);
}

int ListItem::lastFirstLine() const {
    const int count = static_cast<int>(control().items().size());
    return count == 0 ? 0 : firstShowing(count - 1);
}

int ListItem::wholeLinesShown() const {
    const int count = static_cast<int>(control().items().size());
    qreal used = 0;
    int line = first_;
    while (line < count && used + lineHeight(line) <= textArea().height())
        used += lineHeight(line++);
    return line - first_;
}

void ListItem::scrollTo(int first) {
    first_ = std::clamp(first, 0, lastFirstLine());
    update();
}

void ListItem::follow() {
    ControlItem::follow();
    const int count = static_cast<int>(control().items().size());
    // This is read before measuring, which would make the two counts equal.
    const bool added = count > heights_.size();
    measureNewLines();
    if (count == 0) {
        first_ = 0;
        return;
    }
    const int selected = control().listIndex();
    if (added)
        first_ = lastFirstLine();
    else if (selected >= 0 && selected < count && selected < first_)
        first_ = selected;
    else if (selected >= 0 && selected < count && firstShowing(selected) > first_)
        first_ = firstShowing(selected);
    first_ = std::clamp(first_, 0, count - 1);
}

// --- scrolling back ----------------------------------------------------------------------------

QRectF ListItem::scrollTrack() const {
    const QRectF area = textArea();
    // The track sits in the room the text area leaves at the right, half a padding away from the
    // text.
    return QRectF(area.right() + kPadding / 2, area.top(), kBarWidth, area.height());
}

QRectF ListItem::scrollThumb() const {
    const int count = static_cast<int>(control().items().size());
    // There is no thumb when the whole log fits.
    if (count == 0 || lastFirstLine() == 0)
        return {};
    const QRectF track = scrollTrack();
    const qreal total = heightBefore(count);
    // The thumb's height is the track's share of the visible fraction, but never less than 240.
    // For example, a track of 2000 with 8000 of text in a 2000-high area gives 500.
    const qreal height = std::max(kSmallestThumb, track.height() * textArea().height() / total);
    const qreal top = (track.height() - height) * first_ / lastFirstLine();
    return QRectF(track.left(), track.top() + top, track.width(), height);
}

void ListItem::wheelEvent(QGraphicsSceneWheelEvent* event) {
    // Each wheel event moves one line, whatever the size of its delta.
    scrollTo(first_ + (event->delta() > 0 ? -1 : 1));
    event->accept();
}

// A press on the thumb drags it; a press on the track above or below it turns a page.
void ListItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    const QRectF thumb = scrollThumb();
    if (thumb.isEmpty() ||
        !scrollTrack().adjusted(-kPadding / 2, 0, kPadding / 2, 0).contains(event->pos())) {
        ControlItem::mousePressEvent(event);
        return;
    }
    event->accept();
    if (thumb.contains(event->pos())) {
        dragFrom_ = event->pos().y();
        dragFirst_ = first_;
        return;
    }
    // A page is one line less than what shows, so one line stays in view for context, and a page
    // is at least one line.
    const int page = std::max(1, wholeLinesShown() - 1);
    scrollTo(first_ + (event->pos().y() < thumb.top() ? -page : page));
}

void ListItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (!dragFrom_) {
        ControlItem::mouseMoveEvent(event);
        return;
    }
    const qreal travel = scrollTrack().height() - scrollThumb().height();
    const qreal moved = event->pos().y() - *dragFrom_;
    // The drag distance as a share of the thumb's travel gives the share of `lastFirstLine` to
    // move. For example, travel 1500, a move of 300 and 20 as the last first line give a move of 4
    // lines. `max` keeps the division off zero.
    scrollTo(dragFirst_ + qRound(moved / std::max<qreal>(1, travel) * lastFirstLine()));
}

void ListItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (!dragFrom_) {
        ControlItem::mouseReleaseEvent(event);
        return;
    }
    // Ending the drag returns later moves to the control.
    dragFrom_.reset();
}

// --- painting ----------------------------------------------------------------------------------

void ListItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    QPainter& p = *painter;
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF rect(0, 0, control().width(), control().height());
    p.setPen(QPen(palette::kFrame, 20));
    // The parchment fill is slightly see-through.
    p.setBrush(QColor(255, 248, 228, 235));
    p.drawRoundedRect(rect.adjusted(10, 10, -10, -10), 80, 80);
    paintScrollBar(p);
    const QRectF area = textArea();
    p.save();
    // The clip keeps a line cut off at the bottom from running over the padding.
    p.setClipRect(area);
    p.setFont(listFont());
    qreal y = area.top();
    const QStringList& items = control().items();
    // Drawing stops at the area's bottom; the last line may be cut off.
    for (int line = first_; line < items.size() && y < area.bottom(); ++line) {
        const qreal height = lineHeight(line);
        const QRectF row(area.left(), y, area.width(), height);
        // The game's selected line gets a faint red band, a little wider than the text.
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

void ListItem::paintScrollBar(QPainter& p) const {
    const QRectF thumb = scrollThumb();
    if (thumb.isEmpty())
        return;
    const qreal radius = kBarWidth / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(palette::seeThrough(palette::kFrame, 40));
    p.drawRoundedRect(scrollTrack(), radius, radius);
    p.setBrush(QColor(150, 90, 20, 200));
    p.drawRoundedRect(thumb, radius, radius);
}

}  // namespace zarnok
