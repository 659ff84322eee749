// SPDX-License-Identifier: GPL-3.0-or-later

// Unpacks the zlib stream of a compressed movie into exactly the size its header declares.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace zarnok {

// Memory grows with the data actually unpacked, never with the declared size alone; a stream
// that is broken, fails its checksum or does not end at exactly `size` gives nothing.
std::optional<QByteArray> inflateSwfBody(QByteArrayView compressed, qsizetype size);

}  // namespace zarnok
