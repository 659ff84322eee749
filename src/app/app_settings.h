// The per-user settings ("Zarnok Game", section "Options"), kept in the user's configuration
// folder: where the card database lies ("DataPath"), the music's loudness ("Volume") and how fast
// battles are shown ("BattleSpeed").
#pragma once

#include <QString>

#include "engine/battle_speed.h"

namespace zarnok::settings {

QString settingsFile();  // where the settings are kept, to tell the player
QString readDataPath();  // "NotSet" when absent
void writeDataPath(const QString& path);
int readVolume();  // 0 to 100; full when absent or unreadable
void writeVolume(int percent);
BattleSpeed readBattleSpeed();  // normal when absent or unknown
void writeBattleSpeed(BattleSpeed speed);

}  // namespace zarnok::settings
