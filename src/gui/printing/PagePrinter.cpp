#include "printing/PagePrinter.h"

#include <QFontMetricsF>
#include <QPrinter>

#include "messages/ErrorActions.h"
#include "printing/SystemPrinters.h"
#include "style/FontNames.h"
#include "text/Utilities.h"

namespace {

// Layout in twips (1440 to the inch).
constexpr double TwipsPerInch = 1440.0;
constexpr double LeftMargin = 1152;
constexpr double HeaderTop = 576;
constexpr double BodyTop = 1152;
constexpr double BottomReserve = 1872;
constexpr double RightMargin = 1152;
constexpr int FontPoints = 9;

}  // namespace

PagePrinter::PagePrinter(QPrinter& printer, std::string programName)
    : printer_(printer), programName_(std::move(programName)), clock_([] { return QDateTime::currentDateTime(); }) {}

PagePrinter::~PagePrinter() {
    if (painter_.isActive()) painter_.end();
}

int32_t PagePrinter::PrintOut(int16_t mode, std::string_view text) {
    switch (mode) {
    case Begin: return BeginDocument();
    case Line: return PrintLine(text);
    case Text: {
        // Every line ends with CR LF (a bare LF is taken as a line end too); a last line
        // without an end is printed as well.
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
            if (end == std::string_view::npos) end = text.size();
            std::size_t lineEnd = end;
            if (lineEnd > start && text[lineEnd - 1] == '\r') --lineEnd;
            if (const int32_t error = PrintLine(text.substr(start, lineEnd - start))) return error;
            start = next;
        }
        return 0;
    }
    case NewPage: return StartPage(true);
    case NewPageWithoutHeader: return StartPage(false);
    case End:
        pageFull_ = false;
        if (!painter_.isActive()) return Utilities::RunTimeError::PrinterError;
        return painter_.end() ? 0 : Utilities::RunTimeError::PrinterError;
    default: return 0;
    }
}

int32_t PagePrinter::BeginDocument() {
    if (painter_.isActive()) painter_.end();
    // Without any printer the printer falls back to a PDF file with no name. Beginning a job
    // on it fails and leaves it busy for good, so every later job would fail too: refuse it
    // before it starts.
    if (SystemPrinters::HasNoDestination(printer_))
        return Utilities::RunTimeError::NoPrinterInstalled;
    printer_.setFullPage(true);  // positions count from the edges of the sheet
    if (!painter_.begin(&printer_)) {
        return printer_.outputFileName().isEmpty() ? Utilities::RunTimeError::PrinterError
                                                   : Utilities::RunTimeError::PathFileAccessError;
    }
    font_ = QFont(Utilities::GetPrinterFontName(), FontPoints);
    font_.setBold(false);
    font_.setItalic(false);
    font_.setStrikeOut(false);
    font_.setUnderline(false);
    font_.setStyleHint(QFont::TypeWriter);
    painter_.setFont(font_);
    painter_.setPen(Qt::black);
    lineHeight_ = QFontMetricsF(font_, &printer_).lineSpacing() * TwipsPerInch / printer_.resolution();
    const QDateTime now = clock_();
    date_ = now.date().toString(QStringLiteral("M/d/yyyy"));
    time_ = now.time().toString(QStringLiteral("HH:mm:ss"));
    page_ = 1;
    pageFull_ = false;
    PrintHeader();
    return 0;
}

int32_t PagePrinter::PrintLine(std::string_view text) {
    if (!painter_.isActive()) return Utilities::RunTimeError::PrinterError;
    if (pageFull_) {
        if (const int32_t error = StartPage(true)) return error;
    }
    DrawAt(LeftMargin, y_, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    y_ += LineHeightTwips();
    // The page is full once the position passes 1.3 in above the bottom edge; the new page
    // is started by the next line, so a document never ends on a sheet holding only a header.
    if (static_cast<float>(y_) > static_cast<float>(PageHeightTwips() - BottomReserve)) pageFull_ = true;
    return 0;
}

int32_t PagePrinter::StartPage(bool withHeader) {
    if (!painter_.isActive()) return Utilities::RunTimeError::PrinterError;
    pageFull_ = false;
    if (!printer_.newPage()) return Utilities::RunTimeError::PrinterError;
    ++page_;
    if (withHeader) {
        PrintHeader();
    } else {
        y_ = 0;
    }
    return 0;
}

void PagePrinter::PrintHeader() {
    QFont italic = font_;
    italic.setItalic(true);
    painter_.setFont(italic);
    const QString header = QString::fromStdString(programName_) + QStringLiteral(" Version: ") +
                           QString::fromStdString(Utilities::GetVersionString(true)) + QStringLiteral(", ") + date_ +
                           QStringLiteral(", ") + time_;
    DrawAt(LeftMargin, HeaderTop, header);
    const QString pageText = QStringLiteral("Page: ") + QString::number(page_);
    DrawAt(PageWidthTwips() - RightMargin - 1.2 * TextWidthTwips(pageText), HeaderTop, pageText);
    painter_.setFont(font_);
    y_ = BodyTop;
}

void PagePrinter::DrawAt(double xTwips, double yTwips, const QString& text) {
    const double perTwip = printer_.resolution() / TwipsPerInch;
    const QFontMetricsF metrics(painter_.font(), &printer_);
    // The position is the top of the line, as on the sheet; text is drawn on its baseline.
    painter_.drawText(QPointF(xTwips * perTwip, yTwips * perTwip + metrics.ascent()), text);
}

double PagePrinter::TextWidthTwips(const QString& text) const {
    const QFontMetricsF metrics(painter_.font(), &printer_);
    return metrics.horizontalAdvance(text) * TwipsPerInch / printer_.resolution();
}

double PagePrinter::LineHeightTwips() const { return lineHeight_; }

double PagePrinter::PageWidthTwips() const {
    return printer_.pageLayout().fullRectPoints().width() * TwipsPerInch / 72.0;
}

double PagePrinter::PageHeightTwips() const {
    return printer_.pageLayout().fullRectPoints().height() * TwipsPerInch / 72.0;
}
