// SPDX-License-Identifier: GPL-3.0-or-later

// The duelists' record over time: games won and lost per duelist name and opponent, the longest
// winning streak and the best and worst life-point margin (the duelist's life points minus the
// computer's when a game ends). Kept in one JSON file that is replaced whole at every save, so a
// crash or a full disk leaves the earlier file as it was.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <functional>
#include <tuple>

#include "duel/opponent.h"

namespace zarnok {

// Whose record: the duelist's name and the opponent faced, each a field of its own, so that no
// name can pass for another duelist's record against another opponent.
struct DuelistKey {
    // A name alone is the duelist's record against Classic.
    DuelistKey(QString name, OpponentKind against = OpponentKind::Classic)
        : duelist(std::move(name)), opponent(against) {}
    QString duelist;
    OpponentKind opponent;

    bool operator==(const DuelistKey&) const = default;
    bool operator<(const DuelistKey& other) const {
        return std::tie(duelist, opponent) < std::tie(other.duelist, other.opponent);
    }
};

struct DuelistRecord {
    int won = 0, lost = 0;
    int streak = 0;  // wins since the last loss
    int longestStreak = 0;
    qint64 bestMargin = 0, worstMargin = 0;  // meaningful once a game was played

    bool operator==(const DuelistRecord&) const = default;
};

class Statistics {
public:
    // `report` tells the player about a file that cannot be read or written.
    Statistics(QString file, std::function<void(const QString&)> report);

    // Reads the file. One that is not a statistics file (corrupt, out-of-range numbers, many
    // megabytes) is reported, moved aside (kept for a bug report) and the statistics start
    // afresh, so the next start reports nothing. One that cannot be opened (no permission, a
    // folder or a FIFO in its place) is reported and left alone: this run saves nothing.
    void load();
    // Counts a finished game and saves. A failed save is reported once per run; the game's
    // count stays in memory and the next save tries again.
    void record(const DuelistKey& duelist, bool won, qint64 margin);
    // Forgets every duelist's record and saves; a failed save is reported.
    void reset();

    const QMap<DuelistKey, DuelistRecord>& duelists() const { return duelists_; }
    const QString& file() const { return file_; }

private:
    bool read(const QByteArray& bytes);
    bool readRecords(const QJsonArray& records);
    bool readNamedRecords(const QJsonObject& duelists);
    void keepCorruptFile();
    void leaveUnreadable(const QString& reason);
    QString save() const;
    QString saveFailureText(const QString& failure) const;

    QString file_;
    std::function<void(const QString&)> report_;
    QMap<DuelistKey, DuelistRecord> duelists_;
    bool saveFailureReported_ = false;
    bool unreadable_ = false;  // the file is there but cannot be read: never replaced
};

// A margin with its sign: "+6200", "0", "-2300".
QString marginText(qint64 margin);

// Where an unreadable NAME.json is kept: NAME.corrupt.json, or NAME.corrupt-2.json and so on.
QString freeCorruptName(const QString& file);

// The name the game shows for a record: "Korin", or "Korin vs Challenging".
QString recordName(const DuelistKey& key);

// The few lines the game-end dialog shows under its picture.
QString summaryText(const DuelistKey& duelist, const DuelistRecord& record);

}  // namespace zarnok
