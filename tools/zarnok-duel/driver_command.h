// SPDX-License-Identifier: GPL-3.0-or-later

// The driver's reading of one command line, shared by the files of the driver.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <optional>

#include "driver.h"

namespace zarnok {

// A command line read token by token; `rest()` is the remainder after exactly one blank.
class Driver::Command {
public:
    explicit Command(QString line) : line_(std::move(line)) {}

    QString next() {
        skipBlanks();
        const qsizetype start = pos_;
        while (pos_ < line_.size() && !line_[pos_].isSpace())
            ++pos_;
        return line_.mid(start, pos_ - start);
    }
    std::optional<int> nextIndex() {
        const qsizetype saved = pos_;
        bool ok = false;
        const int value = next().toInt(&ok);
        if (!ok)
            pos_ = saved;
        return ok ? std::optional<int>(value) : std::nullopt;
    }
    // The next word when it is written as a whole number, however large.
    std::optional<QString> nextNumberWord() {
        static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+$"));
        const qsizetype saved = pos_;
        const QString word = next();
        if (number.match(word).hasMatch())
            return word;
        pos_ = saved;
        return std::nullopt;
    }
    QString rest() const { return pos_ + 1 < line_.size() ? line_.mid(pos_ + 1) : QString(); }
    QString restTrimmed() const { return line_.mid(pos_).trimmed(); }
    const QString& line() const { return line_; }

private:
    void skipBlanks() {
        while (pos_ < line_.size() && line_[pos_].isSpace())
            ++pos_;
    }
    QString line_;
    qsizetype pos_ = 0;
};

}  // namespace zarnok
