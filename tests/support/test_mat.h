// SPDX-License-Identifier: GPL-3.0-or-later

// A mat for the engine tests: the whole game installed on virtual time, a database path that
// leads nowhere, and dialogs that record what the player would have been shown.
#pragma once

#include <QList>
#include <QStringList>

#include "duel/game_mat.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/virtual_audio_device.h"
#include "engine/virtual_scheduler.h"

namespace zarnok::test {

// Records messages and menus; a pop-up menu takes the next queued choice, or is dismissed.
class RecordingDialogs : public Dialogs {
public:
    void message(const QString& text) override { messages.append(text); }
    std::optional<QString> chooseDatabase() override {
        ++databaseDialogs;
        return std::nullopt;
    }
    int popupMenu(const QList<Control*>& items, int leftTwips, int topTwips) override;

    QStringList messages;
    QStringList menus;  // "*Attack | Defence Mode @ 2775,4440": marks as the menu opened
    QList<int> menuChoices;
    int databaseDialogs = 0;  // each one cancelled
};

class TestMat {
public:
    TestMat();

    VirtualScheduler time;
    Random random{1u};
    RecordingDialogs dialogs;
    VirtualAudioDevice audio;
    GameMat mat;
};

}  // namespace zarnok::test
