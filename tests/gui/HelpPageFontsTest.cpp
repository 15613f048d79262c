#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include "help/HelpPageFonts.h"

namespace {

// The fonts made ready for the help window come from the pages' own style sheet, built into the
// program: its body and code families, and the bold of headings and table headings.
TEST(HelpPageFonts, AreThePagesOwnFromTheirStyleSheet) {
    const QList<QFont> fonts = HelpPageFonts(QApplication::font());
    QFile css(QStringLiteral(":/help/style.css"));
    ASSERT_TRUE(css.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(css.readAll());
    ASSERT_TRUE(sheet.contains(QStringLiteral("\"DejaVu Sans\""))) << "the pages' style sheet changed: check this test";

    ASSERT_FALSE(fonts.isEmpty());
    bool body = false, code = false, bold = false;
    for (const QFont& font : fonts) {
        const QStringList families = font.families().isEmpty() ? QStringList{font.family()} : font.families();
        body = body || (families.first() == QStringLiteral("DejaVu Sans") && font.weight() == QFont::Normal);
        code = code || families.first() == QStringLiteral("DejaVu Sans Mono");
        bold = bold || font.weight() == QFont::Bold;
    }
    EXPECT_TRUE(body);
    EXPECT_TRUE(code);
    EXPECT_TRUE(bold);
    // Each font once: a link's underline is no font of its own.
    for (qsizetype i = 0; i < fonts.size(); ++i)
        for (qsizetype j = i + 1; j < fonts.size(); ++j) EXPECT_NE(fonts[i], fonts[j]);
}

}  // namespace
