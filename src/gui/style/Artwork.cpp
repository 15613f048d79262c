#include "style/Artwork.h"

#include <QtGlobal>

// The resources live in a static library: nothing pulls them in unless something refers to them.
static void InitArtworkResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(delk_style);
        return true;
    }();
    (void)done;
}

#include <QPainter>
#include <QResource>
#include <algorithm>
#include <array>
#include <QPainterPath>

namespace Artwork {

namespace {

constexpr int IconSize = 24;
const QColor Ink(0x2e, 0x34, 0x36);
const QColor Accent(0x34, 0x65, 0xa4);
const QColor Paper(0xfa, 0xfa, 0xf8);
const QColor Rock(0x88, 0x7a, 0x68);

QPixmap Blank(int w, int h) {
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void DrawPage(QPainter& p) {
    QPainterPath page;
    page.moveTo(5.5, 2.5);
    page.lineTo(15.5, 2.5);
    page.lineTo(19.5, 6.5);
    page.lineTo(19.5, 21.5);
    page.lineTo(5.5, 21.5);
    page.closeSubpath();
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawPath(page);
}

void DrawOpen(QPainter& p) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(QColor(0xc4, 0xa0, 0x00));
    p.drawRect(QRectF(2.5, 6.5, 18, 14));
    p.setBrush(QColor(0xed, 0xd4, 0x00));
    QPolygonF flap{{2.5, 20.5}, {6.5, 10.5}, {22.5, 10.5}, {18.5, 20.5}};
    p.drawPolygon(flap);
    p.setBrush(QColor(0xc4, 0xa0, 0x00));
    p.drawRect(QRectF(2.5, 4.5, 7, 2));
}

void DrawSave(QPainter& p) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(Accent);
    p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2, 2);
    p.setBrush(Paper);
    p.drawRect(QRectF(7.5, 3.5, 9, 6));
    p.setBrush(QColor(0xd3, 0xd7, 0xcf));
    p.drawRect(QRectF(6.5, 13.5, 11, 7));
    p.fillRect(QRectF(13, 4.5, 2, 4), Ink);
}

void DrawPrint(QPainter& p) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawRect(QRectF(6.5, 2.5, 11, 8));
    p.setBrush(QColor(0x88, 0x8a, 0x85));
    p.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 2, 2);
    p.setBrush(Paper);
    p.drawRect(QRectF(6.5, 14.5, 11, 7));
    p.setPen(QPen(Ink, 1));
    p.drawLine(QPointF(8, 17), QPointF(16, 17));
    p.drawLine(QPointF(8, 19.5), QPointF(14, 19.5));
    p.fillRect(QRectF(18, 11, 2, 2), QColor(0x4e, 0x9a, 0x06));
}

void DrawDescription(QPainter& p) {
    DrawPage(p);
    p.setPen(QPen(Accent, 1.5));
    for (int i = 0; i < 5; ++i) {
        const double y = 8 + i * 2.8;
        p.drawLine(QPointF(8, y), QPointF(i == 4 ? 13 : 17, y));
    }
}

void DrawParameters(QPainter& p) {
    // A roof section with three bolts: the data of the roof-bolt system.
    p.setPen(QPen(Ink, 1));
    p.setBrush(Rock);
    p.drawRect(QRectF(2.5, 2.5, 19, 9));
    p.setBrush(Paper);
    p.drawRect(QRectF(2.5, 11.5, 19, 10));
    p.setPen(QPen(Accent, 2));
    for (double x : {6.5, 12.0, 17.5}) p.drawLine(QPointF(x, 4), QPointF(x, 13.5));
    p.setPen(QPen(Ink, 1.5));
    for (double x : {6.5, 12.0, 17.5}) p.drawLine(QPointF(x - 2, 13.5), QPointF(x + 2, 13.5));
}

QPixmap DrawIcon(ToolImage image) {
    QPixmap pixmap = Blank(IconSize, IconSize);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (image) {
        case ToolImage::Open: DrawOpen(p); break;
        case ToolImage::Save: DrawSave(p); break;
        case ToolImage::Print: DrawPrint(p); break;
        case ToolImage::Description: DrawDescription(p); break;
        case ToolImage::Parameters: DrawParameters(p); break;
    }
    return pixmap;
}

}  // namespace

QImage IndexedPicture(const QByteArray& data) {
    // "DLI2", width, height, colour count, the colours (premultiplied ARGB), then the rows as
    // runs: a length (1 to 255) and a colour index, no run crossing the end of a row; all numbers
    // little-endian (scripts/logo-to-indexed.py writes it). Expanded here by hand: an image
    // reader would load every image plugin to probe the format, and Qt's own conversion of a
    // picture this size starts a thread pool.
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const auto number16 = [bytes](qsizetype at) { return int(bytes[at] | (bytes[at + 1] << 8)); };
    if (data.size() < 10 || !data.startsWith("DLI2")) return {};
    const int width = number16(4), height = number16(6), colours = number16(8);
    qsizetype at = 10 + qsizetype(colours) * 4;
    if (colours > 256 || data.size() < at) return {};
    std::array<QRgb, 256> table{};
    for (int i = 0; i < colours; ++i) table[size_t(i)] = QRgb(number16(10 + i * 4)) | (QRgb(number16(12 + i * 4)) << 16);
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width;) {
            if (at + 2 > data.size()) return {};
            const int run = bytes[at];
            if (run == 0 || run > width - x) return {};
            std::fill(line + x, line + x + run, table[bytes[at + 1]]);
            x += run;
            at += 2;
        }
    }
    return at == data.size() ? picture : QImage();
}

QIcon ToolbarIcon(ToolImage image) {
    // Our own drawings: looking the images up in the desktop's icon theme costs more start-up
    // time than the whole window.
    return QIcon(DrawIcon(image));
}

QPixmap Logo() {
    // A picture rather than a drawing: decoding it is cheaper than laying out its lettering.
    InitArtworkResources();
    return QPixmap::fromImage(IndexedPicture(QResource(QStringLiteral(":/images/logo.idx")).uncompressedData()));
}

QIcon ExtensionIcon(Qt::Orientation bar) {
    constexpr int size = 16;
    QPixmap pixmap = Blank(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink, 1.5));
    if (bar == Qt::Vertical) p.translate(size, 0), p.rotate(90);  // pointing down
    for (double x : {4.5, 9.0}) p.drawPolyline(QPolygonF{{x, 4.5}, {x + 3.5, 8.0}, {x, 11.5}});
    p.end();
    return QIcon(pixmap);
}

QIcon ProgramIcon() {
    return QIcon(DrawIcon(ToolImage::Parameters));
}

}  // namespace Artwork
