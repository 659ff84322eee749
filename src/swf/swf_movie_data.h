// SPDX-License-Identifier: GPL-3.0-or-later

// Everything a movie file holds that the player draws.
#pragma once

#include <QRect>
#include <QRgb>
#include <map>

#include "swf_timeline.h"
#include "swf_types.h"

namespace zarnok {

struct SwfMovieData {
    int version = 0;
    QRect frameRect;        // twips
    quint16 frameRate = 0;  // 8.8 fixed point frames per second
    QRgb background = 0xFFFFFFFF;
    std::map<quint16, SwfShape> shapes;
    SwfTimeline timeline;
};

}  // namespace zarnok
