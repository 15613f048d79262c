#include "style/GlyphWarmUp.h"

#include <QBackingStore>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>

#include <iterator>
#include <utility>

#include "style/WindowCanvas.h"

namespace {

// Qt keeps a glyph's picture for where within a pixel the glyph starts, to a quarter pixel: a
// start within a sixty-fourth of the next pixel counts as a place of its own. One of each.
constexpr double Offsets[] = {0, 0.25, 0.5, 0.75, 63.0 / 64};
constexpr int OffsetCount = int(std::size(Offsets));

// What a font's size in pixels and its glyphs depend on, as the window draws.
struct Drawing {
    QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    int dpiX = 96;
    int dpiY = 96;
    qreal ratio = 1;
};

Drawing DrawingOf(QWidget& window) {
    Drawing drawing;
    if (QBackingStore* store = window.backingStore();
        store && store->paintDevice() && store->paintDevice()->devType() == QInternal::Image)
        drawing.format = static_cast<QImage*>(store->paintDevice())->format();
    drawing.dpiX = window.logicalDpiX();
    drawing.dpiY = window.logicalDpiY();
    drawing.ratio = window.devicePixelRatioF();
    return drawing;
}

// An image of Size (in the window's pixels) that draws as the window does.
QImage Canvas(QSize size, const Drawing& drawing) {
    return WindowCanvas(size, drawing.format, drawing.ratio, drawing.dpiX, drawing.dpiY);
}

void DrawPrintable(const QFont& font, double offset, const Drawing& drawing) {
    QString printable;
    for (char16_t c = u' '; c <= u'~'; ++c) printable += QChar(c);
    // Laid out as text is, then each glyph placed on a cell of its own at the offset: in a line
    // of text the glyphs after the first start wherever their advances take them.
    const QImage probe = Canvas(QSize(1, 1), drawing);
    QTextLayout layout(printable, font, &probe);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QFontMetrics metrics(font, &probe);
    const int cell = metrics.maxWidth() + 2;
    // The glyphs must fall within the image: a glyph clipped away may not be drawn at all.
    QImage image = Canvas(QSize(cell * int(printable.size()) + 8, metrics.height() + 2), drawing);
    QPainter painter(&image);
    for (QGlyphRun run : layout.glyphRuns()) {  // a run for each font that lends glyphs
        QList<QPointF> places;
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
            places.append(QPointF(1 + double(i * cell) + offset, metrics.ascent() + 1));
        run.setPositions(places);
        painter.drawGlyphRun(QPointF(), run);
    }
}

void WarmStep(QWidget& window, QList<QFont> fonts, Drawing drawing, int step, std::function<void()> then) {
    if (step >= fonts.size() * OffsetCount) {
        if (then) then();
        return;
    }
    DrawPrintable(fonts[step / OffsetCount], Offsets[step % OffsetCount], drawing);
    QTimer::singleShot(0, &window, [&window, fonts = std::move(fonts), drawing, step, then = std::move(then)]() mutable {
        WarmStep(window, std::move(fonts), drawing, step + 1, std::move(then));
    });
}

}  // namespace

void WarmGlyphs(QWidget& window, const QList<QFont>& fonts, std::function<void()> then) {
    WarmStep(window, fonts, DrawingOf(window), 0, std::move(then));
}
