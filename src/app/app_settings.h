// The per-user settings ("Zarnok Game", section "Options"), kept in the user's configuration
// folder: where the card database lies ("DataPath") and the music's loudness ("Volume").
#pragma once

#include <QString>

namespace zarnok::settings {

QString readDataPath();  // "NotSet" when absent
void writeDataPath(const QString& path);
int readVolume();  // 0 to 100; full when absent or unreadable
void writeVolume(int percent);

}  // namespace zarnok::settings
