// SPDX-License-Identifier: GPL-3.0-or-later

// The game's icon for its windows, at the sizes the build draws.
#pragma once

#include <QIcon>

namespace zarnok {

QIcon gameIcon();

}  // namespace zarnok
