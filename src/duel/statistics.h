// SPDX-License-Identifier: GPL-3.0-or-later

// The duelists' record over time: games won and lost per duelist name, the longest winning
// streak and the best and worst life-point margin (the duelist's life points minus the
// computer's when a game ends). Kept in one JSON file that is replaced whole at every save, so a
// crash or a full disk leaves the earlier file as it was.
#pragma once

#include <QMap>
#include <QString>
#include <functional>

namespace zarnok {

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
    void record(const QString& duelist, bool won, qint64 margin);
    // Forgets every duelist's record and saves; a failed save is reported.
    void reset();

    const QMap<QString, DuelistRecord>& duelists() const { return duelists_; }
    const QString& file() const { return file_; }

private:
    bool read(const QByteArray& bytes);
    void keepCorruptFile();
    void leaveUnreadable(const QString& reason);
    QString save() const;
    QString saveFailureText(const QString& failure) const;

    QString file_;
    std::function<void(const QString&)> report_;
    QMap<QString, DuelistRecord> duelists_;
    bool saveFailureReported_ = false;
    bool unreadable_ = false;  // the file is there but cannot be read: never replaced
};

// A margin with its sign: "+6200", "0", "-2300".
QString marginText(qint64 margin);

// Where an unreadable NAME.json is kept: NAME.corrupt.json, or NAME.corrupt-2.json and so on.
QString freeCorruptName(const QString& file);

// The few lines the game-end dialog shows under its picture.
QString summaryText(const QString& duelist, const DuelistRecord& record);

}  // namespace zarnok
