// SPDX-License-Identifier: GPL-3.0-or-later

// The per-user settings ("Zarnok Game", section "Options"), kept in the user's configuration
// folder: where the card database lies ("DataPath"), the music's loudness ("Volume"), how fast
// battles are shown ("BattleSpeed") and the name the duelist played with last ("DuelistName").
#pragma once

#include <QString>
#include <optional>

#include "duel/opponent.h"
#include "engine/battle_speed.h"

namespace zarnok::settings {

QString settingsFile();  // where the settings are kept, to tell the player
QString readDataPath();  // "NotSet" when absent
int readVolume();        // 0 to 100; full when absent or unreadable

// Writes both when the main window closes. When the settings file cannot be written (a
// read-only file or folder, a full disk), says so in words for the player; the file then stays
// as it was. A file that is no settings file (binary, say) is replaced by a good one.
std::optional<QString> writeAtClose(const QString& dataPath, int volumePercent);

BattleSpeed readBattleSpeed();  // normal when absent or unknown
// Written the moment the player chooses it, so "Quit" keeps it too. Returns why it could not be.
std::optional<QString> writeBattleSpeed(BattleSpeed speed);

QString readDuelistName();  // empty when absent
// Written the moment "Duel !" takes it, so "Quit" keeps it too. Returns why it could not be.
std::optional<QString> writeDuelistName(const QString& name);

OpponentKind readOpponent();  // classic when absent or unknown
// Written the moment the player chooses it ("Opponent": classic or challenging). Returns why
// it could not be.
std::optional<QString> writeOpponent(OpponentKind opponent);

}  // namespace zarnok::settings
