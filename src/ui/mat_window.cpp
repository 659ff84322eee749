// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mat_window.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "duel/game_mat.h"
#include "duel/mat_layout.h"
#include "engine/input.h"
#include "engine/scheduler.h"
#include "player/keyboard.h"
#include "ui/card_preview_item.h"
#include "ui/control_item.h"
#include "ui/control_scene.h"
#include "ui/focus_frame_item.h"
#include "ui/twips_view.h"
#include "ui/volume_slider.h"
#include "ui/z_values.h"

namespace zarnok {

namespace {

// As large as comfortably fits the screen, never larger than 1.5 pixels per 15 twips.
QSize preferredSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSizeF twips(kMatWidth, kMatHeight);
    qreal scale = 1.5 / 15;
    if (screen) {
        const QSizeF room = screen->availableSize() * 0.9;
        scale = std::min({scale, room.width() / twips.width(), room.height() / twips.height()});
    }
    return (twips * scale).toSize();
}

using keyboard::Key;

// The keys of the mat's keyboard play; none for a key that is someone else's (Ctrl+T, F10).
std::optional<Key> matKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const bool shift = mods == Qt::ShiftModifier;
    if (event.key() == Qt::Key_Backtab || (event.key() == Qt::Key_Tab && shift))
        return Key::PreviousArea;
    if (event.key() == Qt::Key_Menu || (event.key() == Qt::Key_F10 && shift))
        return Key::Menu;
    if (event.key() == keyboard::kTurnKey && shift)
        return Key::Turn;
    if (mods != Qt::NoModifier)
        return std::nullopt;
    switch (event.key()) {
        case Qt::Key_Left:
            return Key::Left;
        case Qt::Key_Right:
            return Key::Right;
        case Qt::Key_Up:
            return Key::Up;
        case Qt::Key_Down:
            return Key::Down;
        case Qt::Key_Tab:
            return Key::NextArea;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return Key::Activate;
        case Qt::Key_Escape:
            return Key::Cancel;
        case keyboard::kTurnKey:
            return Key::Turn;
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_3:
        case Qt::Key_4:
        case Qt::Key_5:
            return static_cast<Key>(static_cast<int>(Key::Place1) + event.key() - Qt::Key_1);
        default:
            return std::nullopt;
    }
}

}  // namespace

MatWindow::MatWindow(GameMat& mat, QWidget* parent)
    : QWidget(parent),
      mat_(mat),
      scene_(new ControlScene(mat, *mat.Game_Mat, mat.scheduler, this)),
      view_(new TwipsView(scene_, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    addMusicVolume();
    scene_->addItem(new CardPreviewItem(mat));
    scene_->addItem(new FocusFrameItem(mat.keyFocus, *scene_));
    connect(&mat.keyFocus, &KeyFocus::changed, this, &MatWindow::followKeys);
    // A click gives a button Qt's focus: the keyboard's frame goes there too.
    connect(scene_, &QGraphicsScene::focusItemChanged, this, [this](QGraphicsItem* item) {
        auto* control = dynamic_cast<ControlItem*>(item);
        if (control && keyboard::isOnRows(mat_, &control->control()))
            mat_.keyFocus.setFocus(&control->control());
    });
    resize(preferredSize());
    setMinimumSize(320, 225);
    connect(mat.Game_Mat, &Control::changed, this, &MatWindow::follow);
    follow();
    view_->viewport()->installEventFilter(this);
    view_->installEventFilter(this);
}

// A button the keys stand on has Qt's focus too, so one control shows as focused.
void MatWindow::followKeys() {
    QGraphicsItem* item = scene_->itemFor(mat_.keyFocus.focus());
    if (item && item->flags() & QGraphicsItem::ItemIsFocusable)
        item->setFocus(Qt::TabFocusReason);
    else if (dynamic_cast<ControlItem*>(scene_->focusItem()))
        scene_->clearFocus();
}

// The mat's keys, unless the set-up panel has them: what is typed while it opens, or while the
// focus is outside it, goes to its name box.
bool MatWindow::keyPressed(const QKeyEvent& event) {
    if (mat_.PicEnterName->isShown()) {
        const QGraphicsItem* focus = scene_->focusItem();
        if (!focus || !scene_->itemFor(mat_.PicEnterName)->isAncestorOf(focus))
            mat_.TxtDuelistName->requestFocus();
        return false;
    }
    const auto key = matKey(event);
    // A held key moves the frame on, but picks up, drops or ends a turn once.
    if (!key || (event.isAutoRepeat() && (*key == Key::Activate || *key == Key::Turn)))
        return key.has_value();
    // Enter with no frame yet, and Escape with no card carried, are the focused item's or the
    // window's to handle.
    return keyboard::press(mat_, *key) || (*key != Key::Cancel && *key != Key::Activate);
}

// The slider is laid out at its size in pixels at 96 dots an inch and scaled to twips, so it
// keeps a native look at every window size.
void MatWindow::addMusicVolume() {
    constexpr qreal kTwipsPerPixel = 15;
    auto* slider = new VolumeSlider(mat_.mmcAudio);
    slider->setAccessibleName(QStringLiteral("Music volume"));
    slider->resize((QSizeF(VolumeSlider::kTwips.size()) / kTwipsPerPixel).toSize());
    QGraphicsProxyWidget* proxy = scene_->addWidget(slider);
    proxy->setPos(VolumeSlider::kTwips.topLeft());
    proxy->setScale(kTwipsPerPixel);
    proxy->setZValue(zvalue::kButton);
}

void MatWindow::follow() {
    setWindowTitle(mat_.Game_Mat->caption());
    const bool enabled = mat_.Game_Mat->isEnabled();
    // The title changes a few times a second while minimized: only a change of state repaints.
    if (enabled == view_->isEnabled())
        return;
    view_->setEnabled(enabled);
    // A disabled mat dims, so the player sees that the dialog in front has the say.
    view_->setForegroundBrush(enabled ? QBrush(Qt::NoBrush) : QBrush(QColor(20, 10, 0, 90)));
}

void MatWindow::windowStateChanged() {
    input::windowState(mat_.scheduler, *mat_.Game_Mat, isMinimized());
}

void MatWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        windowStateChanged();
}

void MatWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible())
        windowStateChanged();
}

// Showing the window is its first resize for the game, and so is every restore.
void MatWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    windowStateChanged();
}

// Makes the native window and paints the mat once off screen, so that the first frame on
// screen finds everything it draws with ready.
void MatWindow::prepareFirstFrame() {
    create();
    QImage scratch(size(), QImage::Format_ARGB32_Premultiplied);
    render(&scratch);
}

// The frame is on screen when the view's paint returns; the zero timer runs after that.
bool MatWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::KeyPress &&
        keyPressed(static_cast<const QKeyEvent&>(*event)))
        return true;
    // The mouse takes over from a card the keys carry: it goes back to the hand first.
    if (event->type() == QEvent::MouseButtonPress)
        keyboard::putBack(mat_);
    if (event->type() == QEvent::Paint && onFirstFrame)
        QTimer::singleShot(0, this, std::exchange(onFirstFrame, nullptr));
    return QWidget::eventFilter(watched, event);
}

void MatWindow::closeEvent(QCloseEvent* event) {
    if (onClose)
        onClose();
    event->accept();
}

}  // namespace zarnok
