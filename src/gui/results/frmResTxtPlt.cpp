#include "results/frmResTxtPlt.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "design/GraphData.h"
#include "results/ReportFont.h"
#include "results/ResultsWindows.h"
#include "services/AccessibleNames.h"
#include "services/AppState.h"
#include "services/ErrorTail.h"
#include "services/FileDialogs.h"
#include "services/MainWindowAccess.h"
#include "services/MainWindowHolds.h"
#include "services/MainWindowServices.h"
#include "services/MsgBoxLog.h"
#include "services/PrintParts.h"
#include "services/ShellServices.h"

namespace {

constexpr int HelpContextResults = 3600;
// The button that shows the list of graphs, and the list's name.
constexpr const char* GraphsCaption = "Generate Graphs";

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;  // Enter presses the button with the focus, elsewhere OK, the default
}

}  // namespace

frmResTxtPlt::frmResTxtPlt(MainWindowAccess& main, ResultsWindows& host) : QDialog(nullptr), main_(main), host_(host) {
    setObjectName(QStringLiteral("frmResTxtPlt"));
    setWindowTitle(QStringLiteral("Calculation Results"));
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("HelpContextID", HelpContextResults);

    richTextBox1_ = new QPlainTextEdit(this);
    richTextBox1_->setObjectName(QStringLiteral("RichTextBox1"));
    Utilities::NameAfterCaption(*richTextBox1_, windowTitle());  // the page has no caption but the window's
    richTextBox1_->setReadOnly(true);  // the window never reads the text back
    richTextBox1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    richTextBox1_->setFont(ReportFont());
    // The report's rows stay where they are when the box grows or shrinks (the list of graphs
    // hiding or showing below it): only the rows it gains are painted, not the whole page again
    // just as a chosen graph's window opens.
    richTextBox1_->viewport()->setAttribute(Qt::WA_StaticContents);

    command4_ = Button(this, "Command4", "&Next Page");
    command5_ = Button(this, "Command5", "P&revious Page");
    auto* copyPage = Button(this, "Command2", "&Copy Page");
    auto* copyAll = Button(this, "Command7", "Cop&y All");
    auto* printPage = Button(this, "Command3", "&Print Page");
    auto* printAll = Button(this, "Command6", "Print &All");
    auto* graphs = Button(this, "cmdGraph", GraphsCaption);
    auto* viewPlots = Button(this, "Command9", "&View Plots");
    auto* changeInput = Button(this, "cmdChangeInput", "Change &Input");
    auto* help = Button(this, "Command8", "Help");
    auto* ok = Button(this, "Command1", "OK");
    ok->setDefault(true);  // Enter where no button has the focus; Escape closes the dialog as well
    connect(command4_, &QPushButton::clicked, this, &frmResTxtPlt::Command4_Click);
    connect(command5_, &QPushButton::clicked, this, &frmResTxtPlt::Command5_Click);
    connect(copyPage, &QPushButton::clicked, this, &frmResTxtPlt::Command2_Click);
    connect(copyAll, &QPushButton::clicked, this, &frmResTxtPlt::Command7_Click);
    connect(printPage, &QPushButton::clicked, this, &frmResTxtPlt::Command3_Click);
    connect(printAll, &QPushButton::clicked, this, &frmResTxtPlt::Command6_Click);
    connect(graphs, &QPushButton::clicked, this, &frmResTxtPlt::cmdGraph_Click);
    connect(viewPlots, &QPushButton::clicked, this, &frmResTxtPlt::Command9_Click);
    connect(changeInput, &QPushButton::clicked, this, &frmResTxtPlt::cmdChangeInput_Click);
    connect(help, &QPushButton::clicked, this, [this] { Utilities::ShowHelpHint(main_.Shell()); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {command4_, command5_, copyPage, copyAll, printPage, printAll, graphs, viewPlots})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {changeInput, help, ok}) buttons->addWidget(b);
    pages_ = new QVBoxLayout;
    pages_->addWidget(richTextBox1_, 1);  // the list of graphs comes below it when first asked for
    auto* row = new QHBoxLayout(this);
    row->addLayout(pages_, 1);
    row->addLayout(buttons);

    // Wide enough for the widest report line, as tall as the screen allows.
    const QFontMetrics metrics(richTextBox1_->font());
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1366, 768);
    resize(std::min(screen.width() * 19 / 20, metrics.horizontalAdvance(QString(92, QLatin1Char('M'))) + 200),
           std::min(screen.height() * 9 / 10, metrics.lineSpacing() * 50));

    // Opening: the main window takes no input until this window closes; it opens on page 1.
    main_.Holds().HoldUntil(static_cast<QDialog*>(this), &QDialog::finished);
    paging_ = DELK::OpenResultsPaging(main_.State().Doc.MaxOutPage);
    Loadbuffer();
    ApplyPaging();
    main_.Shell().history.AddHistory("Results displayed");
    CenterForm(*this);
}

frmResTxtPlt::~frmResTxtPlt() = default;

void frmResTxtPlt::Loadbuffer() {
    QString text = QString::fromStdString(main_.State().Doc.OutBuf[paging_.CurPage]);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    richTextBox1_->setPlainText(text);
}

void frmResTxtPlt::ApplyPaging() {
    command4_->setEnabled(paging_.NextEnabled);
    command5_->setEnabled(paging_.PreviousEnabled);
}

void frmResTxtPlt::ShowNewPages() {
    DELK::RefreshPaging(paging_, main_.State().Doc.MaxOutPage);
    Loadbuffer();
    ApplyPaging();
}

void frmResTxtPlt::Command4_Click() {
    DELK::NextPage(paging_);
    Loadbuffer();
    ApplyPaging();
}

void frmResTxtPlt::Command5_Click() {
    DELK::PreviousPage(paging_);
    Loadbuffer();
    ApplyPaging();
}

void frmResTxtPlt::Command2_Click() {
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(QString::fromStdString(main_.State().Doc.OutBuf[paging_.CurPage]));
    main_.Shell().history.AddHistory(DELK::CopyPageStatus(paging_.CurPage));
}

void frmResTxtPlt::Command7_Click() {
    const std::string all = DELK::JoinPages(main_.State().Doc.OutBuf, 0, paging_.MaxOutPage);
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(QString::fromStdString(all));
    main_.Shell().history.AddHistory("Output copied to clipboard");
}

void frmResTxtPlt::Command3_Click() {
    main_.Shell().history.AddHistory("Current page printed");
    PrintPages(paging_.CurPage, paging_.CurPage);
    Loadbuffer();
}

void frmResTxtPlt::Command6_Click() {
    main_.Shell().history.AddHistory("All pages printed");
    PrintPages(0, paging_.MaxOutPage);
    Loadbuffer();
}

void frmResTxtPlt::PrintPages(int16_t fromPage, int16_t toPage) {
    using namespace Utilities;
    ShellServices& shell = main_.Shell();
    cancelled_ = false;
    PrintParts* printing = main_.Printing();
    if (!printing) return;
    if (!main_.Dialogs().ChoosePrinter(this, *printing, false)) {
        main_.Window().unsetCursor();
        const int16_t action = HandleError(shell, RunTimeError::DialogCancelled, true);
        if (action == ErrorAction::Cancelled) cancelled_ = true;
        else if (action != ErrorAction::Continue) return;
    }
    if (cancelled_) {
        shell.history.AddHistory("Printing aborted");
        return;
    }
    // The pages follow each other on the paper without a forced sheet break.
    const std::string text = DELK::JoinPages(main_.State().Doc.OutBuf, fromPage, toPage);
    for (;;) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const PrintResult printed = printing->PrintPages(main_.State().ProgramName, {text});
        QApplication::restoreOverrideCursor();
        if (printed.ok) return;
        main_.Window().unsetCursor();
        if (HandleError(shell, printed.errorNumber, true) != ErrorAction::Retry) return;
    }
}

QListWidget* frmResTxtPlt::GraphList() {
    if (lstGraphs_) return lstGraphs_;
    lstGraphs_ = new QListWidget(this);
    lstGraphs_->setObjectName(QStringLiteral("lstGraphs"));
    Utilities::NameAfterCaption(*lstGraphs_, QString::fromUtf8(GraphsCaption));
    // Its colour from a palette: a style sheet would bring the style sheet machinery to the
    // window's first open.
    QPalette listColours = lstGraphs_->palette();
    listColours.setColor(QPalette::Base, QColor(255, 255, 192));
    lstGraphs_->setPalette(listColours);
    const auto& entries = DELK::GraphListEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(entries[i]), lstGraphs_);
        item->setData(Qt::UserRole, static_cast<int>(i));  // the graph type it opens
    }
    lstGraphs_->setFixedHeight(lstGraphs_->sizeHintForRow(0) * static_cast<int>(entries.size()) +
                               2 * lstGraphs_->frameWidth() + 4);
    lstGraphs_->setVisible(false);  // until the click that asked for it shows it
    connect(lstGraphs_, &QListWidget::itemClicked, this, [this] { lstGraphs_Click(); });
    // Enter on an entry opens its graph; the list would pass the key on to OK as well.
    lstGraphs_->installEventFilter(this);

    pages_->addWidget(lstGraphs_);
    setTabOrder(richTextBox1_, lstGraphs_);
    return lstGraphs_;
}

void frmResTxtPlt::cmdGraph_Click() {
    QListWidget* list = GraphList();
    list->setVisible(!list->isVisible());
}

void frmResTxtPlt::lstGraphs_Click() {
    QListWidgetItem* item = GraphList()->currentItem();
    if (!item || !item->isSelected()) return;
    const auto graphType = static_cast<int16_t>(item->data(Qt::UserRole).toInt());
    lstGraphs_->setVisible(false);
    host_.ShowGraph(graphType);
}

void frmResTxtPlt::Command9_Click() {
    Utilities::MsgBoxLog(main_.Shell(), "Option not active yet", MsgBox::OKOnly);
}

void frmResTxtPlt::cmdChangeInput_Click() {
    const Document& doc = main_.State().Doc;
    const bool inputStillOpen = doc.InputFormOpen != 0;
    const int16_t inputKind = doc.InputKind;
    MainWindowAccess& main = main_;
    close();
    if (!inputStillOpen) main.ReopenInputDialog(inputKind);
}


bool frmResTxtPlt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstGraphs_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            lstGraphs_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool frmResTxtPlt::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && command4_->isEnabled()) command4_->setFocus();
    return QDialog::event(event);
}
