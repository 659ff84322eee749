// SPDX-License-Identifier: GPL-3.0-or-later

// A mat on virtual time with no game installed, for the views: tests set the model's
// properties and reactions themselves and watch what the views do.
#pragma once

#include "duel/game_mat.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/virtual_scheduler.h"
#include "music/virtual_audio_device.h"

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

}  // namespace zarnok::test
