// The one per-user setting: where the card database lies ("Zarnok Game", section "Options",
// key "DataPath"), kept in the user's configuration folder.
#pragma once

#include <QString>

namespace zarnok::settings {

QString readDataPath();  // "NotSet" when absent
void writeDataPath(const QString& path);

}  // namespace zarnok::settings
