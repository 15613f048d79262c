/*
 * Shows one report page in a modal, read-only box in the report font, with buttons to copy it,
 * print it, ask for help and close. The two callbacks do the printing and the error reporting, so
 * the dialog only chooses when to print again. page_ keeps the text as given, with CRLF line ends.
 * The box holds it with LF line ends, and printing turns them back into CRLF. Clicking Print gives
 * one attempt, then prints again for as long as the error tail answers zero.
 */
#include "results/frmPreview.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "results/ReportFont.h"
#include "services/AccessibleNames.h"
#include "services/MainWindowServices.h"
#include "services/MsgBoxLog.h"

namespace {

constexpr int HelpContextPreview = 1510;

}  // namespace

frmPreview::frmPreview(std::string page, ShellServices& shell, ErrorTail errorTail, PagePrinter printPage,
                       QWidget* parent)
    : QDialog(parent),
      page_(std::move(page)),
      shell_(shell),
      errorTail_(std::move(errorTail)),
      printPage_(std::move(printPage)) {
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setModal(true);
    setProperty("HelpContextID", HelpContextPreview);

    richTextBox1_ = new QPlainTextEdit(this);
    richTextBox1_->setObjectName(QStringLiteral("RichTextBox1"));
    Utilities::NameAfterCaption(*richTextBox1_, windowTitle());  // the page has no caption but the window's
    richTextBox1_->setReadOnly(true);
    // Read-only, yet moved through by keyboard: Ctrl+Home, Ctrl+End, Page Up and Page Down.
    richTextBox1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    richTextBox1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    richTextBox1_->setFont(ReportFont());
    QString text = QString::fromStdString(page_);
    // The box holds LF line ends only. Copy uses page_ instead, and Print restores CRLF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    richTextBox1_->setPlainText(text);

    auto* copy = new QPushButton(QStringLiteral("&Copy to Clipboard"), this);
    copy->setObjectName(QStringLiteral("Command2"));
    auto* print = new QPushButton(QStringLiteral("&Print"), this);
    print->setObjectName(QStringLiteral("Command3"));
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("Command8"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);  // Enter; Escape closes the dialog as well
    connect(copy, &QPushButton::clicked, this, &frmPreview::CopyToClipboard);
    connect(print, &QPushButton::clicked, this, &frmPreview::PrintPreviewText);
    connect(help, &QPushButton::clicked, this, [this] { Utilities::ShowHelpHint(shell_); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(print);
    buttons->addStretch();
    buttons->addWidget(help);
    buttons->addWidget(ok);
    auto* column = new QVBoxLayout(this);
    column->addWidget(richTextBox1_, 1);
    column->addLayout(buttons);

    // Wide enough for the widest report line with room to spare, as tall as the screen allows.
    const QFontMetrics metrics(richTextBox1_->font());
    // Without a screen, a 1024 by 768 area is assumed.
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // Width is 92 M advances plus 60, and height is 48 lines, each capped by the screen. With an M
    // of 7 px and lines of 14 px on a 1920 by 1080 screen, the size is 704 by 672 (the height cap
    // is 864).
    resize(std::min(screen.width(), metrics.horizontalAdvance(QString(92, QLatin1Char('M'))) + 60),
           std::min(screen.height() * 4 / 5, metrics.lineSpacing() * 48));

    shell_.history.AddHistory("Preview displayed");
    // Centred after the resize, so that the final size is used.
    CenterForm(*this);
}

frmPreview::~frmPreview() = default;

void frmPreview::CopyToClipboard() {
    QApplication::clipboard()->clear();
    // The text comes from page_, not from the box, so the CRLF line ends are kept.
    QApplication::clipboard()->setText(QString::fromStdString(page_));
    shell_.history.AddHistory("Output copied to clipboard");
}

void frmPreview::PrintPreviewText() {
    QString shown = richTextBox1_->toPlainText();
    // The printer gets the same CRLF line ends as page_.
    shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The box's last line ends with a line end of its own in the page text.
    if (!shown.isEmpty() && !shown.endsWith(QStringLiteral("\r\n")) && page_.size() >= 2 &&
        page_.compare(page_.size() - 2, 2, "\r\n") == 0)
        shown += QStringLiteral("\r\n");
    const std::string text = shown.toStdString();
    // Each pass prints the whole text again.
    for (;;) {
        const std::optional<PrintResult> printed = printPage_(text);
        // No result means printing cannot be used and the user was told; ok means the page
        // printed. Either way the loop ends.
        if (!printed || printed->ok) return;
        // The error tail reports the failure. Zero prints again, and any other value stops.
        if (errorTail_(printed->errorNumber) != 0) return;
    }
}
