// SPDX-License-Identifier: GPL-3.0-or-later

// Lines the magic cards add to the battle log, with or without bringing the newest into view.
#pragma once

#include <QString>

namespace zarnok {

class GameMat;

enum class LogSelect { No, Yes };

void addLogLine(GameMat& mat, const QString& line, LogSelect select);

}  // namespace zarnok
