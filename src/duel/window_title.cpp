// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/window_title.h"

#include "duel/game_mat.h"
#include "engine/timings.h"

namespace zarnok {

namespace {

const QString kFixedTitle = QStringLiteral("My Zarnok! Game");
// Five blanks keep the end of the text apart from its start when it wraps around.
const QString kScrollText = QStringLiteral("Zarnok! The Vornhald     ");

// The scroll text rotated left by `frame` characters.
QString marqueeFrame(int frame) {
    return kScrollText.mid(frame) + kScrollText.left(frame);
}

}  // namespace

void Form_Resize(GameMat& mat) {
    if (mat.Game_Mat->isMinimized()) {
        mat.Game_Mat->setCaption(kFixedTitle);
        mat.Timer3->setInterval(timings::kMarquee);
    } else {
        mat.Timer3->setInterval(0);
        mat.Game_Mat->setCaption(kFixedTitle);
    }
}

void Timer3_Timer(GameMat& mat) {
    if (!mat.Game_Mat->isMinimized()) {
        mat.Game_Mat->setCaption(kFixedTitle);
        mat.MarqueeStep = 0;
        return;
    }
    ++mat.MarqueeStep;
    if (mat.MarqueeStep == kScrollText.size() + 1) {
        mat.MarqueeStep = 1;
    }
    mat.Game_Mat->setCaption(marqueeFrame(mat.MarqueeStep - 1));
}

void installWindowTitle(GameMat& mat) {
    mat.Game_Mat->onResize = [&mat] { Form_Resize(mat); };
    mat.Timer3->onTick = [&mat] { Timer3_Timer(mat); };
    mat.Timer3->setBackground(true);
}

}  // namespace zarnok
