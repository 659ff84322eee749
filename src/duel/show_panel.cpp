// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/show_panel.h"

#include <QtMath>

#include "duel/game_mat.h"
#include "engine/control.h"
#include "engine/scheduler.h"
#include "engine/timings.h"

namespace zarnok {

namespace {

constexpr int kGrowSteps = 50;

}  // namespace

void ShowPanel(GameMat& mat, Control* panel, int left, int top) {
    const double w = panel->width();
    const double h = panel->height();
    const double startLeft = w / 2 + left;
    const double startTop = h / 2 + top;
    panel->setGeometry(qRound(startLeft), qRound(startTop), 0, 0);
    panel->show();
    // Each step adds a fiftieth of the size and moves the corner back by half of that, so the
    // centre stays put; the values are taken from the step number to keep them free of drift.
    for (int step = 1; step <= kGrowSteps; ++step) {
        const double part = static_cast<double>(step) / kGrowSteps;
        panel->setGeometry(qRound(startLeft - w * part / 2), qRound(startTop - h * part / 2),
                           qRound(w * part), qRound(h * part));
        mat.scheduler.pause(timings::kPanelGrowStep);
    }
    panel->setGeometry(left, top, static_cast<int>(w), static_cast<int>(h));
}

}  // namespace zarnok
