// SPDX-License-Identifier: GPL-3.0-or-later

// Turns the bytes of a movie file, plain ("FWS") or zlib-compressed ("CWS"), into its data. A file
// that breaks the format anywhere is no movie, and the result says why.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

#include "swf_movie_data.h"
#include "swf_reader.h"

namespace zarnok {

// Larger files are refused before anything is unpacked.
constexpr qsizetype kSwfMaxFileLength = 32 * 1024 * 1024;

struct SwfParseResult {
    std::optional<SwfMovieData> movie;
    QString error;
};

class SwfParser {
public:
    static SwfParseResult parse(QByteArrayView file);

private:
    SwfParseResult parseBody(QByteArrayView body);
    // Returns false at the End tag.
    bool readTag(SwfReader& body);
    void readTagBody(int code, SwfReader& tag);
    void readShape(SwfReader& tag, int version);
    void readPlaceObject(SwfReader& tag);
    void readPlaceObject2(SwfReader& tag, bool version3);
    void readRemoveObject(SwfReader& tag, bool withCharacter);

    SwfMovieData movie_;
    QString error_;
};

}  // namespace zarnok
