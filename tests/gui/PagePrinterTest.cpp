#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFileInfo>
#include <QFontInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "messages/ErrorActions.h"
#include "printing/PagePrinter.h"
#include "printing/SystemPrinters.h"
#include "results/ReportFont.h"
#include "style/FontNames.h"

namespace {

const QDateTime FixedTime(QDate(2026, 3, 5), QTime(9, 4, 7));
const QString Header = QStringLiteral("DELK Version: 1.0.34, 3/5/2026, 09:04:07");

// Prints into a PDF file and reads the pages back as text.
class PdfDocument {
public:
    PdfDocument() : path_(dir_.filePath(QStringLiteral("report.pdf"))) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(path_);
        printer_.setPageSize(QPageSize(QPageSize::Letter));
        // Each reading of the clock is a second later, so a header that read it again on a
        // later page would differ from page 1's.
        pages_.SetClock([this] { return FixedTime.addSecs(clockReadings_++); });
    }
    PagePrinter& Printer() { return pages_; }
    QPrinter& Device() { return printer_; }

    // The text of each page, with the layout kept.
    QStringList Pages() const {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path_, QStringLiteral("-")});
        if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return {};
        QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QChar('\f'));
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
        return pages;
    }

private:
    QTemporaryDir dir_;
    QString path_;
    int clockReadings_ = 0;
    QPrinter printer_{QPrinter::HighResolution};
    PagePrinter pages_{printer_};
};

bool HavePdfToText() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

std::string NumberedLines(int from, int to) {
    std::string text;
    for (int i = from; i <= to; ++i) text += "Line " + std::to_string(i) + " .......... 1.5 (ft)\r\n";
    return text;
}

// The body lines of a page: everything but the header line and blank lines.
QStringList BodyLines(const QString& page) {
    QStringList body;
    for (const QString& line : page.split(QChar('\n'))) {
        if (line.trimmed().isEmpty() || line.contains(QStringLiteral("Version:"))) continue;
        body << line.trimmed();
    }
    return body;
}

}  // namespace

TEST(PagePrinter, ReportRunsOverPagesWithTheHeaderOnEveryPage) {
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    PdfDocument pdf;
    ASSERT_EQ(pdf.Printer().PrintOut(PagePrinter::Begin, ""), 0);
    ASSERT_EQ(pdf.Printer().PrintOut(PagePrinter::Text, NumberedLines(1, 150)), 0);
    ASSERT_EQ(pdf.Printer().PrintOut(PagePrinter::Text, NumberedLines(151, 160)), 0);
    const int32_t pagesPrinted = pdf.Printer().PageNumber();
    ASSERT_EQ(pdf.Printer().PrintOut(PagePrinter::End, ""), 0);

    const QStringList pages = pdf.Pages();
    ASSERT_GE(pages.size(), 2);
    EXPECT_EQ(pages.size(), pagesPrinted);
    QStringList body;
    for (int i = 0; i < pages.size(); ++i) {
        const QString firstLine = pages[i].trimmed().section(QChar('\n'), 0, 0);
        EXPECT_TRUE(pages[i].contains(Header)) << "page " << i + 1;
        const QRegularExpression pageNumber(QStringLiteral("Version: .*Page: %1\\s*$").arg(i + 1),
                                            QRegularExpression::MultilineOption);
        EXPECT_TRUE(pageNumber.match(pages[i]).hasMatch()) << "page " << i + 1 << ": " << firstLine.toStdString();
        body << BodyLines(pages[i]);
    }
    // Every line in order, the two texts running on without a gap.
    ASSERT_EQ(body.size(), 160);
    for (int i = 0; i < 160; ++i)
        EXPECT_EQ(body[i], QStringLiteral("Line %1 .......... 1.5 (ft)").arg(i + 1)) << i;
}

TEST(PagePrinter, LastLineWithoutLineEndIsPrintedAndEmptyLinesCount) {
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    PdfDocument pdf;
    pdf.Printer().PrintOut(PagePrinter::Begin);
    pdf.Printer().PrintOut(PagePrinter::Text, "[PROJECT TITLE]\r\n\r\nMine 1\r\nno line end");
    pdf.Printer().PrintOut(PagePrinter::Text, "");
    pdf.Printer().PrintOut(PagePrinter::End);
    const QStringList pages = pdf.Pages();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(BodyLines(pages[0]), QStringList({"[PROJECT TITLE]", "Mine 1", "no line end"}));
    const QStringList lines = pages[0].split(QChar('\n'));
    const qsizetype title = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*\\[PROJECT TITLE\\]")));
    ASSERT_GE(title, 0);
    EXPECT_TRUE(lines[title + 1].trimmed().isEmpty()) << "the empty line keeps its place";
}

TEST(PagePrinter, FullLastPageDoesNotAddAPageHoldingOnlyAHeader) {
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    // How many lines fill one page, taken from a longer document.
    int perPage = 0;
    {
        PdfDocument probe;
        probe.Printer().PrintOut(PagePrinter::Begin);
        while (probe.Printer().PageNumber() == 1 && perPage < 1000) {
            probe.Printer().PrintOut(PagePrinter::Line, "x");
            ++perPage;
        }
        --perPage;  // the line that started page 2
        probe.Printer().PrintOut(PagePrinter::End);
    }
    ASSERT_GT(perPage, 30);
    PdfDocument pdf;
    pdf.Printer().PrintOut(PagePrinter::Begin);
    pdf.Printer().PrintOut(PagePrinter::Text, NumberedLines(1, perPage));
    pdf.Printer().PrintOut(PagePrinter::End);
    EXPECT_EQ(pdf.Pages().size(), 1);

    PdfDocument twoPages;
    twoPages.Printer().PrintOut(PagePrinter::Begin);
    twoPages.Printer().PrintOut(PagePrinter::Text, NumberedLines(1, perPage + 1));
    twoPages.Printer().PrintOut(PagePrinter::End);
    const QStringList pages = twoPages.Pages();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(BodyLines(pages[1]), QStringList({QStringLiteral("Line %1 .......... 1.5 (ft)").arg(perPage + 1)}));
}

TEST(PagePrinter, NewPageModesAndUnknownModes) {
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    PdfDocument pdf;
    pdf.Printer().PrintOut(PagePrinter::Begin);
    pdf.Printer().PrintOut(PagePrinter::Line, "first page");
    for (int16_t unknown : {5, 6, 7, 9, -1}) EXPECT_EQ(pdf.Printer().PrintOut(unknown, "ignored"), 0);
    pdf.Printer().PrintOut(PagePrinter::NewPage);
    pdf.Printer().PrintOut(PagePrinter::Line, "second page");
    pdf.Printer().PrintOut(PagePrinter::NewPageWithoutHeader);
    pdf.Printer().PrintOut(PagePrinter::Line, "third page");
    EXPECT_EQ(pdf.Printer().PageNumber(), 3);
    pdf.Printer().PrintOut(PagePrinter::End);
    const QStringList pages = pdf.Pages();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(Header));
    EXPECT_TRUE(pages[1].contains(Header) && pages[1].contains("Page: 2"));
    EXPECT_FALSE(pages[2].contains(QStringLiteral("Version:")));
    EXPECT_EQ(BodyLines(pages[0]), QStringList({"first page"}));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("ignored")));
    EXPECT_EQ(BodyLines(pages[2]), QStringList({"third page"}));
}

TEST(PagePrinter, FailuresComeBackAsErrorNumbers) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/report.pdf"));
    PagePrinter pages(printer);
    EXPECT_EQ(pages.PrintOut(PagePrinter::Begin), 75);
    EXPECT_EQ(pages.PrintOut(PagePrinter::Text, "line\r\n"), 482);
    EXPECT_EQ(pages.PrintOut(PagePrinter::End), 482);
}

// A printer with nowhere to print is what a system without printers offers: the job is refused
// as such, and the printer stays ready for a job once a file is chosen.
TEST(PagePrinter, FailedJobLeavesThePrinterReadyForTheNext) {
    QTemporaryDir dir;
    const std::unique_ptr<QPrinter> printer = SystemPrinters::MakePrinterWithoutDestination();
    {
        PagePrinter pages(*printer);
        EXPECT_EQ(pages.PrintOut(PagePrinter::Begin), Utilities::RunTimeError::NoPrinterInstalled);
        EXPECT_EQ(pages.PrintOut(PagePrinter::End), 482);
    }
    const QString pdf = dir.filePath(QStringLiteral("after.pdf"));
    printer->setOutputFileName(pdf);
    EXPECT_EQ(printer->outputFileName(), pdf) << "the printer takes new settings";
    PagePrinter pages(*printer);
    EXPECT_EQ(pages.PrintOut(PagePrinter::Begin), 0);
    EXPECT_EQ(pages.PrintOut(PagePrinter::Text, "line\r\n"), 0);
    EXPECT_EQ(pages.PrintOut(PagePrinter::End), 0);
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
}

// Whichever fonts are installed (an alias such as "monospace" may lead to a family the font
// configuration does not mark as monospaced): a real family, fixed-pitch by the font's own
// mark, the same on screen and on paper.
TEST(PagePrinter, ReportFontIsFixedPitch) {
    const QString family = Utilities::GetPrinterFontName();
    ASSERT_FALSE(family.isEmpty());
    EXPECT_TRUE(QFontInfo(QFont(family, 9)).fixedPitch()) << family.toStdString();
    EXPECT_TRUE(QFontDatabase::isFixedPitch(family)) << family.toStdString();
    EXPECT_NE(family, QStringLiteral("monospace"));
    const QFontInfo screen(ReportFont());
    EXPECT_TRUE(screen.fixedPitch()) << screen.family().toStdString();
    EXPECT_EQ(screen.family(), family);
    EXPECT_EQ(screen.pointSize(), 9);
    EXPECT_FALSE(Utilities::GetScreenFontName().isEmpty());
}

namespace {

// One word of a printed page, its box in points from the sheet's top left corner.
struct PlacedWord {
    int page = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
    QString text;
};

// The words of every page with their boxes, and the size of the sheet in points.
std::vector<PlacedWord> PlacedWords(const QString& pdfPath, QSizeF& sheet) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return {};
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    std::vector<PlacedWord> words;
    int page = 0;
    const QRegularExpression item(QStringLiteral(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            ++page;
            sheet = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        words.push_back({page, m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble(),
                         m.captured(6).toDouble(), m.captured(7)});
    }
    return words;
}

}  // namespace

TEST(PagePrinter, MarginsHeaderAndPageBreakFollowTheLayout) {
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layout.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    PagePrinter pages(printer);
    pages.SetClock([] { return FixedTime; });
    ASSERT_EQ(pages.PrintOut(PagePrinter::Begin), 0);
    std::string text;
    for (int i = 1; i <= 120; ++i) text += "L" + std::to_string(i) + "\r\n";
    ASSERT_EQ(pages.PrintOut(PagePrinter::Text, text), 0);
    ASSERT_EQ(pages.PrintOut(PagePrinter::End), 0);

    QSizeF sheet;
    const std::vector<PlacedWord> words = PlacedWords(path, sheet);
    ASSERT_FALSE(words.empty());
    // Twips are twentieths of a point; a word's box starts where its text cell starts.
    const double tolerance = 0.05;
    const double margin = 1152 / 20.0, headerTop = 576 / 20.0, bottomReserve = 1872 / 20.0;
    std::vector<const PlacedWord*> body;
    for (const PlacedWord& w : words) {
        if (w.text.startsWith('L')) {
            body.push_back(&w);
            EXPECT_NEAR(w.left, margin, tolerance) << w.text.toStdString();
        } else if (w.text == QStringLiteral("DELK")) {
            EXPECT_NEAR(w.left, margin, tolerance) << "header of page " << w.page;
            EXPECT_NEAR(w.top, headerTop, tolerance) << "header of page " << w.page;
        } else if (w.text == QStringLiteral("Page:")) {
            EXPECT_NEAR(w.top, headerTop, tolerance) << "page number of page " << w.page;
            // "Page: N" is placed 1.2 of its width left of the right margin, so it ends a
            // fifth of its width before that margin.
            const PlacedWord& number = (&w)[1];
            EXPECT_EQ(number.text, QString::number(w.page));
            const double width = number.right - w.left;
            EXPECT_NEAR(number.right, sheet.width() - margin - 0.2 * width, tolerance) << "page " << w.page;
        }
    }
    ASSERT_EQ(body.size(), 120u);
    const double pitch = body[1]->top - body[0]->top;
    ASSERT_GT(pitch, 8.0);
    for (std::size_t i = 0; i < body.size(); ++i) {
        const PlacedWord& w = *body[i];
        const bool firstOnPage = i == 0 || body[i - 1]->page != w.page;
        if (firstOnPage) {
            EXPECT_NEAR(w.top, margin, tolerance) << w.text.toStdString() << " starts page " << w.page;
        } else {
            EXPECT_NEAR(w.top - body[i - 1]->top, pitch, tolerance) << w.text.toStdString();
        }
        // A page ends with the first line after which the position lies below the reserve.
        const bool lastOnPage = i + 1 == body.size() || body[i + 1]->page != w.page;
        const double positionAfter = w.top + pitch;  // the top of the next line's cell
        if (!lastOnPage) {
            EXPECT_LE(positionAfter, sheet.height() - bottomReserve + tolerance) << w.text.toStdString();
        } else if (i + 1 < body.size()) {
            EXPECT_GT(positionAfter, sheet.height() - bottomReserve - tolerance) << w.text.toStdString();
        }
    }
    EXPECT_GE(body.back()->page, 2);
}
