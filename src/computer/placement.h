// SPDX-License-Identifier: GPL-3.0-or-later

// The computer puts cards from its hand onto its slots: strong monsters, face down until it has
// two face-down monsters, and every magic card face down.
#pragma once

namespace zarnok {

class GameMat;

// Places by the threshold AiStrongLimit. Leaves its face-down, human-empty and computer-empty
// counts in mat.AiShared, where the computer's turn reads them.
void PlaceComputerCards(GameMat& mat);

}  // namespace zarnok
