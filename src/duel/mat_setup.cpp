// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/mat_setup.h"

#include <QDir>
#include <QLoggingCategory>

#include "duel/collection_size.h"
#include "duel/deck_loader.h"
#include "duel/game_mat.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/timings.h"

Q_LOGGING_CATEGORY(lcMat, "zarnok.mat")

namespace zarnok {

namespace {

// Both players' five monster and five magic slots take the picture of the PicMonsterRowEmpty or
// PicMagicRowEmpty template; hand slots are not touched here.
void emptyZoneSlots(GameMat& mat) {
    for (int i = 0; i < 5; ++i) {
        mat.P1PicMonsterZone[i]->setPicture(mat.PicMonsterRowEmpty->picture());
        mat.P2PicMonsterZone[i]->setPicture(mat.PicMonsterRowEmpty->picture());
        mat.P1PicMagicZone[i]->setPicture(mat.PicMagicRowEmpty->picture());
        mat.P2PicMagicZone[i]->setPicture(mat.PicMagicRowEmpty->picture());
    }
}

// A failed load has told the player already; a collection too small to play is told here.
void loadDecksAtStart(GameMat& mat) {
    // LoadDecks yields a failure only when the decks could not be loaded; the player then sees its
    // message and is asked for another database file, and only a successful load goes on to the
    // playable-size check.
    if (const auto failure = LoadDecks(mat)) {
        mat.dialogs.message(customerLoadMessage(*failure));
        chooseDatabaseFile(mat);
    } else {
        ensurePlayableCollection(mat);
    }
}

void resetRowTables(GameMat& mat) {
    mat.P1HandRow.fill(0);
    mat.P2HandRow.fill(0);
    mat.P1MonsterRow.fill(0);
    mat.P2MonsterRow.fill(0);
    mat.P1MagicRow.fill(0);
    mat.P2MagicRow.fill(0);
    mat.P1MonsterAtk.fill(0);
    mat.P2MonsterAtk.fill(0);
}

// The songs the player added to their data folder, by full path, which the player opens as is.
QStringList playersOwnSongs(const QString& userDataDir) {
    // With no data folder there are no own songs; scanning would otherwise run on QDir(""), which
    // is the current directory.
    if (userDataDir.isEmpty())
        return {};
    const QDir folder(musicFolder(userDataDir));
    QStringList paths;
    for (const QString& name : musicFileNames(userDataDir))
        paths << folder.filePath(name);
    return paths;
}

// Every name lands once on a random free place 1..SongCount; place 0 stays empty.
void buildMusicList(GameMat& mat) {
    // The program's songs stay bare names and the player's are full paths, so the same file name
    // in both folders fills two places.
    const QStringList names = musicFileNames(mat.AppDir) + playersOwnSongs(mat.UserDataDir);
    // SongCount is a qint16, so with 40000 files only the first 32767 names of the list get a
    // place.
    mat.SongCount = static_cast<qint16>(std::min<qsizetype>(names.size(), 32767));
    // One entry more than there are songs, so places run 1..SongCount and place 0 keeps its empty
    // string.
    mat.MusicFiles = QStringList(mat.SongCount + 1, QString());
    for (const QString& name : names.mid(0, mat.SongCount)) {
        // Draws again until a free place turns up: with 3 songs, once a name lands on 2, a later
        // draw of 2 is redrawn until it gives 1 or 3.
        int k = mat.random.draw1ToN(mat.SongCount);
        while (!mat.MusicFiles[k].isEmpty()) {
            k = mat.random.draw1ToN(mat.SongCount);
        }
        mat.MusicFiles[k] = name;
    }
}

}  // namespace

QString databasePathFromSetting(const QString& appDir, const QString& setting) {
    // The default file name is appended to appDir as it stands, with no separator put between
    // them.
    return setting == QLatin1String("NotSet") ? appDir + QStringLiteral("KorinCards.zdb") : setting;
}

void Form_Load(GameMat& mat) {
    mat.AiStrongLimit = kLoadStrongLimit;
    emptyZoneSlots(mat);
    loadDecksAtStart(mat);
    resetRowTables(mat);
    mat.mmcAudio.command(QStringLiteral("Close"));
    // Seeding comes before buildMusicList because its shuffle draws from mat.random.
    mat.random.seedFromClock();
    buildMusicList(mat);
    // The music timer runs from the window's start: its first tick opens the set-up panel.
    mat.Timer1->setInterval(timings::kFirstMusicTick);
}

void Clear_GameMat(GameMat& mat) {
    mat.closeSelectionModes();
    // Hand slots get Picture::none() and zone slots get the empty-row pictures, and both are
    // spoken as "empty"; each slot's attack or initiate button is disabled and hidden.
    for (int i = 0; i < 5; ++i) {
        mat.P1PicMonsterZone[i]->setPicture(mat.PicMonsterRowEmpty->picture());
        // Only the player's monster slots have their drop mode reset to Auto.
        mat.P1PicMonsterZone[i]->setDrop(DropMode::Auto);
        mat.P1CmdAttack[i]->setEnabled(false);
        mat.P1CmdAttack[i]->hide();
        mat.P2PicMonsterZone[i]->setPicture(mat.PicMonsterRowEmpty->picture());
        mat.P2OptAttack[i]->setEnabled(false);
        mat.P2OptAttack[i]->hide();
        mat.P1PicCard[i]->setPicture(Picture::none());
        mat.P2PicCard[i]->setPicture(Picture::none());
        mat.P1PicMagicZone[i]->setPicture(mat.PicMagicRowEmpty->picture());
        mat.P1CmdInitiate[i]->setEnabled(false);
        mat.P1CmdInitiate[i]->hide();
        mat.P2PicMagicZone[i]->setPicture(mat.PicMagicRowEmpty->picture());
    }
    mat.P1Life.set(kStartingLifePoints);
    mat.P2Life.set(kStartingLifePoints);
    mat.GameBegun = false;
    mat.ComputerTurnEnd.clear();
}

QString musicFolder(const QString& appDir) {
    const QDir dir(appDir);
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& folder : folders) {
        // The first subfolder named music in any letter case wins; with none, the path of a
        // "Music" folder is returned even if it does not exist.
        if (folder.compare(QLatin1String("music"), Qt::CaseInsensitive) == 0) {
            return dir.filePath(folder);
        }
    }
    return dir.filePath(QStringLiteral("Music"));
}

QStringList musicFileNames(const QString& appDir) {
    // Without QDir::CaseSensitive the pattern also takes "SONG.MP3".
    return QDir(musicFolder(appDir))
        .entryList({QStringLiteral("*.mp3")}, QDir::Files, QDir::Unsorted);
}

}  // namespace zarnok
