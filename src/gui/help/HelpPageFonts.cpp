#include "help/HelpPageFonts.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include "services/HelpStyleSheet.h"

QList<QFont> HelpPageFonts(const QFont& base) {
    if (HelpStyleSheet().isEmpty()) return {};
    QTextDocument page;
    page.setDefaultFont(base);
    // The pages link their style sheet; here the same sheet stands in the page's head.
    page.setHtml(QStringLiteral("<html><head><style>") + HelpStyleSheet() +
                 QStringLiteral("</style></head><body><h1>x</h1><h2>x</h2><p>x <b>x</b> <code>x</code> <a href=\"x\">x</a></p>"
                                "<table><tr><th>x</th></tr><tr><td>x</td></tr></table></body></html>"));
    QList<QFont> fonts;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            QFont font = fragment.fragment().charFormat().font().resolve(page.defaultFont());
            font.setUnderline(false);  // a link's line is drawn apart from its glyphs
            if (!fonts.contains(font)) fonts.append(font);
        }
    }
    return fonts;
}
