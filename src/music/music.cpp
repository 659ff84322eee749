// SPDX-License-Identifier: GPL-3.0-or-later

#include "music/music.h"

#include "duel/game_mat.h"
#include "duel/mat_layout.h"
#include "duel/show_panel.h"
#include "engine/audio_device.h"
#include "music/music_player.h"

namespace zarnok {

namespace {

// The first tick, 3 s after the mat loaded, starts the first song and opens the set-up panel;
// every later one follows the end of a song by 200 ms and opens the panel again only while the
// duelist has not yet confirmed a name, and only when it is closed: an open panel stays still.
void Timer1_Timer(GameMat& mat) {
    StartNextSong(mat);
    mat.Timer1->setInterval(0);
    if (mat.PicEnterName->isEnabled() && !mat.PicEnterName->isVisible()) {
        ShowPanel(mat, mat.PicEnterName, kNamePanelPlace.left, kNamePanelPlace.top);
        // The name is typed at once, with no click into the box first.
        mat.TxtDuelistName->requestFocus();
    }
}

}  // namespace

void installMusic(GameMat& mat) {
    // The mat opens showing the music on, so the songs follow each other from the first one.
    mat.mmcAudio.continueFlag = true;
    mat.audio.onCompleted = [&mat] { mmcAudio_Done(mat); };
    mat.audio.onFailed = [&mat] { mmcAudio_Failed(mat); };
    mat.CmdMusicPlay->onClick = [&mat] { CmdMusicPlay_Click(mat); };
    mat.CmdMusicClose->onClick = [&mat] { CmdMusicClose_Click(mat); };
    mat.Timer1->onTick = [&mat] { Timer1_Timer(mat); };
    mat.Timer1->setBackground(true);
    // Closing the mat closes the audio device.
    mat.Game_Mat->onQueryUnload = [&mat] { mat.mmcAudio.command(QStringLiteral("Close")); };
}

}  // namespace zarnok
