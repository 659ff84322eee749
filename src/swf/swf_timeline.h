// SPDX-License-Identifier: GPL-3.0-or-later

// The frames of a movie as the changes each one makes to the display list; the list of any
// frame is found by replaying the changes up to its end, so memory stays in step with the file.
#pragma once

#include <cstddef>
#include <vector>

#include "swf_types.h"

namespace zarnok {

class SwfTimeline {
public:
    void add(const SwfDisplayChange& change) { changes_.push_back(change); }
    void showFrame() { frameEnds_.push_back(changes_.size()); }

    int frameCount() const { return int(frameEnds_.size()); }
    // The display list that frame `frame` (counted from 0) shows; empty outside the movie.
    SwfDisplayList displayList(int frame) const;

private:
    static void apply(SwfDisplayList& list, const SwfDisplayChange& change);

    std::vector<SwfDisplayChange> changes_;
    std::vector<std::size_t> frameEnds_;
};

}  // namespace zarnok
