// SPDX-License-Identifier: GPL-3.0-or-later

// The duel's part of a mat's `state`: what belongs to the run of the program (the music and the
// window's title) goes, so that a duel brought back compares with the one that was closed.
#pragma once

#include <QJsonObject>

namespace zarnok::test {

inline QJsonObject duelPart(QJsonObject mat) {
    QJsonObject fields = mat.value(QLatin1String("fields")).toObject();
    for (const char* run :
         {"AudioCommand", "AudioContinue", "MusicFiles", "SongCount", "SongIdx", "MarqueeStep"})
        fields.remove(QLatin1String(run));
    QJsonObject controls = mat.value(QLatin1String("controls")).toObject();
    for (const char* run : {"Timer1", "Timer3", "ImgMusicOn", "ImgMusicOff", "CmdMusicPlay",
                            "CmdMusicClose", "Game_Mat"})
        controls.remove(QLatin1String(run));
    mat.insert(QLatin1String("fields"), fields);
    mat.insert(QLatin1String("controls"), controls);
    return mat;
}

}  // namespace zarnok::test
