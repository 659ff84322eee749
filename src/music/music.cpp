#include "music/music.h"

#include "duel/game_mat.h"
#include "magic/show_panel.h"

namespace zarnok {

namespace {

// The music timer's tick; until the duelist has confirmed a name it also opens the set-up panel.
void Timer1_Timer(GameMat& mat) {
    mat.Timer1->setInterval(0);
    if (mat.PicEnterName->isEnabled()) {
        ShowPanel(mat, mat.PicEnterName, 2160, 2040);
    }
}

}  // namespace

void installMusic(GameMat& mat) {
    mat.Timer1->onTick = [&mat] { Timer1_Timer(mat); };
}

}  // namespace zarnok
