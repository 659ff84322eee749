// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/announcer.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include "duel/game_mat.h"
#include "duel/mat_speech.h"

namespace zarnok {

Announcer::Announcer(const GameMat& mat, QObject* parent) : QObject(parent), mat_(mat) {
    watchLifePoints(mat.P1LabLifePts, QStringLiteral("Your"));
    watchLifePoints(mat.P2LabLifePts, QStringLiteral("Computer's"));
    for (int i = 0; i < 5; ++i) {
        watchComputerSlot(i);
        watchHumanSlot(i);
    }
    watchLog();
    watchGameEnd();
}

void Announcer::say(const QString& line) {
    last_ = line;
    emit announced(line);
}

void Announcer::watchLifePoints(const Control* label, const QString& whose) {
    auto before = std::make_shared<qint64>(GameMat::number(label));
    connect(label, &Control::changed, this, [this, label, whose, before] {
        const qint64 now = GameMat::number(label);
        if (now == *before)
            return;
        const qint64 change = now - std::exchange(*before, now);
        say(QStringLiteral("%1 life points: %2 (%3 %4)")
                .arg(whose)
                .arg(now)
                .arg(change < 0 ? QStringLiteral("lost") : QStringLiteral("gained"))
                .arg(std::abs(change)));
    });
}

// A card comes onto the computer's monster row or leaves it.
void Announcer::watchComputerSlot(int slot) {
    const Control* zone = mat_.P2PicMonsterZone[slot];
    auto before = std::make_shared<bool>(false);
    connect(zone, &Control::changed, this, [this, zone, slot, before] {
        const bool holds = !GameMat::isEmptySlot(zone) && GameMat::hasPicture(zone);
        if (holds == std::exchange(*before, holds))
            return;
        say(holds ? QStringLiteral("The computer places a card: ") + spokenName(mat_, *zone)
                  : QStringLiteral("Computer's monster %1 goes to the graveyard").arg(slot + 1));
    });
}

void Announcer::watchHumanSlot(int slot) {
    const Control* zone = mat_.P1PicMonsterZone[slot];
    auto before = std::make_shared<bool>(false);
    connect(zone, &Control::changed, this, [this, zone, slot, before] {
        const bool holds = !GameMat::isEmptySlot(zone) && GameMat::hasPicture(zone);
        if (holds || !std::exchange(*before, holds))
            return;
        say(QStringLiteral("Your monster %1 goes to the graveyard").arg(slot + 1));
    });
}

// Each battle writes its line into the log as it starts.
void Announcer::watchLog() {
    const Control* log = mat_.LstBattleLog;
    auto lines = std::make_shared<qsizetype>(0);
    connect(log, &Control::changed, this, [this, log, lines] {
        const QStringList& items = log->items();
        for (qsizetype i = std::min(*lines, items.size()); i < items.size(); ++i)
            say(QStringLiteral("Battle: ") + items[i].simplified());
        *lines = items.size();
    });
}

void Announcer::watchGameEnd() {
    const Control* window = mat_.frmGameEnd.window;
    auto shown = std::make_shared<bool>(false);
    connect(window, &Control::changed, this, [this, window, shown] {
        if (window->isVisible() == std::exchange(*shown, window->isVisible()) || !*shown)
            return;
        say(QStringLiteral("The game is over: %1 %2")
                .arg(mat_.frmGameEnd.LabMessage1->caption(), mat_.frmGameEnd.LabMessage2->caption())
                .simplified());
    });
}

}  // namespace zarnok
