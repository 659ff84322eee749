// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/splash.h"

#include <QDir>

#include "engine/scheduler.h"
#include "engine/timings.h"
#include "zarnok_version.h"

namespace zarnok {

namespace {

// The window's design, in twips: the movie above, the title, the version and the skip label
// in a strip below it.
constexpr int kWidth = 9000, kHeight = 6600, kMovieHeight = 5400;
// The strip begins 240 twips below the movie, at 5640, and ends at 6120, inside the 6600-twip
// window.
constexpr int kStripTop = kMovieHeight + 240, kStripHeight = 480;

}  // namespace

QString versionText() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(ZARNOK_VERSION_MAJOR)
        .arg(ZARNOK_VERSION_MINOR)
        .arg(ZARNOK_VERSION_PATCH);
}

// Builds the model's controls, all owned by controls_, and lays them out in twips. Every way out
// (click, key, close request, skip label, timer tick) is routed to Form_Unload. The captions are
// placeholders until Form_Load.
Splash::Splash(Scheduler& scheduler, QString appDir, std::function<void()> openMat)
    : appDir_(std::move(appDir)), openMat_(std::move(openMat)) {
    frmSplash = make(Control::Kind::Window, QStringLiteral("frmSplash"), nullptr);
    ShockwaveFlash1 = make(Control::Kind::Movie, QStringLiteral("ShockwaveFlash1"), frmSplash);
    lblProductName = make(Control::Kind::Label, QStringLiteral("lblProductName"), frmSplash);
    lblVersion = make(Control::Kind::Label, QStringLiteral("lblVersion"), frmSplash);
    Label1 = make(Control::Kind::Label, QStringLiteral("Label1"), frmSplash);
    // The timer is a Timer rather than a plain Control, so it is built here instead of by make,
    // but the same list owns it.
    auto timer = std::make_unique<Timer>(scheduler, QStringLiteral("Timer1"), frmSplash);
    Timer1 = timer.get();
    controls_.push_back(std::move(timer));

    frmSplash->setGeometry(0, 0, kWidth, kHeight);
    ShockwaveFlash1->setGeometry(0, 0, kWidth, kMovieHeight);
    lblProductName->setGeometry(240, kStripTop, 3000, kStripHeight);
    Label1->setGeometry(3600, kStripTop, 1800, kStripHeight);
    lblVersion->setGeometry(6000, kStripTop, 2760, kStripHeight);
    lblProductName->setCaption(QStringLiteral("Product"));
    lblVersion->setCaption(QStringLiteral("Version"));
    Label1->setCaption(QStringLiteral("[ Skip Intro ]"));

    const auto unload = [this] { Form_Unload(); };
    frmSplash->onClick = unload;
    frmSplash->onKeyPress = [this](int) { Form_Unload(); };
    frmSplash->onClose = unload;  // the window manager's close button, Alt+F4, logout
    Label1->onClick = unload;
    Timer1->onTick = unload;
}

// The returned pointer stays valid as long as the Splash, which owns the control.
Control* Splash::make(Control::Kind kind, const QString& name, Control* container) {
    controls_.push_back(std::make_unique<Control>(kind, name, Control::kNoIndex, container));
    return controls_.back().get();
}

// Fills in the real title and version, points the movie at the intro file in the program's folder
// and starts it, and gives the timer the splash's duration; its tick then unloads.
void Splash::Form_Load() {
    lblVersion->setCaption(versionText());
    lblProductName->setCaption(QStringLiteral("Zarnok"));
    ShockwaveFlash1->setFile(QDir(appDir_).filePath(QStringLiteral("Zarnok_intro.swf")));
    ShockwaveFlash1->setPlaying(true);
    Timer1->setInterval(timings::kSplash);
}

// The splash closes once: its timer stops with it, and a second trigger finds it gone.
void Splash::Form_Unload() {
    if (!frmSplash->isVisible())
        return;
    Timer1->setInterval(0);
    ShockwaveFlash1->setPlaying(false);
    frmSplash->hide();
    // Hiding comes before openMat_, so a trigger that arrives while the mat opens returns at the
    // visibility check. A null openMat_ just closes the splash.
    if (openMat_)
        openMat_();
}

}  // namespace zarnok
