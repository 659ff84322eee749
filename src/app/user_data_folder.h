// The user's data folder: where the game keeps what it writes for this user (the statistics),
// apart from the settings, which live in the configuration folder.
#pragma once

#include <QString>

namespace zarnok {

// The folder, made when missing; ends without a separator.
QString userDataFolder();

}  // namespace zarnok
