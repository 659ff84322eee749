// SPDX-License-Identifier: GPL-3.0-or-later

#include "control.h"

namespace zarnok {

namespace {

// Writes `value` only when it differs and reports whether it did, so each setter that uses it
// emits changed() only for a real change. T needs operator==; for Picture that compares kind and
// card name, not bytes.
template <typename T>
bool assign(T& field, const T& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

// The words read() gives for every boolean property.
QString boolText(bool on) {
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace

// The container is not owned. fullName, isShown and isReachable follow the container chain through
// raw pointers, so each container must outlive the controls inside it.
Control::Control(Kind kind, QString name, int index, Control* container)
    : kind_(kind), name_(std::move(name)), index_(index), container_(container) {}

// The first enclosing window other than Game_Mat becomes the prefix; a Game_Mat window is passed
// over and the climb goes on outward. For example, label LblP1LifePoints inside window frmBattle
// gives "frmBattle.LblP1LifePoints", and index 2 of P1PicCard with only Game_Mat above it gives
// "P1PicCard 2".
QString Control::fullName() const {
    QString full = name_;
    for (Control* outer = container_; outer; outer = outer->container_) {
        if (outer->kind_ == Kind::Window && outer->name_ != QLatin1String("Game_Mat")) {
            full = outer->name_ + QLatin1Char('.') + full;
            break;
        }
    }
    // kNoIndex (-1) adds no suffix.
    return index_ == kNoIndex ? full : full + QLatin1Char(' ') + QString::number(index_);
}

// There is no equality test here: even the same picture emits changed() and runs onPictureChange.
void Control::setPicture(const Picture& picture) {
    picture_ = picture;
    emit changed();
    if (onPictureChange) {
        onPictureChange();
    }
}

void Control::setTooltip(const QString& text) {
    if (assign(tooltip_, text))
        emit changed();
}

void Control::setCaption(const QString& text) {
    if (assign(caption_, text))
        emit changed();
}

// A real change of text also resets the selection to 0,0, so an old selection does not carry over
// to the new text.
void Control::setText(const QString& text) {
    if (assign(text_, text)) {
        selStart_ = selLength_ = 0;
        emit changed();
    }
}

// Start and length are not checked against the text, and changed() is emitted even when nothing
// moved.
void Control::select(int start, int length) {
    selStart_ = start;
    selLength_ = length;
    emit changed();
}

void Control::setEnabled(bool on) {
    if (assign(enabled_, on))
        emit changed();
}

void Control::setVisible(bool on) {
    if (assign(visible_, on))
        emit changed();
}

// Walks from this control up through every container; any hidden one hides it.
bool Control::isShown() const {
    for (const Control* c = this; c; c = c->container_) {
        if (!c->visible_)
            return false;
    }
    return true;
}

// Like isShown, but each control on the way must also be enabled. An enabled button in a disabled
// frame is shown but not reachable.
bool Control::isReachable() const {
    for (const Control* c = this; c; c = c->container_) {
        if (!c->visible_ || !c->enabled_)
            return false;
    }
    return true;
}

// Selecting a grouped control first deselects every other member of the group, each one emitting
// changed() only if it was selected. Deselecting touches only this control. The group list is not
// owned, and it may contain this control.
void Control::setSelected(bool on) {
    if (on && group_) {
        for (Control* other : *group_) {
            if (other != this)
                other->setSelected(false);
        }
    }
    if (assign(selected_, on))
        emit changed();
}

void Control::setChecked(bool on) {
    if (assign(checked_, on))
        emit changed();
}

void Control::setDrop(DropMode mode) {
    if (assign(drop_, mode))
        emit changed();
}

void Control::setDrag(DragMode mode) {
    if (assign(drag_, mode))
        emit changed();
}

void Control::setPointer(Pointer pointer) {
    if (assign(pointer_, pointer))
        emit changed();
}

void Control::setLeft(int twips) {
    if (assign(left_, twips))
        emit changed();
}

void Control::setTop(int twips) {
    if (assign(top_, twips))
        emit changed();
}

void Control::setWidth(int twips) {
    if (assign(width_, twips))
        emit changed();
}

void Control::setHeight(int twips) {
    if (assign(height_, twips))
        emit changed();
}

// Sets all four values without comparing them, so changed() fires once for the whole move instead
// of up to four times, and it fires even when nothing moved.
void Control::setGeometry(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    emit changed();
}

void Control::setFill(int colour) {
    if (assign(fill_, colour))
        emit changed();
}

// Adding a line leaves listIndex as it was.
void Control::addItem(const QString& line) {
    items_.append(line);
    emit changed();
}

// With no lines left, the selected line drops to -1.
void Control::clearItems() {
    items_.clear();
    listIndex_ = -1;
    emit changed();
}

// The index is not checked against the number of lines.
void Control::setListIndex(int index) {
    if (assign(listIndex_, index))
        emit changed();
}

void Control::setMinimized(bool on) {
    if (assign(minimized_, on))
        emit changed();
}

void Control::setFile(const QString& path) {
    if (assign(file_, path))
        emit changed();
}

void Control::setPlaying(bool on) {
    if (assign(playing_, on))
        emit changed();
}

// Only emits focusRequested; no focus is stored on the control.
void Control::requestFocus() {
    if (isReachable())
        emit focusRequested();
}

// Names match exactly, in lower case. Booleans read "true" or "false", numbers read as decimal,
// and the picture reads through Picture::describe.
std::optional<QString> Control::read(const QString& property) const {
    if (property == QLatin1String("picture"))
        return picture_.describe();
    if (property == QLatin1String("tooltip"))
        return tooltip_;
    if (property == QLatin1String("caption"))
        return caption_;
    if (property == QLatin1String("text"))
        return text_;
    if (property == QLatin1String("enabled"))
        return boolText(enabled_);
    if (property == QLatin1String("visible"))
        return boolText(visible_);
    if (property == QLatin1String("selected"))
        return boolText(selected_);
    if (property == QLatin1String("checked"))
        return boolText(checked_);
    if (property == QLatin1String("minimized"))
        return boolText(minimized_);
    if (property == QLatin1String("playing"))
        return boolText(playing_);
    if (property == QLatin1String("file"))
        return file_;
    // Each two-valued enum prints one of two words; any value other than the named one prints the
    // other word.
    if (property == QLatin1String("drop")) {
        return drop_ == DropMode::Auto ? QStringLiteral("auto") : QStringLiteral("none");
    }
    if (property == QLatin1String("drag")) {
        return drag_ == DragMode::Auto ? QStringLiteral("auto") : QStringLiteral("off");
    }
    if (property == QLatin1String("pointer")) {
        return pointer_ == Pointer::Drag ? QStringLiteral("drag") : QStringLiteral("default");
    }
    if (property == QLatin1String("fill"))
        return QString::number(fill_);
    if (property == QLatin1String("left"))
        return QString::number(left_);
    if (property == QLatin1String("top"))
        return QString::number(top_);
    if (property == QLatin1String("width"))
        return QString::number(width_);
    if (property == QLatin1String("height"))
        return QString::number(height_);
    // The number of list lines.
    if (property == QLatin1String("count"))
        return QString::number(items_.size());
    if (property == QLatin1String("listindex"))
        return QString::number(listIndex_);
    if (property == QLatin1String("selstart"))
        return QString::number(selStart_);
    if (property == QLatin1String("sellength"))
        return QString::number(selLength_);
    return std::nullopt;
}

}  // namespace zarnok
