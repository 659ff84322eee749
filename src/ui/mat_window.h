// SPDX-License-Identifier: GPL-3.0-or-later

// The main window Game_Mat: the mat scene scaled to the window. Its title, enabled state and
// minimized state follow the model; closing it runs the program's close handling.
#pragma once

#include <QWidget>
#include <functional>

class QKeyEvent;

namespace zarnok {

class ControlScene;
class GameMat;
class TwipsView;

class MatWindow : public QWidget {
    Q_OBJECT
public:
    explicit MatWindow(GameMat& mat, QWidget* parent = nullptr);

    TwipsView& view() const { return *view_; }
    ControlScene& scene() const { return *scene_; }
    void prepareFirstFrame();
    // Runs when the player closes the window, before it goes.
    std::function<void()> onClose;
    // Runs once, as soon as the first frame of the mat is on screen.
    std::function<void()> onFirstFrame;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addMusicVolume();
    void follow();
    void windowStateChanged();
    void followKeys();
    bool keyPressed(const QKeyEvent& event);

    GameMat& mat_;
    ControlScene* scene_;
    TwipsView* view_;
};

}  // namespace zarnok
