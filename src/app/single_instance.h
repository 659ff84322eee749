// SPDX-License-Identifier: GPL-3.0-or-later

// The program runs once per user: a lock file in the user's runtime folder, held while it runs.
#pragma once

#include <QLockFile>
#include <memory>

namespace zarnok {

class SingleInstance {
public:
    SingleInstance();
    // False when another instance holds the lock.
    bool isFirst() const { return first_; }
    void release();

private:
    std::unique_ptr<QLockFile> lock_;
    bool first_ = false;
};

}  // namespace zarnok
