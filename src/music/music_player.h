// SPDX-License-Identifier: GPL-3.0-or-later

// The background music: the songs of the music list play one after another through mmcAudio,
// and the two music buttons skip to the next song or stop the music.
#pragma once

namespace zarnok {

class GameMat;

// Opens and plays the list entry after the last one started, wrapping round to the first.
// With no songs in the list nothing starts.
void StartNextSong(GameMat& mat);

void CmdMusicPlay_Click(GameMat& mat);
void CmdMusicClose_Click(GameMat& mat);
// A song has ended (or was closed while playing): the next one follows 200 ms later while the
// music is on.
void mmcAudio_Done(GameMat& mat);
// A song could not be played: the next one follows as after an end, unless every song of the
// list has now failed in a row. Then the music stops trying and shows itself off until the
// player starts it again.
void mmcAudio_Failed(GameMat& mat);

}  // namespace zarnok
