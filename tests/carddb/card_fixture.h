// SPDX-License-Identifier: GPL-3.0-or-later

// What the card database tests share: card files made by the test, raw SQL on them, a lock held
// by another connection, and a mat whose dialogs are answered by the test.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "card_file.h"
#include "duel/game_mat.h"
#include "engine/audio_device.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/virtual_scheduler.h"

struct sqlite3;

namespace zarnok::testing {

// Cards named "Card 01", "Card 02", ... (name order is number order), monsters whose attack is
// 100 times their number, without pictures.
std::vector<cards::CardRecord> numberedCards(int count);

// Writes the cards to `path`; fails the test when it cannot.
void writeCards(const QString& path, const std::vector<cards::CardRecord>& cards);

// Runs SQL on the file outside the game's code; false (with a warning) when it fails.
bool execSql(const QString& path, const QString& sql);

// The whole number in the first column of the first row, or nothing for null or no row.
std::optional<qint64> sqlNumber(const QString& path, const QString& sql);

// Another program's connection holding a lock on the file for as long as it lives.
class HeldLock {
public:
    HeldLock(const QString& path, const char* begin);  // "BEGIN IMMEDIATE" or "BEGIN EXCLUSIVE"
    ~HeldLock();
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool isHeld() const { return held_; }

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

class FakeDialogs : public Dialogs {
public:
    void message(const QString& text) override { messages << text; }
    std::optional<QString> chooseDatabase() override {
        ++fileDialogs;
        return answer;
    }
    int popupMenu(const QList<Control*>&, int, int) override { return -1; }

    QStringList messages;
    int fileDialogs = 0;
    std::optional<QString> answer;  // the file the player picks; nothing cancels
};

class SilentAudio : public AudioDevice {
public:
    void setFileName(const QString&) override {}
    void open() override {}
    void play() override {}
    void close() override {}
};

// A mat on virtual time with a fixed seed.
struct TestMat {
    TestMat(const QString& appDir, const QString& dbPath, quint32 seed = 7);

    VirtualScheduler scheduler;
    Random random;
    FakeDialogs dialogs;
    SilentAudio audio;
    GameMat mat;
};

// Column 0 of the deck's card rows (all rows but the last).
QStringList deckNames(const Deck& deck);

}  // namespace zarnok::testing
