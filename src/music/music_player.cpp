// SPDX-License-Identifier: GPL-3.0-or-later

#include "music/music_player.h"

#include <QDir>
#include <QLoggingCategory>

#include "duel/game_mat.h"
#include "duel/mat_setup.h"
#include "engine/timings.h"

Q_LOGGING_CATEGORY(lcMusic, "zarnok.music")

namespace zarnok {

namespace {

const QString kOpen = QStringLiteral("Open");
const QString kPlay = QStringLiteral("Play");
const QString kClose = QStringLiteral("Close");

void showMusicOn(GameMat& mat, bool on) {
    mat.ImgMusicOn->setVisible(on);
    mat.ImgMusicOff->setVisible(!on);
}

// After a click on a music button the keys go back to the game. Music that stops by itself
// moves no focus: the player may be typing a name.
void showMusicOnAfterClick(GameMat& mat, bool on) {
    showMusicOn(mat, on);
    mat.P1CmdDeal->requestFocus();
}

void showPlayButton(GameMat& mat) {
    mat.MusicStopped = true;
    mat.CmdMusicPlay->setCaption(QStringLiteral(">"));
    mat.CmdMusicPlay->setTooltip(QStringLiteral("Play Music"));
}

}  // namespace

void StartNextSong(GameMat& mat) {
    if (mat.SongCount <= 0) {
        return;
    }
    ++mat.SongIdx;
    if (mat.SongIdx > mat.SongCount) {
        mat.SongIdx = 1;
    }
    // A song of the player's own folder is listed by its full path, which filePath keeps.
    const QString path = QDir(musicFolder(mat.AppDir)).filePath(mat.MusicFiles.at(mat.SongIdx));
    qCDebug(lcMusic) << "song" << mat.SongIdx << path;
    mat.mmcAudio.setFileName(path);
    mat.mmcAudio.command(kOpen);
    mat.mmcAudio.command(kPlay);
}

void CmdMusicPlay_Click(GameMat& mat) {
    if (mat.MusicStopped) {
        mat.MusicStopped = false;
        mat.CmdMusicPlay->setCaption(QStringLiteral(">>"));
        mat.CmdMusicPlay->setTooltip(QStringLiteral("Next Song"));
    }
    mat.mmcAudio.continueFlag = true;
    mat.mmcAudio.failuresInRow = 0;
    // A song that is open is closed; its completion starts the next one.
    if (mat.mmcAudio.lastCommand() != kClose) {
        mat.mmcAudio.command(kClose);
    } else {
        StartNextSong(mat);
    }
    showMusicOnAfterClick(mat, true);
}

void CmdMusicClose_Click(GameMat& mat) {
    showPlayButton(mat);
    // Between two songs the device is already closed and the flag stays as it was, so the song
    // already due still starts.
    if (mat.mmcAudio.lastCommand() != kClose) {
        mat.mmcAudio.command(kClose);
        mat.mmcAudio.continueFlag = false;
    }
    showMusicOnAfterClick(mat, false);
}

void mmcAudio_Done(GameMat& mat) {
    mat.mmcAudio.failuresInRow = 0;
    mat.mmcAudio.command(kClose);
    if (mat.mmcAudio.continueFlag) {
        mat.Timer1->setInterval(timings::kNextSong);
    }
}

void mmcAudio_Failed(GameMat& mat) {
    mat.mmcAudio.command(kClose);
    ++mat.mmcAudio.failuresInRow;
    if (mat.mmcAudio.failuresInRow < mat.SongCount) {
        if (mat.mmcAudio.continueFlag)
            mat.Timer1->setInterval(timings::kNextSong);
        return;
    }
    qCWarning(lcMusic) << "none of the" << mat.SongCount << "songs could be played: music off";
    mat.mmcAudio.continueFlag = false;
    showPlayButton(mat);
    showMusicOn(mat, false);
}

}  // namespace zarnok
