// SPDX-License-Identifier: GPL-3.0-or-later

// A dialog window of the game (the battle window, the game-end dialog): its scene scaled like
// the mat, shown and hidden as its window control says. Only the game closes it: Escape and the
// close button are requests to the game.
#pragma once

#include <QDialog>
#include <functional>

namespace zarnok {

class Control;
class ControlScene;
class DrawnButtonItem;
class GameMat;
class TwipsView;

class FormWindow : public QDialog {
    Q_OBJECT
public:
    // `modal` tells, when the window comes up, whether it blocks the other windows; `scale` gives
    // the mat's pixels per twip, so the dialog opens at the mat's size.
    FormWindow(GameMat& mat, Control& window, std::function<bool()> modal,
               std::function<qreal()> scale, QWidget* parent = nullptr);

    TwipsView& view() const { return *view_; }
    ControlScene& scene() const { return *scene_; }

    void reject() override;  // Escape is the game's to handle
    // A button of the window that the game's design keeps outside its area, drawn under it
    // while the window is open without blocking the others: "Battle!" in the look at the last
    // battle. A click on it is a click on the button.
    void offerInLook(Control& button);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void open();
    void focusFirstButton();
    bool focusNextButton(int step);

    GameMat& mat_;
    Control& window_;
    std::function<bool()> modal_;
    std::function<qreal()> scale_;
    ControlScene* scene_;
    TwipsView* view_;
    DrawnButtonItem* lookButton_ = nullptr;
};

}  // namespace zarnok
