#include "style/GlyphWarmUp.h"

#include <QBackingStore>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "style/WindowCanvas.h"

namespace {

constexpr int Quarters = 4;  // glyphs are cached per quarter pixel of their horizontal position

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

void DrawPrintable(const QFont& font, int quarter, const Drawing& drawing) {
    QString printable;
    for (char16_t c = u' '; c <= u'~'; ++c) printable += QChar(c);
    // The glyphs must fall within the image: a glyph clipped away may not be drawn at all.
    const QImage probe = Canvas(QSize(1, 1), drawing);
    const QFontMetrics metrics(font, &probe);
    QImage image = Canvas(QSize(metrics.horizontalAdvance(printable) + 8, metrics.height() + 2), drawing);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(QPointF(1 + quarter / double(Quarters), metrics.ascent() + 1), printable);
}

void WarmStep(QWidget& window, QList<QFont> fonts, Drawing drawing, int step) {
    if (step >= fonts.size() * Quarters) return;
    DrawPrintable(fonts[step / Quarters], step % Quarters, drawing);
    QTimer::singleShot(0, &window, [&window, fonts = std::move(fonts), drawing, step]() mutable {
        WarmStep(window, std::move(fonts), drawing, step + 1);
    });
}

}  // namespace

void WarmGlyphs(QWidget& window, const QList<QFont>& fonts) { WarmStep(window, fonts, DrawingOf(window), 0); }
