// SPDX-License-Identifier: GPL-3.0-or-later

// zarnok-gen-icons HICOLOR_DIR: draws the game's icon into the hicolor theme, as PNG at the
// usual sizes and as SVG, from one description: two cards fanned on a golden tile, the front
// one marked with the game's Z.
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QSaveFile>
#include <cstdio>
#include <vector>

namespace {

// PNGs are scaled by size / 256 from these units, and the SVG uses them as its viewBox.
constexpr double kCanvas = 256.0;  // the description's own units
// Each size gets its own "NxN/apps" folder in the theme.
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// One filled outline: a rounded rectangle or a polygon, turned about a centre.
struct Shape {
    QRectF rect;  // used when points is empty
    // Corner radius of the rectangle, in canvas units.
    double radius = 0;
    QPolygonF points;
    double turn = 0;  // degrees, clockwise
    // Pivot for `turn`, in canvas units.
    QPointF centre;
    QColor fill;
    QColor stroke;
    // A width of 0 means no outline, in both the PNG and the SVG.
    double strokeWidth = 0;
};

const QColor kGold(0xE9, 0xB0, 0x22);  // the mat
const QColor kBrown(0x6B, 0x43, 0x08);
const QColor kBack(0x7A, 0x1F, 0x1F);
const QColor kCream(0xFF, 0xF8, 0xE6);
const QColor kRed(0xB3, 0x26, 0x1E);

// Shapes are painted back to front: the tile, the back card turned 14 degrees anticlockwise, and
// the front card turned 10 degrees clockwise. The Z spans x 122 to 178 and y 96 to 172, and it
// turns by the front card's angle about the front card's centre, so it stays on that card.
std::vector<Shape> icon() {
    const QPointF backCentre(104, 128), faceCentre(150, 132);
    return {
        {QRectF(16, 16, 224, 224), 44, {}, 0, {}, kGold, kBrown, 10},
        {QRectF(56, 58, 96, 140), 10, {}, -14, backCentre, kBack, kCream, 6},
        {QRectF(102, 62, 96, 140), 10, {}, 10, faceCentre, kCream, kBrown, 6},
        {{},
         0,
         QPolygonF({{122, 96},
                    {178, 96},
                    {178, 112},
                    {144, 156},
                    {178, 156},
                    {178, 172},
                    {122, 172},
                    {122, 156},
                    {156, 112},
                    {122, 112}}),
         10,
         faceCentre,
         kRed,
         {},
         0},
    };
}

// Translating to the centre, rotating and translating back turns the shape about `centre`, just as
// SVG's rotate(angle cx cy) does. save and restore keep each shape's transform from reaching the
// next.
void paint(QPainter& painter, const Shape& shape) {
    painter.save();
    painter.translate(shape.centre);
    painter.rotate(shape.turn);
    painter.translate(-shape.centre);
    painter.setBrush(shape.fill);
    painter.setPen(shape.strokeWidth > 0 ? QPen(shape.stroke, shape.strokeWidth) : Qt::NoPen);
    if (shape.points.isEmpty())
        painter.drawRoundedRect(shape.rect, shape.radius, shape.radius);
    else
        painter.drawPolygon(shape.points);
    painter.restore();
}

QByteArray drawnPng(int size) {
    // Filling with transparent leaves the corners outside the rounded tile clear.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling first lets every shape keep canvas units; at size 16 the factor is 0.0625, so the
    // 224-unit tile becomes 14 pixels.
    painter.scale(size / kCanvas, size / kCanvas);
    for (const Shape& shape : icon())
        paint(painter, shape);
    // Ending the painter before saving flushes all drawing into the image.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// SVG's rotate is clockwise in its y-down coordinates, matching QPainter::rotate, so `turn` is
// written unchanged. A turn of 0 writes no transform.
QString svgElement(const Shape& shape) {
    QString element;
    if (shape.points.isEmpty()) {
        element = QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\"")
                      .arg(shape.rect.x())
                      .arg(shape.rect.y())
                      .arg(shape.rect.width())
                      .arg(shape.rect.height())
                      .arg(shape.radius);
    } else {
        QStringList points;
        for (const QPointF& point : shape.points)
            points << QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
        element = QStringLiteral("  <polygon points=\"%1\"").arg(points.join(u' '));
    }
    element += QStringLiteral(" fill=\"%1\"").arg(shape.fill.name());
    if (shape.strokeWidth > 0) {
        element += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"")
                       .arg(shape.stroke.name())
                       .arg(shape.strokeWidth);
    }
    if (shape.turn != 0) {
        element += QStringLiteral(" transform=\"rotate(%1 %2 %3)\"")
                       .arg(shape.turn)
                       .arg(shape.centre.x())
                       .arg(shape.centre.y());
    }
    return element + QStringLiteral("/>\n");
}

QByteArray svg() {
    // All three %1 placeholders are filled by the single arg.
    QString text = QStringLiteral(
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                       "viewBox=\"0 0 %1 %1\">\n")
                       .arg(kCanvas);
    for (const Shape& shape : icon())
        text += svgElement(shape);
    text += QStringLiteral("</svg>\n");
    return text.toUtf8();
}

bool save(const QString& path, const QByteArray& bytes) {
    // The mkpath result is not checked; a folder that cannot be made shows up as a failed open.
    // QSaveFile writes to a temporary file and commit replaces the target, so a failed write
    // leaves any existing file in place.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zarnok-gen-icons HICOLOR_DIR\n");
        return 2;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    bool ok = save(theme.filePath(QStringLiteral("scalable/apps/zarnok.svg")), svg());
    for (const int size : kSizes) {
        const QString folder = QStringLiteral("%1x%1/apps/zarnok.png").arg(size);
        // `ok` comes last so that short-circuiting never skips save, and every size is still
        // written after an earlier failure.
        ok = save(theme.filePath(folder), drawnPng(size)) && ok;
    }
    if (!ok)
        std::fprintf(stderr, "zarnok-gen-icons: cannot write into %s\n", argv[1]);
    return ok ? 0 : 1;
}
