// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mat_window.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "duel/game_mat.h"
#include "duel/mat_layout.h"
#include "engine/input.h"
#include "engine/scheduler.h"
#include "ui/card_preview_item.h"
#include "ui/control_scene.h"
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
    resize(preferredSize());
    setMinimumSize(320, 225);
    connect(mat.Game_Mat, &Control::changed, this, &MatWindow::follow);
    follow();
    view_->viewport()->installEventFilter(this);
}

// The slider is laid out at its size in pixels at 96 dots an inch and scaled to twips, so it
// keeps a native look at every window size.
void MatWindow::addMusicVolume() {
    constexpr qreal kTwipsPerPixel = 15;
    auto* slider = new VolumeSlider(mat_.mmcAudio);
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
