#include "style/GlyphWarmUp.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

void WarmGlyphs(const QList<QFont>& fonts, QImage::Format format) {
    QString printable;
    for (char16_t c = u' '; c <= u'~'; ++c) printable += QChar(c);
    for (const QFont& font : fonts) {
        // The glyphs must fall within the image: a glyph clipped away may not be drawn at all.
        const QFontMetrics metrics(font);
        QImage image(metrics.horizontalAdvance(printable) + 8, metrics.height() + 2, format);
        QPainter painter(&image);
        painter.setFont(font);
        // Glyphs are cached per quarter pixel of their horizontal position.
        for (int quarter = 0; quarter < 4; ++quarter)
            painter.drawText(QPointF(1 + quarter / 4.0, metrics.ascent() + 1), printable);
    }
}
