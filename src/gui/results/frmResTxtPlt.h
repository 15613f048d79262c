#pragma once
// The results window: the report pages one at a time in a read-only fixed-pitch view, paged,
// copied and printed, the list of the ten parameter-study graphs, and the way back to the
// input dialog. Modeless; the main window takes no input while it is open.
#include <QDialog>

#include <cstdint>

#include "design/ResultsPages.h"

class QListWidget;
class QVBoxLayout;
class QPlainTextEdit;
class QPushButton;
class MainWindowAccess;
class ResultsWindows;

class frmResTxtPlt final : public QDialog {
    Q_OBJECT
public:
    frmResTxtPlt(MainWindowAccess& main, ResultsWindows& host);
    ~frmResTxtPlt() override;

    // Shows page CurPage of the report pages.
    void Loadbuffer();
    // Prints pages From to To as one print job after the printer dialog.
    void PrintPages(int16_t fromPage, int16_t toPage);
    // A new results run while the window is open: the new pages, on the page on show.
    void ShowNewPages();

    int16_t CurPage() const { return paging_.CurPage; }

    // Button and list handlers.
    void Command4_Click();  // "&Next Page"
    void Command5_Click();  // "P&revious Page"
    void Command2_Click();  // "&Copy Page"
    void Command7_Click();  // "Cop&y All"
    void Command3_Click();  // "&Print Page"
    void Command6_Click();  // "Print &All"
    void cmdGraph_Click();  // "Generate Graphs"
    void lstGraphs_Click();
    void Command9_Click();  // "&View Plots"
    void cmdChangeInput_Click();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyPaging();
    // The list of graphs, made when first asked for: it is out of sight until then.
    QListWidget* GraphList();

    MainWindowAccess& main_;
    ResultsWindows& host_;
    DELK::ResultsPaging paging_;
    bool cancelled_ = false;

    QPlainTextEdit* richTextBox1_ = nullptr;
    QPushButton* command4_ = nullptr;
    QPushButton* command5_ = nullptr;
    QVBoxLayout* pages_ = nullptr;  // the report, and the list of graphs below it
    QListWidget* lstGraphs_ = nullptr;
};
