// The per-user settings ("Zarnok Game", section "Options"), kept in the user's configuration
// folder: where the card database lies ("DataPath") and the music's loudness ("Volume").
#pragma once

#include <QString>
#include <optional>

namespace zarnok::settings {

QString readDataPath();  // "NotSet" when absent
int readVolume();        // 0 to 100; full when absent or unreadable

// Writes both when the main window closes. When the settings file cannot be written (a
// read-only file or folder, a full disk), says so in words for the player.
std::optional<QString> writeAtClose(const QString& dataPath, int volumePercent);

}  // namespace zarnok::settings
