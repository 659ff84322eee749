// SPDX-License-Identifier: GPL-3.0-or-later

// The set-up panel where the duelist names himself, and the battle log.
#pragma once

#include <QString>
#include <QStringList>

namespace zarnok {

// The name the box shows at first, and the name of a duelist who gives none.
inline const QString kDefaultDuelistName = QStringLiteral("Human");

class Control;
class GameMat;

// The human's name, which heads his side with a colon.
void setDuelistName(GameMat& mat, const QString& name);

// The names the five character pictures fill in, in the order of the pictures.
const QStringList& characterNames();

// A character picture fills its name into the name box; an index outside 0..4 does nothing.
void ImgGreetPick_Click(GameMat& mat, int index);

// "Duel !": the name with a colon (the default name for an empty or blank box) heads the human's
// side, the panel closes for good and the deal button starts to work.
void Command1_Click(GameMat& mat);

// The name box: Enter duels, every other key is left to the box.
void TxtDuelistName_KeyDown(GameMat& mat, int keyCode);

// Selects the whole text of the focused box so that typing replaces it; an empty box is left be.
void SelectAllText(Control& focused);

// Writes the battle just fought into the log, the attacking side's name and card first.
void LogBattleLine(GameMat& mat);

void installDuelSetup(GameMat& mat);

}  // namespace zarnok
