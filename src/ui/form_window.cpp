// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form_window.h"

#include <QCloseEvent>
#include <QGraphicsItem>
#include <QVBoxLayout>

#include "duel/game_mat.h"
#include "engine/input.h"
#include "ui/control_scene.h"
#include "ui/twips_view.h"

namespace zarnok {

namespace {

constexpr int kEscapeKey = 27;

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
    setSizeGripEnabled(true);
    connect(&window, &Control::changed, this, &FormWindow::follow);
    follow();
}

void FormWindow::follow() {
    setWindowTitle(window_.caption().isEmpty() ? QStringLiteral(" ") : window_.caption());
    if (window_.isVisible() && !isVisible())
        open();
    else if (!window_.isVisible() && isVisible())
        hide();
}

void FormWindow::open() {
    setWindowModality(modal_ && modal_() ? Qt::ApplicationModal : Qt::NonModal);
    const qreal scale = scale_ ? scale_() : 1.0 / 15;
    resize(QSizeF(window_.width() * scale, window_.height() * scale).toSize());
    if (parentWidget()) {
        const QRect over = parentWidget()->geometry();
        move(over.center() - rect().center());
    }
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
