#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>

#include "results/ReportFont.h"

namespace {

// Report lines are padded with dots to line their columns up: on screen each character takes
// one glyph of one column's width, whatever pairs a font would join or kern (the page is set
// without the text shaper's rules).
TEST(ReportFont, EachCharacterStandsInItsOwnColumn) {
    const QString lines[] = {
        QStringLiteral("Roof Bolt Length (ft)........................   6.00   ffi fl -> => != == <= www"),
        QStringLiteral("  Tension (kips)..........  12.5    AV To Te Yo LT P. F, 1/2  ---  ..."),
    };
    const QFont font = ReportFont();
    const double column = QFontMetricsF(font).horizontalAdvance(QLatin1Char('M'));
    for (const QString& line : lines) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        qsizetype glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < positions.size(); ++i)
                EXPECT_NEAR(positions[i].x(), static_cast<double>(glyphs + i) * column, 0.01)
                    << line.toStdString() << ", glyph " << glyphs + i;
            glyphs += positions.size();
        }
        EXPECT_EQ(glyphs, line.size()) << line.toStdString();
    }
}

}  // namespace
