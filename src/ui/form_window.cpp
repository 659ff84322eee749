// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form_window.h"

#include <QCloseEvent>
#include <QGraphicsItem>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "duel/game_mat.h"
#include "engine/input.h"
#include "ui/control_scene.h"
#include "ui/drawn_button_item.h"
#include "ui/screen_fit.h"
#include "ui/twips_view.h"

namespace zarnok {

namespace {

constexpr int kEscapeKey = 27;
constexpr int kLookMargin = 120;  // twips round a button offered in the look

// The title bar's text while the window's own caption is empty, as the game leaves it.
QString titleOf(const Control& window) {
    if (!window.caption().isEmpty())
        return window.caption();
    if (window.name() == QLatin1String("frmBattle"))
        return QStringLiteral("Zarnok Battle");
    if (window.name() == QLatin1String("frmGameEnd"))
        return QStringLiteral("Zarnok Game Over");
    return QStringLiteral("Zarnok");
}

}  // namespace

FormWindow::FormWindow(GameMat& mat, Control& window, std::function<bool()> modal,
                       std::function<qreal()> scale, QWidget* parent)
    : QDialog(parent),
      mat_(mat),
      window_(window),
      modal_(std::move(modal)),
      scale_(std::move(scale)),
      scene_(new ControlScene(mat, window, mat.scheduler, this)),
      view_(new TwipsView(scene_, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    // Its scene has the size of the game's design: a larger window would only show more border.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    connect(&window, &Control::changed, this, &FormWindow::follow);
    view_->installEventFilter(this);
    follow();
}

// Tab and the arrows go from button to button, round the window's order.
bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_ || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Right:
        case Qt::Key_Down:
            return focusNextButton(1);
        case Qt::Key_Backtab:
        case Qt::Key_Left:
        case Qt::Key_Up:
            return focusNextButton(-1);
        default:
            return false;
    }
}

bool FormWindow::focusNextButton(int step) {
    QList<QGraphicsItem*> buttons;
    for (Control* control : mat_.windowControls(&window_)) {
        QGraphicsItem* item = scene_->itemFor(control);
        if (item && control->kind() == Control::Kind::Button && control->isReachable())
            buttons.append(item);
    }
    if (buttons.isEmpty())
        return false;
    const auto at = buttons.indexOf(scene_->focusItem());
    const auto next = at < 0 ? 0 : (at + step + buttons.size()) % buttons.size();
    scene_->setFocusItem(buttons[next], Qt::TabFocusReason);
    return true;
}

void FormWindow::follow() {
    setWindowTitle(titleOf(window_));
    if (window_.isVisible() && !isVisible())
        open();
    else if (!window_.isVisible() && isVisible())
        hide();
}

void FormWindow::offerInLook(Control& button) {
    const QRect under((window_.width() - button.width()) / 2, window_.height() + kLookMargin,
                      button.width(), button.height());
    lookButton_ = new DrawnButtonItem(button.name(), button.caption(), under);
    lookButton_->setVisible(false);
    scene_->addItem(lookButton_);
    connect(lookButton_, &DrawnButtonItem::clicked, this,
            [this, &button] { input::click(mat_.scheduler, button); });
}

// The window shows its design area, and under it the look's button while it blocks nothing.
void FormWindow::open() {
    const bool modal = modal_ && modal_();
    setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    QRectF twips(0, 0, window_.width(), window_.height());
    if (lookButton_) {
        lookButton_->setVisible(!modal);
        if (!modal)
            twips.setBottom(lookButton_->sceneBoundingRect().bottom() + kLookMargin);
    }
    scene_->setSceneRect(twips);
    const qreal scale = scale_ ? scale_() : 1.0 / 15;
    setFixedSize(screen::fitted((twips.size() * scale).toSize(), parentWidget()));
    screen::place(*this, parentWidget());
    show();
    raise();
    activateWindow();
    focusFirstButton();
}

// The first button in the window's order holds the keyboard focus when it opens.
void FormWindow::focusFirstButton() {
    for (Control* control : mat_.windowControls(&window_)) {
        if (control->kind() == Control::Kind::Button && control->isVisible()) {
            if (QGraphicsItem* item = scene_->itemFor(control)) {
                scene_->setFocusItem(item, Qt::OtherFocusReason);
                return;
            }
        }
    }
}

// Escape that no control took goes to the window, which decides.
void FormWindow::reject() {
    input::keyPress(mat_.scheduler, window_, kEscapeKey);
}

// The title bar's close button asks the game, which hides the window if it may close; the
// program itself closes it on quitting.
void FormWindow::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        input::closeRequest(mat_.scheduler, window_);
        event->ignore();
    } else {
        event->accept();
    }
}

}  // namespace zarnok
