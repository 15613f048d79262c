#pragma once
// The program's help: a window of its own with the contents, the index and a full-text search
// beside the page, Back and Forward over the pages seen, read from the compiled help file that
// is installed with the program.
#include <QMainWindow>
#include <QTextBrowser>
#include <QUrl>

class QAction;
class QHelpEngine;
class QTabWidget;

// Shows the pages of the help file; links between pages stay inside it.
class HelpBrowser final : public QTextBrowser {
    Q_OBJECT
public:
    HelpBrowser(QHelpEngine& engine, QWidget* parent);
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    QHelpEngine& engine_;
};

class HelpWindow final : public QMainWindow {
    Q_OBJECT
public:
    // The help's namespace and folder inside the compiled help file.
    static constexpr const char* Namespace = "org.brindlecap.delk";
    static constexpr const char* VirtualFolder = "doc";

    // HelpFile: the compiled help file; CollectionFile: where the help keeps its own list of
    // help files (a writable place, made when missing).
    HelpWindow(const QString& helpFile, const QString& collectionFile, QWidget* parent = nullptr);
    ~HelpWindow() override;

    // False when the help file could not be read: the window then says so on its page.
    bool Ready() const { return ready_; }

    void ShowContents();
    void ShowIndex();
    // The page of a help context; the contents for a number without a page.
    void ShowContext(int context);
    // A page by its file name, with an optional "#place".
    void ShowPage(const QString& page);

    QUrl CurrentUrl() const;
    QString CurrentPage() const;  // the file name of the page on show
    QTabWidget* Tabs() const { return tabs_; }
    QAction* BackAction() const { return back_; }
    QAction* ForwardAction() const { return forward_; }
    // The tabs, in this order.
    enum Tab { ContentsTab, IndexTab, SearchTab };
    QHelpEngine& Engine() const { return *engine_; }

private:
    bool OpenHelpFile(const QString& helpFile);  // true when its pages can be read
    void Bring();
    // Made the active modal dialog's own, when one is open, so that the dialog does not block it.
    void StayUsableOverModalDialog();
    // The contents entry of the page at Url made current.
    void FollowInContents(const QUrl& url);
    QUrl PageUrl(const QString& page) const;
    QWidget* BuildIndexTab();
    void FillIndexTab();
    QWidget* BuildSearchTab();
    void FillSearchTab();
    void Search();

    QHelpEngine* engine_ = nullptr;
    HelpBrowser* browser_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    bool ready_ = false;
    // The search index is built once, when the search is first used; a search asked for
    // meanwhile runs when it is ready.
    bool indexed_ = false;
    bool indexing_ = false;
    bool searchWaiting_ = false;
    QWidget* indexPage_ = nullptr;  // filled, and the index read, when its tab is first shown
    QWidget* searchPage_ = nullptr;  // filled when its tab is first shown
};
