/*
 * Paints the toolbar images, the window icon and the logo with QPainter onto transparent pixmaps
 * instead of reading them from files. DrawIcon picks one Draw function per toolbar image, and each
 * draws on a 24 by 24 grid. ToolbarIcon prefers the desktop theme's icon of the matching name and
 * keeps the drawing as the fallback. The window icon reuses the Parameters drawing.
 */
#include "Artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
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

// The half-pixel coordinates put the one-pixel pen on pixel centres, so the outline stays sharp
// under antialiasing. The step from (15.5, 2.5) to (19.5, 6.5) cuts off the top right corner like
// a folded page.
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

// Five text lines on the page, 2.8 apart, at y 8, 10.8, 13.6, 16.4 and 19.2. The last one stops at
// x 13, so it ends like the last line of a paragraph.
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
    // Each bolt runs from inside the rock band, which ends at y 11.5, down to 13.5. There the next
    // loop draws a plate 4 wide across its end.
    for (double x : {6.5, 12.0, 17.5}) p.drawLine(QPointF(x, 4), QPointF(x, 13.5));
    p.setPen(QPen(Ink, 1.5));
    for (double x : {6.5, 12.0, 17.5}) p.drawLine(QPointF(x - 2, 13.5), QPointF(x + 2, 13.5));
}

QPixmap DrawIcon(ToolImage image) {
    // The pixmap starts transparent, so whatever the Draw function leaves unpainted shows the
    // toolbar behind it.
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

const char* ThemeName(ToolImage image) {
    switch (image) {
        case ToolImage::Open: return "document-open";
        case ToolImage::Save: return "document-save";
        case ToolImage::Print: return "document-print";
        case ToolImage::Description: return "document-properties";
        case ToolImage::Parameters: return "";  // no theme name fits; always our own
    }
    // Reached only for a value outside the five enumerators, which then gets the drawn icon.
    return "";
}

}  // namespace

QIcon ToolbarIcon(ToolImage image) {
    const QIcon own(DrawIcon(image));
    const char* name = ThemeName(image);
    // When there is a name, the theme's icon is used if the theme has one, and the drawn pixmap
    // otherwise. Parameters has no name and always gets the drawing.
    return *name ? QIcon::fromTheme(QString::fromLatin1(name), own) : own;
}

QPixmap Logo() {
    constexpr int W = 500;
    constexpr int H = 281;
    QPixmap pixmap = Blank(W, H);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // Strata of the roof, an entry below them, and the bolts that tie the strata together.
    QLinearGradient rock(0, 0, 0, 150);
    rock.setColorAt(0, QColor(0x6b, 0x5e, 0x4f));
    rock.setColorAt(1, QColor(0x9a, 0x8b, 0x76));
    p.setPen(Qt::NoPen);
    p.setBrush(rock);
    p.drawRoundedRect(QRectF(10, 10, W - 20, 150), 10, 10);
    p.setPen(QPen(QColor(0x4a, 0x40, 0x36), 2));
    for (int y : {45, 80, 115}) {
        QPainterPath seam;
        seam.moveTo(14, y);
        seam.cubicTo(160, y - 8, 330, y + 8, W - 14, y - 2);
        p.drawPath(seam);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x1f, 0x1f));
    // This band covers the bottom 20 pixels of the rock, from y 140 to 160. The entry drawn next
    // opens its middle, from x 110 to 390.
    p.drawRect(QRectF(10, 140, W - 20, 20));  // the coal seam being mined
    p.setBrush(QColor(0xee, 0xee, 0xec));
    p.drawRect(QRectF(110, 140, 280, 20));    // the entry opening
    p.setPen(QPen(QColor(0x34, 0x65, 0xa4), 5, Qt::SolidLine, Qt::RoundCap));
    // Five bolts, at x 140, 195, 250, 305 and 360, each running from y 72 down to the entry's roof
    // at 141. The next loop draws a plate 20 wide under each one at y 142.
    for (int x = 140; x <= 360; x += 55) p.drawLine(x, 72, x, 141);
    p.setPen(QPen(QColor(0x2e, 0x34, 0x36), 4, Qt::SolidLine, Qt::FlatCap));
    for (int x = 140; x <= 360; x += 55) p.drawLine(x - 10, 142, x + 10, 142);

    p.setPen(QColor(0x2e, 0x34, 0x36));
    QFont title(QStringLiteral("Sans Serif"));
    title.setPixelSize(46);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, 168, W, 60), Qt::AlignCenter, QStringLiteral("Brindlecap"));
    QFont subtitle(QStringLiteral("Sans Serif"));
    subtitle.setPixelSize(18);
    p.setFont(subtitle);
    p.drawText(QRect(0, 226, W, 40), Qt::AlignCenter,
               QStringLiteral("Roof support design for coal mine development"));
    return pixmap;
}

QIcon ProgramIcon() {
    return QIcon(DrawIcon(ToolImage::Parameters));
}

}  // namespace Artwork
