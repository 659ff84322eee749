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

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label(Control* control);
    void place(QWidget* widget, const Control* control);
    void follow();

    Scheduler& scheduler_;
    Splash splash_;
    SwfView* movie_;
    QLabel *product_, *version_, *skip_;
};

// Shows the splash; it deletes itself when it closes, after `openMat` has run.
void showSplash(Scheduler& scheduler, const QString& appDir, std::function<void()> openMat);

}  // namespace zarnok
