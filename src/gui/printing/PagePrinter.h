#pragma once
// The page printer: plain-text report pages on a printer (or a PDF file) in a fixed-pitch
// font, with a running italic header of program, version, date, time and page number.
#include <QDateTime>
#include <QFont>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QPrinter;

class PagePrinter {
public:
    // Print modes.
    static constexpr int16_t Line = 0;
    static constexpr int16_t Begin = 1;
    static constexpr int16_t NewPage = 2;
    static constexpr int16_t Text = 3;
    static constexpr int16_t End = 4;
    static constexpr int16_t NewPageWithoutHeader = 8;

    // ProgramName starts the header ("DELK").
    explicit PagePrinter(QPrinter& printer, std::string programName = "DELK");
    ~PagePrinter();
    PagePrinter(const PagePrinter&) = delete;
    PagePrinter& operator=(const PagePrinter&) = delete;

    // Begin opens the document and prints page 1's header; Text prints each line of Text
    // (lines end with CR LF; a last line without one is printed too); Line prints Text as
    // one line; NewPage and NewPageWithoutHeader start a page; End sends the document to the
    // printer. Other modes do nothing. Returns 0, or the run-time error number of a failure
    // (482 printer error, 75 when a PDF file cannot be written, NoPrinterInstalled when there
    // is no printer and no PDF file chosen), for the caller's error tail. A failed job leaves
    // the printer ready for the next one.
    int32_t PrintOut(int16_t mode, std::string_view text = {});

    int32_t PageNumber() const { return page_; }
    // Where the date and time of a document come from; tests fix them.
    void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

private:
    int32_t BeginDocument();
    int32_t PrintLine(std::string_view text);
    int32_t StartPage(bool withHeader);
    void PrintHeader();
    void DrawAt(double xTwips, double yTwips, const QString& text);
    double TextWidthTwips(const QString& text) const;
    double LineHeightTwips() const;
    double PageWidthTwips() const;
    double PageHeightTwips() const;

    QPrinter& printer_;
    std::string programName_;
    QPainter painter_;
    QFont font_;
    std::function<QDateTime()> clock_;
    QString date_;
    QString time_;
    int32_t page_ = 1;
    double lineHeight_ = 0;     // of the body font, in twips
    double y_ = 0;              // the vertical position, in twips from the top of the sheet
    bool pageFull_ = false;     // the next line starts a new page
};
