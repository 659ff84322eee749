// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/replay.h"

#include <QFileDialog>

#include "app/duel_replay.h"
#include "app/program.h"

namespace zarnok::replay {

namespace {

// Searches the main window's children for a DuelReplay. startReplay parents each replay to that
// window, so this returns null when none has been started.
DuelReplay* running(Program& program) {
    return program.window().findChild<DuelReplay*>();
}

}  // namespace

// On success the menu is told to refresh its recording state. On failure the error text is
// reported through the recorder's message, and nothing else changes.
bool startRecording(Program& program, const QString& path) {
    QString error;
    if (program.recorder().startRecording(path, &error)) {
        program.menu().recordingChanged();
        return true;
    }
    program.recorder().message(QStringLiteral("Cannot record into %1: %2").arg(path, error));
    return false;
}

void stopRecording(Program& program) {
    program.recorder().stopRecording();
    program.menu().recordingChanged();
}

bool isRecording(Program& program) {
    return program.recorder().isRecording();
}

bool startReplay(Program& program, const QString& path) {
    QString error;
    std::unique_ptr<DuelReplay> replay = DuelReplay::read(program, path, &error);
    if (!replay) {
        program.recorder().message(QStringLiteral("Cannot replay %1: %2").arg(path, error));
        return false;
    }
    if (program.recorder().hasBegun()) {
        // The duel on the mat cannot be unwound: the replay gets a program of its own.
        program.restartWith = {QStringLiteral("--replay"), path};
        program.window().close();
        return true;
    }
    program.watchOnly();
    for (const QString& warning : replay->warnings())
        program.recorder().message(QStringLiteral("Replaying %1: %2.").arg(path, warning));
    // The random source takes the recording's seed before the mat loads, so the duel's draws
    // follow that seed.
    program.random().fixSeed(replay->seed());
    // release ends the unique_ptr's ownership. setParent then hands the replay to the window,
    // which deletes it with itself and lets running() find it.
    DuelReplay* playing = replay.release();
    playing->setParent(&program.window());
    GameMenu* menu = &program.menu();
    QObject::connect(playing, &DuelReplay::started, menu, &GameMenu::recordingChanged);
    QObject::connect(playing, &DuelReplay::ended, menu, &GameMenu::replayEnded);
    // Playback waits for the mat: onMatLoad calls start, so the replay runs from the mat's load,
    // and its started signal then refreshes the menu.
    program.onMatLoad = [playing] { playing->start(); };
    return true;
}

// Does nothing when no replay has been started.
void stopReplay(Program& program) {
    if (DuelReplay* replay = running(program))
        replay->stop();
}

// False both when there is no replay and when one has stopped running.
bool isReplaying(Program& program) {
    const DuelReplay* replay = running(program);
    return replay && replay->isRunning();
}

namespace {

// Shared by both dialogs; ";;" separates the filter entries.
const QString kRecordingFilter = QStringLiteral("Zarnok duels (*.zd);;All files (*)");

}  // namespace

// An empty path means the dialog was cancelled. startRecording reports its own failure, so its
// result is not needed here.
void recordChosenFile(Program& program) {
    const QString path = QFileDialog::getSaveFileName(&program.window(), QStringLiteral("Record"),
                                                      QStringLiteral("duel.zd"), kRecordingFilter);
    if (!path.isEmpty())
        startRecording(program, path);
}

void replayChosenFile(Program& program) {
    const QString path = QFileDialog::getOpenFileName(&program.window(), QStringLiteral("Replay"),
                                                      QString(), kRecordingFilter);
    if (!path.isEmpty())
        startReplay(program, path);
}

}  // namespace zarnok::replay
