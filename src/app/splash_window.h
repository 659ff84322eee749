// SPDX-License-Identifier: GPL-3.0-or-later

// The splash window on screen: the intro movie playing above the title, version and skip label
// of the splash model. Clicks and keys go to the model, which decides when the splash closes.
#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>

#include "app/splash.h"
#include "ui/swf_view.h"

namespace zarnok {

class Scheduler;

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    SplashWindow(Scheduler& scheduler, const QString& appDir, std::function<void()> openMat);

    Splash& model() { return splash_; }
    SwfView& movie() { return *movie_; }
    QLabel& skipLabel() { return *skip_; }
    // Runs once, after the first frame and then the text are on screen.
    std::function<void()> onFirstFrame;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label(Control* control);
    void place(QWidget* widget, const Control* control);
    void follow();
    void showText();

    Scheduler& scheduler_;
    Splash splash_;
    SwfView* movie_;
    QLabel *product_, *version_, *skip_;
    bool painted_ = false;
};

// Shows the splash; it deletes itself when it closes, after `openMat` has run. `afterFirstFrame`
// runs once the splash is on screen, so the splash never waits for it.
void showSplash(Scheduler& scheduler, const QString& appDir, std::function<void()> openMat,
                std::function<void()> afterFirstFrame = {});

}  // namespace zarnok
