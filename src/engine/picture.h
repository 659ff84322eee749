// A slot's picture with explicit identity: "is this slot empty" compares kinds, never pixels.
#pragma once

#include <QImage>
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
    // A card face; the image is shared, not copied, and may be null when it could not be decoded.
    static Picture face(const QString& cardName, const QImage& image);

    Kind kind() const { return kind_; }
    bool isNone() const { return kind_ == Kind::None; }
    bool isFace() const { return kind_ == Kind::Face; }
    const QString& cardName() const { return cardName_; }
    const QImage& image() const { return image_; }

    // The form the driver prints: none, empty-monster, empty-magic, back-p1, back-p2, card:NAME.
    QString describe() const;

    // Two faces are the same picture when they show the same card.
    bool operator==(const Picture& other) const;

private:
    explicit Picture(Kind kind) : kind_(kind) {}

    Kind kind_ = Kind::None;
    QString cardName_;
    QImage image_;
};

}  // namespace zarnok
