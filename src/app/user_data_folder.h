// SPDX-License-Identifier: GPL-3.0-or-later

// The player's own data folder: what the game keeps for the player (the card database it
// shuffles, the statistics) and the songs the player adds. ~/.local/share/Zarnok Game on Linux.
#pragma once

#include <QString>

namespace zarnok {

// The folder, made when missing; ends without a separator.
QString userDataFolder();

}  // namespace zarnok
