// SPDX-License-Identifier: GPL-3.0-or-later

// A mat on virtual time with no game installed, for the views: tests set the model's
// properties and reactions themselves and watch what the views do.
#pragma once

#include <QApplication>
#include <QGraphicsItem>
#include <QWidget>

#include "duel/game_mat.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/virtual_audio_device.h"
#include "engine/virtual_scheduler.h"
#include "ui/control_scene.h"
#include "ui/twips_view.h"

namespace zarnok::test {

class ChosenMenu : public Dialogs {
public:
    void message(const QString&) override {}
    std::optional<QString> chooseDatabase() override { return std::nullopt; }
    int popupMenu(const QList<Control*>&, int, int) override { return -1; }
};

struct ViewFixture {
    ViewFixture()
        : audio(time, [](const QString&) { return qint64(1000); }),
          mat(Services{time, random, dialogs, audio}, QStringLiteral("/nonexistent/"),
              QStringLiteral("/nonexistent/KorinCards.zdb")) {}

    VirtualScheduler time;
    Random random{1u};
    ChosenMenu dialogs;
    VirtualAudioDevice audio;
    GameMat mat;
};

// Shows a widget and lets it take its size and the focus, without waiting for anything else.
inline void showNow(QWidget& widget) {
    widget.show();
    QApplication::setActiveWindow(&widget);
    QCoreApplication::processEvents();
}

// Where a control's centre shows in the view, in the view's pixels.
inline QPoint onScreen(const TwipsView& view, const Control& control) {
    const QGraphicsItem* item = static_cast<ControlScene*>(view.scene())->itemFor(&control);
    const QPointF centre = item->mapToScene(QPointF(control.width() / 2.0, control.height() / 2.0));
    return view.twipsToView(centre).toPoint();
}

}  // namespace zarnok::test
