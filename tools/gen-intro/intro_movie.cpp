// SPDX-License-Identifier: GPL-3.0-or-later

#include "intro_movie.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "glyphs.h"
#include "outline.h"
#include "swf/swf_writer.h"

namespace zarnok::intro {

namespace {

// At 20 twips to the pixel.
constexpr QRect kStage(0, 0, 12800, 7200);  // 640 x 360 pixels
constexpr QRgb kBackground = qRgb(28, 16, 10);
constexpr QRgb kGold = qRgb(233, 176, 34);  // the colour of the game's mat
constexpr QRgb kEmber = qRgb(120, 30, 10);
// Vertical centre of the title in twips; the glyphs are centred on their origin, so this is where
// their middles sit.
constexpr double kTitleY = 3300;
// Distance in twips between letter centres; at scale 16 a letter is 1600 wide, which leaves a
// 300-twip gap.
constexpr double kLetterAdvance = 1900;
constexpr char kTitle[] = "ZARNOK";

struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double turn = 0;     // radians, clockwise
    double opacity = 1;  // 0 to 1
    double glow = 0;     // added to red, green and blue, 0 to 255
};

// Something on the stage: its shape, its depth, and where it is in each frame (nothing while it
// is off the stage).
struct Sprite {
    // Each sprite has its own depth, which place, modify and remove all use to address it.
    quint16 depth;
    quint16 characterId;
    // Returns nullopt for frames in which the sprite is off the stage.
    std::function<std::optional<Pose>(int frame)> pose;
};

double clamped(double value) {
    return std::clamp(value, 0.0, 1.0);
}
// A cubic ease: 0 gives 0, 0.5 gives 0.875 and 1 gives 1.
double easeOut(double t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}
double seconds(int frame) {
    return frame / kIntroFrameRate;
}

// Scale and rotation are combined into the four matrix terms, multiplied by kSwfFixedOne and
// rounded. The translation stays in twips.
SwfMatrix matrixOf(const Pose& pose) {
    const double c = std::cos(pose.turn), s = std::sin(pose.turn);
    SwfMatrix m;
    m.scaleX = qint32(std::lround(c * pose.scaleX * kSwfFixedOne));
    m.rotateSkew0 = qint32(std::lround(s * pose.scaleX * kSwfFixedOne));
    m.rotateSkew1 = qint32(std::lround(-s * pose.scaleY * kSwfFixedOne));
    m.scaleY = qint32(std::lround(c * pose.scaleY * kSwfFixedOne));
    m.translateX = qint32(std::lround(pose.x));
    m.translateY = qint32(std::lround(pose.y));
    return m;
}

// The alpha multiplier is in 256ths: opacity 1 gives 256 and 0.35 gives 90. `glow` is added
// equally to red, green and blue.
SwfColorTransform tintOf(const Pose& pose) {
    SwfColorTransform tint;
    tint.alphaMult = qint32(std::lround(pose.opacity * 256));
    tint.redAdd = tint.greenAdd = tint.blueAdd = qint32(std::lround(pose.glow));
    return tint;
}

// A 1200 x 1680 card with corners rounded by 120, centred by the origin (-600, -840). Its last
// curve ends at its start, so no close is needed. A diamond follows as a second contour, run the
// other way round from the rim.
SwfShape cardShape() {
    Outline card(1, QPointF(-600, -840));
    card.moveTo(120, 0).lineTo(1080, 0).quadTo(1200, 0, 1200, 120).lineTo(1200, 1560);
    card.quadTo(1200, 1680, 1080, 1680).lineTo(120, 1680).quadTo(0, 1680, 0, 1560);
    card.lineTo(0, 120).quadTo(0, 0, 120, 0);
    card.moveTo(600, 360).lineTo(360, 840).lineTo(600, 1320).lineTo(840, 840).close();
    return card.shape(qRgb(92, 36, 18), kGold, 40);
}

// The inner ellipse is run the other way, leaving a band 160 twips wide.
SwfShape ringShape() {
    Outline ring;
    ring.ellipse(0, 0, 3600, 3000).ellipse(0, 0, 3440, 2840, false);
    return ring.shape(kGold);
}

// A bar 9600 twips long and 60 high, pointed at both ends and centred on its origin.
SwfShape ruleShape() {
    Outline rule;
    rule.moveTo(-4600, -30).lineTo(4600, -30).lineTo(4800, 0).lineTo(4600, 30);
    rule.lineTo(-4600, 30).lineTo(-4800, 0).close();
    return rule.shape(kGold);
}

// Every control point sits at the centre, which pinches the four sides inward into a four-pointed
// sparkle.
SwfShape sparkleShape() {
    Outline sparkle;
    sparkle.moveTo(0, -220).quadTo(0, 0, 220, 0).quadTo(0, 0, 0, 220).quadTo(0, 0, -220, 0);
    sparkle.quadTo(0, 0, 0, -220);
    return sparkle.shape(qRgb(255, 246, 200));
}

// Never returns nullopt, so every card stays on the stage for the whole movie. `across` cycles
// from 0 to 1 at a speed and offset that differ per card, and x runs from 1500 twips left of the
// stage to 1500 beyond it. That margin is more than the card's half diagonal, so cards enter and
// leave out of sight. Card 0 crosses once about every 16.7 seconds. Cards sit in rows 1350 apart,
// bob by 300 and fade in over the first second to 0.35.
std::optional<Pose> drift(int card, int frame) {
    const double t = seconds(frame);
    const double speed = 0.06 + 0.025 * card;
    const double across = std::fmod(t * speed + card * 0.23, 1.0);
    Pose pose;
    pose.x = -1500 + across * (kStage.width() + 3000);
    pose.y = 900 + card * 1350 + 300 * std::sin(t + card);
    pose.turn = t * (card % 2 ? 0.5 : -0.4) + card;
    pose.opacity = 0.35 * clamped(t);
    return pose;
}

std::optional<Pose> ringPose(int frame) {
    // The ring grows over 36 frames from frame 24; frame 24 itself gives 0, so the ring is first
    // placed at frame 25.
    const double grow = clamped((frame - 24) / 36.0);
    if (grow <= 0) {
        return std::nullopt;
    }
    Pose pose{kStage.width() / 2.0, kTitleY};
    pose.scaleX = pose.scaleY =
        (0.2 + 0.8 * easeOut(grow)) * (1 + 0.03 * std::sin(seconds(frame) * 3));
    pose.opacity = 0.45 * grow;
    return pose;
}

std::optional<Pose> letterPose(int letter, int frame) {
    // Letter 0 starts at frame 12 and each following letter 8 frames later, so letter 5 starts at
    // frame 52; each lands over 18 frames.
    const int start = 12 + 8 * letter;
    const double land = clamped((frame - start) / 18.0);
    // At frame == start, land is 0, so the letter is placed invisible, 2500 twips above its place.
    if (frame < start) {
        return std::nullopt;
    }
    // An offset of index - 2.5 centres the six letters: letter 0 sits at x 1650 and letter 5 at
    // 11150.
    Pose pose{kStage.width() / 2.0 + (letter - 2.5) * kLetterAdvance,
              kTitleY - 2500 * (1 - easeOut(land))};
    pose.scaleX = pose.scaleY = 1.6 - 0.6 * easeOut(land);
    pose.opacity = land;
    // The gleam runs along the title from the left, one letter after the other.
    const double gleam = (frame - 110 - 5 * letter) / 16.0;
    pose.glow = gleam > 0 && gleam < 1 ? 110 * std::sin(M_PI * gleam) : 0;
    return pose;
}

std::optional<Pose> rulePose(int frame) {
    // The rule is drawn out over 24 frames from frame 70. The 0.02 floor keeps the horizontal
    // scale from being 0, and its height keeps scale 1 throughout.
    const double draw = clamped((frame - 70) / 24.0);
    if (draw <= 0) {
        return std::nullopt;
    }
    Pose pose{kStage.width() / 2.0, kTitleY + 1700};
    pose.scaleX = std::max(0.02, easeOut(draw));
    return pose;
}

std::optional<Pose> sparklePose(int sparkle, int frame) {
    static const QPointF kPlaces[] = {{1000, 1500},  {11700, 1700}, {2200, 5400},
                                      {10600, 5200}, {6400, 900},   {4200, 6200}};
    const double twinkle = std::sin(seconds(frame) * 3 + sparkle * 1.3);
    // Once the twinkle sinks below 0.05 the sparkle leaves the stage, so it is removed and placed
    // again on every cycle of about 2.1 seconds.
    if (frame < 100 || twinkle < 0.05) {
        return std::nullopt;
    }
    Pose pose{kPlaces[sparkle].x(), kPlaces[sparkle].y()};
    pose.scaleX = pose.scaleY = twinkle * 1.4;
    pose.turn = seconds(frame);
    return pose;
}

// Each shape is defined once and shared: five sprites reuse the card and six reuse the sparkle.
// Depths go 1 to 5 for the cards, 10 for the ring, 20 to 25 for the letters, 30 for the rule and
// 40 to 45 for the sparkles, so each group is stacked above the one before.
std::vector<Sprite> castOf(SwfWriter& writer) {
    std::vector<Sprite> cast;
    const quint16 card = writer.defineShape(cardShape());
    for (int k = 0; k < 5; ++k) {
        cast.push_back({quint16(1 + k), card, [k](int f) { return drift(k, f); }});
    }
    cast.push_back({10, writer.defineShape(ringShape()), ringPose});
    for (int i = 0; i < 6; ++i) {
        // At 16 twips per design unit a letter is 80 x 112 pixels.
        const quint16 glyph =
            writer.defineShape(titleGlyph(QChar(kTitle[i]), 16, kGold, kEmber, 60));
        cast.push_back({quint16(20 + i), glyph, [i](int f) { return letterPose(i, f); }});
    }
    cast.push_back({30, writer.defineShape(ruleShape()), rulePose});
    const quint16 sparkle = writer.defineShape(sparkleShape());
    for (int k = 0; k < 6; ++k) {
        cast.push_back({quint16(40 + k), sparkle, [k](int f) { return sparklePose(k, f); }});
    }
    return cast;
}

}  // namespace

QByteArray introMovie() {
    SwfWriter writer(kStage, kIntroFrameRate);
    writer.setBackground(kBackground);
    const std::vector<Sprite> cast = castOf(writer);
    // Records whether each sprite was on the stage in the previous frame.
    std::vector<bool> onStage(cast.size(), false);
    for (int frame = 0; frame < kIntroFrames; ++frame) {
        for (std::size_t i = 0; i < cast.size(); ++i) {
            const std::optional<Pose> pose = cast[i].pose(frame);
            // A sprite that appears is placed with its character, one that stays is modified, and
            // one that disappears is removed.
            if (pose && !onStage[i]) {
                writer.placeObject(cast[i].depth, cast[i].characterId, matrixOf(*pose),
                                   tintOf(*pose));
            } else if (pose) {
                writer.modifyObject(cast[i].depth, matrixOf(*pose), tintOf(*pose));
            } else if (onStage[i]) {
                writer.removeObject(cast[i].depth);
            }
            onStage[i] = pose.has_value();
        }
        writer.showFrame();
    }
    return writer.finish(SwfWriter::Compression::Zlib);
}

}  // namespace zarnok::intro
