// The player's own data folder: what the game keeps for the player (the card database it
// shuffles, statistics) and the songs the player adds. ~/.local/share/Zarnok Game on Linux.
#pragma once

#include <QString>

namespace zarnok {

QString userDataFolder();

}  // namespace zarnok
