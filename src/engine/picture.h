// SPDX-License-Identifier: GPL-3.0-or-later

// A slot's picture with explicit identity: "is this slot empty" compares kinds, never pixels.
#pragma once

#include <QByteArray>
#include <QString>

namespace zarnok {

class Picture {
public:
    enum class Kind { None, EmptyMonster, EmptyMagic, BackP1, BackP2, Face };

    Picture() = default;
    static Picture none() { return {}; }
    static Picture emptyMonster() { return Picture(Kind::EmptyMonster); }
    static Picture emptyMagic() { return Picture(Kind::EmptyMagic); }
    static Picture backP1() { return Picture(Kind::BackP1); }
    static Picture backP2() { return Picture(Kind::BackP2); }
    // A card face with the picture bytes as the card file stores them (shared, not copied, and
    // possibly empty). Only a view that paints the face decodes them (carddb/face_images.h).
    static Picture face(const QString& cardName, const QByteArray& bytes);

    Kind kind() const { return kind_; }
    bool isNone() const { return kind_ == Kind::None; }
    bool isFace() const { return kind_ == Kind::Face; }
    const QString& cardName() const { return cardName_; }
    const QByteArray& bytes() const { return bytes_; }

    // The form the driver prints: none, empty-monster, empty-magic, back-p1, back-p2, card:NAME.
    QString describe() const;

    // Two faces are the same picture when they show the same card.
    bool operator==(const Picture& other) const;

private:
    explicit Picture(Kind kind) : kind_(kind) {}

    Kind kind_ = Kind::None;
    QString cardName_;
    QByteArray bytes_;
};

}  // namespace zarnok
