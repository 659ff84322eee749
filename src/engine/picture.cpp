// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture.h"

namespace zarnok {

// The bytes are kept as given, neither checked nor decoded. Face is the only kind that carries a
// card name.
Picture Picture::face(const QString& cardName, const QByteArray& bytes) {
    Picture picture(Kind::Face);
    picture.cardName_ = cardName;
    picture.bytes_ = bytes;
    return picture;
}

// A face prints "card:" followed by its card name. The empty result after the switch is reached
// only by a kind value outside the enum.
QString Picture::describe() const {
    switch (kind_) {
        case Kind::None:
            return QStringLiteral("none");
        case Kind::EmptyMonster:
            return QStringLiteral("empty-monster");
        case Kind::EmptyMagic:
            return QStringLiteral("empty-magic");
        case Kind::BackP1:
            return QStringLiteral("back-p1");
        case Kind::BackP2:
            return QStringLiteral("back-p2");
        case Kind::Face:
            return QStringLiteral("card:") + cardName_;
    }
    return {};
}

// Other kinds compare by kind alone; faces also need equal card names, and bytes are ignored, so
// two faces of one card with different bytes are equal.
bool Picture::operator==(const Picture& other) const {
    return kind_ == other.kind_ && (kind_ != Kind::Face || cardName_ == other.cardName_);
}

}  // namespace zarnok
