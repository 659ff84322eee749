// SPDX-License-Identifier: GPL-3.0-or-later

// A mat on virtual time, loaded as the game loads it, whose program folder is a fresh temporary
// folder without a card database. `fill` puts files into the folder before the mat loads.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <memory>

#include "driver.h"

namespace zarnok {

class TempMat {
public:
    explicit TempMat(const std::function<void(const QDir&)>& fill = {}) {
        if (fill)
            fill(QDir(folder_.path()));
        driver_ = std::make_unique<Driver>(
            Driver::Options{folder_.path() + QLatin1Char('/'),
                            QStringLiteral("/nonexistent/KorinCards.zdb"), 1u},
            out_);
        driver_->start();
        messagesAtStart_ = driver_->dialogs().messagesShown();
    }

    Driver& driver() { return *driver_; }
    GameMat& mat() { return driver_->mat(); }
    VirtualScheduler& scheduler() { return driver_->scheduler(); }
    // Messages shown since the mat loaded (the missing database gives its own at load).
    int newMessages() { return driver_->dialogs().messagesShown() - messagesAtStart_; }

private:
    QTemporaryDir folder_;
    QString output_;
    QTextStream out_{&output_};
    std::unique_ptr<Driver> driver_;
    int messagesAtStart_ = 0;
};

}  // namespace zarnok
