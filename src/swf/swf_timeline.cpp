// SPDX-License-Identifier: GPL-3.0-or-later

#include "swf_timeline.h"

namespace zarnok {

SwfDisplayList SwfTimeline::displayList(int frame) const {
    SwfDisplayList list;
    if (frame < 0 || frame >= frameCount()) {
        return list;
    }
    // Each call starts from an empty list and replays every change from the first one up to the
    // frame's end. Frame 0 also takes the changes added before the first showFrame.
    for (std::size_t i = 0; i < frameEnds_[std::size_t(frame)]; ++i) {
        apply(list, changes_[i]);
    }
    return list;
}

void SwfTimeline::apply(SwfDisplayList& list, const SwfDisplayChange& change) {
    if (change.kind == SwfDisplayChange::Kind::Remove) {
        list.erase(change.depth);
        return;
    }
    const auto existing = list.find(change.depth);
    // A Modify keeps the placement already at the depth and overrides only the fields it carries.
    // A Place, or a Modify of an empty depth, starts from a fresh placement and replaces whatever
    // was there.
    const bool modifies = change.kind == SwfDisplayChange::Kind::Modify && existing != list.end();
    if (!modifies && !change.characterId) {
        return;  // nothing at that depth to change, and nothing to put there
    }
    SwfPlacement placement = modifies ? existing->second : SwfPlacement{};
    if (change.characterId) {
        placement.characterId = *change.characterId;
    }
    if (change.matrix) {
        placement.matrix = *change.matrix;
    }
    if (change.colorTransform) {
        placement.colorTransform = *change.colorTransform;
    }
    // Once a placement is a mask, later modifications keep it a mask.
    placement.isMask = modifies ? placement.isMask || change.isMask : change.isMask;
    list[change.depth] = placement;
}

}  // namespace zarnok
