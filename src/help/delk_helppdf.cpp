// Build tool: prints help pages, one after another and each on a new sheet, to a PDF file.
// Usage: delk-helppdf OUT.pdf TITLE PAGES-FOLDER PAGE...
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

#include <cstdio>

namespace {
// Returns an empty string both when the file cannot be opened and when it is empty, so main treats
// an empty page as unreadable.
QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Keeps what lies between the first body tag and the last </body>, in any letter case and across
// lines, because the match is greedy. A page without such a pair passes whole.
QString Body(const QString& html) {
    static const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body>"),
                                         QRegularExpression::DotMatchesEverythingOption |
                                             QRegularExpression::CaseInsensitiveOption);
    const auto match = body.match(html);
    return match.hasMatch() ? match.captured(1) : html;
}
}  // namespace

int main(int argc, char** argv) {
    // The platform has to be chosen before QGuiApplication is built. Offscreen lets the tool run
    // without a display, and a value that is already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: delk-helppdf OUT.pdf TITLE PAGES-FOLDER PAGE...\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString title = QString::fromLocal8Bit(argv[2]);
    const QDir pages(QString::fromLocal8Bit(argv[3]));
    QString html = QStringLiteral("<html><body>");
    for (int i = 4; i < argc; ++i) {
        const QString page = ReadText(pages.filePath(QString::fromLocal8Bit(argv[i])));
        if (page.isEmpty()) {
            std::fprintf(stderr, "error: cannot read help page %s\n", argv[i]);
            return 1;
        }
        // Each page after the first starts on a new sheet. The first page gets no break, so the
        // PDF does not open on a blank sheet.
        html += i == 4 ? QStringLiteral("<div>") : QStringLiteral("<div style=\"page-break-before: always\">");
        html += Body(page) + QStringLiteral("</div>");
    }
    html += QStringLiteral("</body></html>");

    QTextDocument document;
    // A missing style.css reads as empty, which leaves the default style in place.
    document.setDefaultStyleSheet(ReadText(pages.filePath(QStringLiteral("style.css"))));
    document.setMetaInformation(QTextDocument::DocumentTitle, title);
    document.setHtml(html);
    QPdfWriter writer(out);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Brindlecap"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    document.print(&writer);
    return QFile::exists(out) ? 0 : 1;
}
