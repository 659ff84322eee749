// SPDX-License-Identifier: GPL-3.0-or-later

// The name the duelist played with last: the set-up panel offers it when it first shows, as if
// the player had typed it (so a recording holds it), and "Duel !" keeps the name in the box for
// the next start. A replay plays the recorded name and leaves the kept one alone.
#pragma once

namespace zarnok {

class Program;

void rememberDuelistName(Program& program);

}  // namespace zarnok
