// SPDX-License-Identifier: GPL-3.0-or-later

// The splash window frmSplash: the intro movie, the program's title and version, and the way to
// the mat. The first click, key, "[ Skip Intro ]", close request of the window system or the end
// of its 24.5 s closes it, and closing it is what opens the mat, once.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "engine/control.h"
#include "engine/timer.h"

namespace zarnok {

class Scheduler;

// "Version " and the program's major, minor and revision numbers.
QString versionText();

class Splash {
public:
    Splash(Scheduler& scheduler, QString appDir, std::function<void()> openMat);
    Splash(const Splash&) = delete;
    Splash& operator=(const Splash&) = delete;

    void Form_Load();

    Control* frmSplash;
    Control* ShockwaveFlash1;  // the intro movie
    Control* lblVersion;
    Control* lblProductName;
    Control* Label1;
    Timer* Timer1;

private:
    Control* make(Control::Kind kind, const QString& name, Control* container);
    void Form_Unload();

    QString appDir_;
    std::function<void()> openMat_;
    std::vector<std::unique_ptr<Control>> controls_;
};

}  // namespace zarnok
