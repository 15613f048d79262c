#include "style/GlyphWarmUp.h"

#include <QFontMetrics>
#include <QObject>
#include <QPainter>
#include <QString>
#include <QTimer>

namespace {

constexpr int Quarters = 4;  // glyphs are cached per quarter pixel of their horizontal position

void DrawPrintable(const QFont& font, int quarter, QImage::Format format) {
    QString printable;
    for (char16_t c = u' '; c <= u'~'; ++c) printable += QChar(c);
    // The glyphs must fall within the image: a glyph clipped away may not be drawn at all.
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(printable) + 8, metrics.height() + 2, format);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(QPointF(1 + quarter / double(Quarters), metrics.ascent() + 1), printable);
}

void WarmStep(QObject& context, QList<QFont> fonts, QImage::Format format, int step) {
    if (step >= fonts.size() * Quarters) return;
    DrawPrintable(fonts[step / Quarters], step % Quarters, format);
    QTimer::singleShot(0, &context, [&context, fonts = std::move(fonts), format, step]() mutable {
        WarmStep(context, std::move(fonts), format, step + 1);
    });
}

}  // namespace

void WarmGlyphs(QObject& context, const QList<QFont>& fonts, QImage::Format format) {
    WarmStep(context, fonts, format, 0);
}
