// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel/statistics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/player_files.h"

Q_LOGGING_CATEGORY(lcStatistics, "zarnok.duel.statistics")

namespace zarnok {

namespace {

// The "format" field must equal this string exactly; anything else makes read() treat the file as
// corrupt.
const QString kFormat = QStringLiteral("zarnok-statistics");
// Version 1 kept the records by name alone, a Challenging record under "NAME vs Challenging";
// version 2 keeps the opponent in a field of its own. A version 1 file is read and saved anew.
constexpr int kNamedVersion = 1;
constexpr int kVersion = 2;
// Chopped from version 1 names when they are read, and added again by recordName for display.
const QString kVsChallenging = QStringLiteral(" vs Challenging");
// Far more than any player's record: a larger file is not read into memory.
constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
constexpr double kExactLimit = 9007199254740992.0;  // 2^53: JSON numbers are exact below it

// A whole number in the JSON value, no smaller than `least`.
bool readCount(const QJsonObject& entry, const char* key, qint64 least, qint64& out) {
    const QJsonValue value = entry.value(QLatin1String(key));
    // The -1 default only keeps `number` defined; a non-number is rejected by the isDouble check
    // anyway.
    const double number = value.toDouble(-1.0);
    // Examples: 3.5 fails the trunc test, -1 fails against least 0, "5" as a string fails
    // isDouble, and 1e16 fails the limit.
    if (!value.isDouble() || !(std::abs(number) < kExactLimit) || number != std::trunc(number) ||
        number < static_cast<double>(least))
        return false;
    // The range test above guarantees that this cast is exact.
    out = static_cast<qint64>(number);
    return true;
}

bool readRecord(const QJsonObject& entry, DuelistRecord& record) {
    // Margins may be negative; with this floor, the magnitude test in readCount is their only
    // bound.
    constexpr auto kAny = static_cast<qint64>(-kExactLimit);
    qint64 won = 0, lost = 0, streak = 0, longest = 0;
    // All six fields must be present and valid; the first one that fails rejects the record, and
    // readRecords or readNamedRecords then rejects the whole file.
    if (!readCount(entry, "won", 0, won) || !readCount(entry, "lost", 0, lost) ||
        !readCount(entry, "streak", 0, streak) || !readCount(entry, "longestStreak", 0, longest) ||
        !readCount(entry, "bestMargin", kAny, record.bestMargin) ||
        !readCount(entry, "worstMargin", kAny, record.worstMargin))
        return false;
    const qint64 limit = std::numeric_limits<int>::max();
    // Counts must fit in int, the current streak cannot exceed the longest, and the longest cannot
    // exceed the wins; for example won 3 with longestStreak 4 is rejected.
    if (won > limit || lost > limit || streak > longest || longest > won)
        return false;
    record.won = static_cast<int>(won);
    record.lost = static_cast<int>(lost);
    record.streak = static_cast<int>(streak);
    record.longestStreak = static_cast<int>(longest);
    // The worst margin may not exceed the best one. A record with no games, where both are 0,
    // passes.
    return record.worstMargin <= record.bestMargin;
}

QJsonObject toJson(const DuelistKey& key, const DuelistRecord& r) {
    // The field names match those read by readRecord and readRecords, and the opponent is written
    // through opponentName so that opponentFromName can read it back.
    return {{QStringLiteral("duelist"), key.duelist},
            {QStringLiteral("opponent"), opponentName(key.opponent)},
            {QStringLiteral("won"), r.won},
            {QStringLiteral("lost"), r.lost},
            {QStringLiteral("streak"), r.streak},
            {QStringLiteral("longestStreak"), r.longestStreak},
            {QStringLiteral("bestMargin"), r.bestMargin},
            {QStringLiteral("worstMargin"), r.worstMargin}};
}

}  // namespace

// statistics.json is kept as statistics.corrupt.json, or statistics.corrupt-2.json and so on
// when an older copy is already there.
QString freeCorruptName(const QString& file) {
    const QFileInfo info(file);
    // completeBaseName drops only the last suffix, so "statistics.json" gives the stem
    // "statistics.corrupt" in the same folder.
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral(".corrupt"));
    QString name = stem + QStringLiteral(".json");
    // Numbering starts at 2 and climbs until a name is free.
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + QStringLiteral("-%1.json").arg(n);
    return name;
}

Statistics::Statistics(QString file, std::function<void(const QString&)> report)
    : file_(std::move(file)), report_(std::move(report)) {}

// A missing file means empty statistics with nothing reported. A non-regular file or a failed open
// marks the file unreadable. An oversized or unparsable file is moved aside, and the statistics
// start afresh.
void Statistics::load() {
    duelists_.clear();
    QFile in(file_);
    if (!in.exists())
        return;
    if (const auto odd = files::notRegular(file_))
        return leaveUnreadable(*odd);
    if (!in.open(QIODevice::ReadOnly))
        return leaveUnreadable(in.errorString());
    // The size is checked before readAll, so an oversized file is never read into memory.
    if (in.size() <= kMaxFileBytes && read(in.readAll()))
        return;
    // The file is closed before keepCorruptFile renames it.
    in.close();
    // read() may have inserted records before a later one failed, so they are dropped again.
    duelists_.clear();
    keepCorruptFile();
}

// A file the game may not read (or no file at all) may still hold the player's record: it
// stays as it is, and this run saves nothing over it.
void Statistics::leaveUnreadable(const QString& reason) {
    // record() checks this flag and stops saving for the rest of the run.
    unreadable_ = true;
    qCWarning(lcStatistics) << "cannot read statistics" << file_ << reason;
    if (report_)
        report_(QStringLiteral("The statistics file %1 could not be read: %2. It is left as it "
                               "is, and the games of this run are not saved in it.")
                    .arg(QDir::toNativeSeparators(file_), reason));
}

bool Statistics::read(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // After a failed parse, or with an array as root, this is an empty object, so the format check
    // below rejects it.
    const QJsonObject root = document.object();
    if (error.error != QJsonParseError::NoError ||
        root.value(QLatin1String("format")).toString() != kFormat)
        return false;
    const QJsonValue version = root.value(QLatin1String("version"));
    const QJsonValue records = root.value(QLatin1String("records"));
    const QJsonValue named = root.value(QLatin1String("duelists"));
    // Version 2 needs a "records" array and version 1 a "duelists" object. Any other version, or
    // the right version with the wrong container, counts as corrupt.
    if (version == kVersion && records.isArray())
        return readRecords(records.toArray());
    return version == kNamedVersion && named.isObject() && readNamedRecords(named.toObject());
}

// Each record once, with its duelist and opponent.
bool Statistics::readRecords(const QJsonArray& records) {
    for (const QJsonValue& value : records) {
        // An element that is not an object becomes an empty object, which fails the duelist check.
        const QJsonObject entry = value.toObject();
        const QJsonValue name = entry.value(QLatin1String("duelist"));
        // An unknown or missing opponent name gives no value and rejects the file.
        const auto opponent = opponentFromName(entry.value(QLatin1String("opponent")).toString());
        DuelistRecord record;
        if (!name.isString() || !opponent || !readRecord(entry, record))
            return false;
        const DuelistKey key{name.toString(), *opponent};
        // A second record for the same duelist and opponent rejects the whole file rather than
        // picking one of them.
        if (duelists_.contains(key))
            return false;
        duelists_.insert(key, record);
    }
    return true;
}

// The names of version 1: the suffix the game added to a Challenging record becomes its field.
bool Statistics::readNamedRecords(const QJsonObject& duelists) {
    // Distinct object keys always map to distinct DuelistKeys, so insert never overwrites here.
    for (auto it = duelists.begin(); it != duelists.end(); ++it) {
        DuelistRecord record;
        if (!it.value().isObject() || !readRecord(it.value().toObject(), record))
            return false;
        QString name = it.key();
        // "Korin vs Challenging" becomes ("Korin", Challenging) and "Korin" becomes ("Korin",
        // Classic). The next save writes them as version 2.
        const bool challenging = name.endsWith(kVsChallenging);
        if (challenging)
            name.chop(kVsChallenging.size());
        duelists_.insert({name, challenging ? OpponentKind::Challenging : OpponentKind::Classic},
                         record);
    }
    return true;
}

void Statistics::keepCorruptFile() {
    const QString kept = freeCorruptName(file_);
    // If the rename fails, the file stays under its own name; unreadable_ stays false, so the next
    // save writes over it.
    const bool moved = QFile::rename(file_, kept);
    qCWarning(lcStatistics) << "unreadable statistics" << file_ << (moved ? "kept as" : "") << kept;
    if (report_) {
        report_(moved
                    ? QStringLiteral("The statistics file %1 could not be read. It was kept as %2 "
                                     "and the statistics start afresh.")
                          .arg(QDir::toNativeSeparators(file_), QDir::toNativeSeparators(kept))
                    : QStringLiteral("The statistics file %1 could not be read. The statistics "
                                     "start afresh.")
                          .arg(QDir::toNativeSeparators(file_)));
    }
}

void Statistics::record(const DuelistKey& duelist, bool won, qint64 margin) {
    // operator[] inserts a zeroed record for a duelist seen for the first time.
    DuelistRecord& r = duelists_[duelist];
    // In a first game the margin is taken as it is, not compared with the zero placeholders: a
    // first loss by -2300 sets both best and worst to -2300.
    const bool first = r.won + r.lost == 0;
    r.bestMargin = first ? margin : std::max(r.bestMargin, margin);
    r.worstMargin = first ? margin : std::min(r.worstMargin, margin);
    if (won) {
        ++r.won;
        // The streak is raised first and then compared: with streak 3 and longest 3, a win makes
        // both 4.
        r.longestStreak = std::max(r.longestStreak, ++r.streak);
    } else {
        ++r.lost;
        r.streak = 0;
    }
    // When the file is unreadable the game is still counted in memory, but it is never written.
    if (unreadable_)
        return;
    const QString failure = save();
    // After the first reported failure, later failures stay silent, yet every record() still tries
    // to save.
    if (failure.isEmpty() || saveFailureReported_)
        return;
    saveFailureReported_ = true;
    if (report_)
        report_(saveFailureText(failure));
}

void Statistics::reset() {
    duelists_.clear();
    const QString failure = save();
    // Unlike record(), every failure is reported, not only the first.
    if (!failure.isEmpty() && report_)
        report_(saveFailureText(failure));
}

QString Statistics::saveFailureText(const QString& failure) const {
    return QStringLiteral("The statistics could not be saved to %1: %2")
        .arg(QDir::toNativeSeparators(file_), failure);
}

// Written to a temporary file beside the old one, which is replaced only once the new one is
// complete. Returns what went wrong, or nothing.
QString Statistics::save() const {
    QJsonArray records;
    // QMap iterates in key order, so the records are written sorted by duelist name, then by
    // opponent.
    for (auto it = duelists_.begin(); it != duelists_.end(); ++it)
        records.append(toJson(it.key(), it.value()));
    const QJsonObject root{{QStringLiteral("format"), kFormat},
                           {QStringLiteral("version"), kVersion},
                           {QStringLiteral("records"), records}};
    // The result of mkpath is not checked; only writeWhole's result is returned.
    QDir().mkpath(QFileInfo(file_).absolutePath());
    // An empty string means success, which is what record() and reset() test for.
    return files::writeWhole(file_, QJsonDocument(root).toJson()).value_or(QString());
}

QString marginText(qint64 margin) {
    // A positive margin gets an explicit "+", for example 15 gives "+15"; zero and negative
    // margins come from QString::number as they are.
    return margin > 0 ? QStringLiteral("+%1").arg(margin) : QString::number(margin);
}

QString recordName(const DuelistKey& key) {
    // The reverse of the suffix handling in readNamedRecords.
    return key.opponent == OpponentKind::Challenging ? key.duelist + kVsChallenging : key.duelist;
}

QString summaryText(const DuelistKey& duelist, const DuelistRecord& r) {
    return QStringLiteral(
               "%1: %2 won, %3 lost\nLongest streak: %4\nBest margin: %5\n"
               "Worst margin: %6")
        .arg(recordName(duelist))
        .arg(r.won)
        .arg(r.lost)
        .arg(r.longestStreak)
        .arg(marginText(r.bestMargin), marginText(r.worstMargin));
}

}  // namespace zarnok
