// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/splash_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "engine/input.h"

namespace zarnok {

namespace {

constexpr double kTwipsPerPixel = 15.0;  // 1440 twips an inch at 96 pixels an inch

int pixels(int twips) {
    return qRound(twips / kTwipsPerPixel);
}

}  // namespace

SplashWindow::SplashWindow(Scheduler& scheduler, const QString& appDir,
                           std::function<void()> openMat)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      scheduler_(scheduler),
      splash_(scheduler, appDir, std::move(openMat)),
      movie_(new SwfView(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Zarnok"));
    // A palette rather than a style sheet: the style sheet engine would slow the first frame.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, QColor(0xe8, 0xd9, 0xa8));
    setPalette(colours);
    setAutoFillBackground(true);
    place(this, splash_.frmSplash);
    place(movie_, splash_.ShockwaveFlash1);
    product_ = label(splash_.lblProductName);
    version_ = label(splash_.lblVersion);
    skip_ = label(splash_.Label1);
    QFont title = product_->font();
    title.setPixelSize(20);
    title.setBold(true);
    product_->setFont(title);
    skip_->setAlignment(Qt::AlignCenter);
    skip_->setCursor(Qt::PointingHandCursor);
    skip_->installEventFilter(this);
    version_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (Control* control : {splash_.frmSplash, splash_.ShockwaveFlash1})
        connect(control, &Control::changed, this, &SplashWindow::follow);
    splash_.Form_Load();
}

QLabel* SplashWindow::label(Control* control) {
    auto* widget = new QLabel(control->caption(), this);
    widget->hide();  // until the first frame is on screen
    place(widget, control);
    connect(control, &Control::changed, widget,
            [widget, control] { widget->setText(control->caption()); });
    return widget;
}

void SplashWindow::place(QWidget* widget, const Control* control) {
    widget->setGeometry(pixels(control->left()), pixels(control->top()), pixels(control->width()),
                        pixels(control->height()));
    if (widget == this)
        setFixedSize(size());
}

// The movie starts and stops with the model; the window closes when the model unloads.
void SplashWindow::follow() {
    const Control* flash = splash_.ShockwaveFlash1;
    if (flash->isPlaying() && !movie_->isPlaying()) {
        movie_->load(flash->file());
        movie_->play();
    } else if (!flash->isPlaying()) {
        movie_->stop();
    }
    if (!splash_.frmSplash->isVisible())
        close();
}

// The frame is flushed to the screen when this paint returns; the zero timer runs after that.
void SplashWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!std::exchange(painted_, true))
        QTimer::singleShot(0, this, &SplashWindow::showText);
}

// Text needs the font database, which costs more than all the rest of the first frame: the
// title, version and skip label come in the second.
void SplashWindow::showText() {
    for (QLabel* text : {product_, version_, skip_})
        text->show();
    repaint();
    // Window managers leave a splash without the keyboard unless it asks, once they have taken
    // it on (it is on screen now): then a key skips the intro.
    activateWindow();
    if (onFirstFrame)
        QTimer::singleShot(0, qApp, std::exchange(onFirstFrame, nullptr));
}

void SplashWindow::mousePressEvent(QMouseEvent*) {
    input::click(scheduler_, *splash_.frmSplash);
}

void SplashWindow::keyPressEvent(QKeyEvent* event) {
    input::keyPress(scheduler_, *splash_.frmSplash, event->key());
}

// Closed by the window system, the splash opens the mat as every other way of closing it does;
// else the program would live on without a window, holding its single-instance lock.
void SplashWindow::closeEvent(QCloseEvent* event) {
    if (splash_.frmSplash->isVisible())
        input::closeRequest(scheduler_, *splash_.frmSplash);
    QWidget::closeEvent(event);
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == skip_ && event->type() == QEvent::MouseButtonPress) {
        input::click(scheduler_, *splash_.Label1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void showSplash(Scheduler& scheduler, const QString& appDir, std::function<void()> openMat,
                std::function<void()> afterFirstFrame) {
    auto* window = new SplashWindow(scheduler, appDir, std::move(openMat));
    window->onFirstFrame = std::move(afterFirstFrame);
    // A splash stands in the middle of the screen, whatever the window manager would choose.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), window->sizeHint().expandedTo(window->size()));
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    window->show();
}

}  // namespace zarnok
