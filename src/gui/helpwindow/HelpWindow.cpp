#include "helpwindow/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLineEdit>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <dlfcn.h>

#include <thread>

#include "help/HelpContexts.h"
#include "services/AccessibleNames.h"
#include "services/HelpParts.h"
#include "services/HelpStyleSheet.h"

HelpBrowser::HelpBrowser(QHelpEngine& engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) {
    setObjectName(QStringLiteral("HelpBrowser"));
    setOpenExternalLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (name.scheme() != QLatin1String("qthelp")) return QTextBrowser::loadResource(type, name);
    // Every page links the one style sheet, built into the program as well: read from the help
    // file it took as long as the page itself.
    if (type == QTextDocument::StyleSheetResource && name.fileName() == QLatin1String("style.css") &&
        !HelpStyleSheet().isEmpty())
        return HelpStyleSheet();
    const QByteArray data = engine_.fileData(name);
    // Pages and style sheets are UTF-8 text; pictures go as they stand.
    if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource) return QString::fromUtf8(data);
    return data;
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    QTextBrowser::doSetSource(name, type);
    // A page's lines keep their shaped glyphs from the layout to the paint: without it the page's
    // text was shaped a second time for its first paint.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

HelpWindow::HelpWindow(const QString& helpFile, const QString& collectionFile, QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Brindlecap Help"));
    setAttribute(Qt::WA_QuitOnClose, false);  // the help never keeps the program running
    QDir().mkpath(QFileInfo(collectionFile).absolutePath());
    engine_ = new QHelpEngine(collectionFile, this);
    engine_->setReadOnly(false);
    engine_->setUsesFilterEngine(true);
    // The engine reads its files through the SQLite driver plugin: the plugin and the SQLite
    // library are loaded, their symbols bound, on a thread of their own while the window is
    // built; the engine's own load of the plugin then finds them loaded.
    std::jthread driver([file = QFile::encodeName(HelpDatabaseDriverFile())] {
        if (!file.isEmpty()) dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    });

    browser_ = new HelpBrowser(*engine_, this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("HelpTabs"));
    tabs_->addTab(engine_->contentWidget(), QStringLiteral("Contents"));
    tabs_->addTab(BuildIndexTab(), QStringLiteral("Index"));
    tabs_->addTab(BuildSearchTab(), QStringLiteral("Search"));
    // The page and the lists are named after the window and their tabs, which caption them.
    Utilities::NameAfterCaption(*browser_, windowTitle());
    Utilities::NameAfterCaption(*engine_->contentWidget(), tabs_->tabText(ContentsTab));
    connect(engine_->contentWidget(), &QHelpContentWidget::linkActivated, this, [this](const QUrl& url) { browser_->setSource(url); });
    // One click on a contents entry opens its page (activation alone would need two).
    connect(engine_->contentWidget(), &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (const QHelpContentItem* item = engine_->contentModel()->contentItemAt(index)) browser_->setSource(item->url());
    });
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, engine_->contentWidget(),
            [this] { engine_->contentWidget()->expandToDepth(0); });
    // The contents follow the page on show.
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::FollowInContents);

    // Back and Forward over the pages seen, with the usual keys (Alt+Left, Alt+Right).
    auto* toolbar = addToolBar(QStringLiteral("Navigation"));
    toolbar->setObjectName(QStringLiteral("HelpNavigation"));
    toolbar->setMovable(false);
    back_ = toolbar->addAction(QStringLiteral("Back"), browser_, &QTextBrowser::backward);
    back_->setObjectName(QStringLiteral("HelpBack"));
    back_->setShortcut(QKeySequence::Back);
    back_->setEnabled(false);
    forward_ = toolbar->addAction(QStringLiteral("Forward"), browser_, &QTextBrowser::forward);
    forward_->setObjectName(QStringLiteral("HelpForward"));
    forward_->setShortcut(QKeySequence::Forward);
    forward_->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 640});
    setCentralWidget(splitter);
    driver.join();
    ready_ = OpenHelpFile(helpFile);
    engine_->contentModel()->createContents(QString());
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1366, 768);
    resize(std::min(960, screen.width()), std::min(680, screen.height()));

    if (!ready_) {
        browser_->setPlainText(QStringLiteral("The help file %1 cannot be read.").arg(QDir::toNativeSeparators(helpFile)));
    }
}

HelpWindow::~HelpWindow() = default;

bool HelpWindow::OpenHelpFile(const QString& helpFile) {
    // The engine answers its setup by reading the contents again once the window is on the
    // screen, and marks the contents busy meanwhile: the wait cursor, read from the cursor theme,
    // came before the first frame. The contents are read once, by the window, while it is hidden;
    // the search index is built when the search is first in view.
    disconnect(engine_, &QHelpEngineCore::setupFinished, nullptr, nullptr);
    if (!engine_->setupData() || !QFileInfo::exists(helpFile)) return false;
    const QString ns = QString::fromLatin1(Namespace);
    QString registered = engine_->documentationFileName(ns);
    // A help file of another build registered before is replaced by this one.
    if (!registered.isEmpty() && QFileInfo(registered).canonicalFilePath() != QFileInfo(helpFile).canonicalFilePath()) {
        engine_->unregisterDocumentation(ns);
        registered.clear();
    }
    if (registered.isEmpty()) {
        engine_->registerDocumentation(helpFile);
        registered = engine_->documentationFileName(ns);
    }
    return !registered.isEmpty();
}

QWidget* HelpWindow::BuildIndexTab() {
    indexPage_ = new QWidget(this);
    indexPage_->setObjectName(QStringLiteral("HelpIndex"));
    (new QVBoxLayout(indexPage_))->setContentsMargins(0, 0, 0, 0);
    // The index's list is made, and the index read, when the tab is first shown: a page opened
    // from the contents or by F1 does not wait for them.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == IndexTab) FillIndexTab();
    });
    return indexPage_;
}

void HelpWindow::FillIndexTab() {
    if (indexPage_->layout()->count() > 0) return;
    QHelpIndexWidget* index = engine_->indexWidget();
    Utilities::NameAfterCaption(*index, tabs_->tabText(IndexTab));
    indexPage_->layout()->addWidget(index);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link, const QString&) { browser_->setSource(link.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this, [this](const QList<QHelpLink>& links, const QString&) {
        if (!links.isEmpty()) browser_->setSource(links.first().url);
    });
    engine_->indexModel()->createIndex(QString());
}

QWidget* HelpWindow::BuildSearchTab() {
    searchPage_ = new QWidget(this);
    searchPage_->setObjectName(QStringLiteral("HelpSearch"));
    new QVBoxLayout(searchPage_);
    // The search engine, its box and its results are made when the tab is first in view (the
    // box's clear button reads the icon theme, a few milliseconds the window's first open need
    // not wait for); the index is built then too (it takes a moment, in the background).
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab != SearchTab) return;
        FillSearchTab();
        if (indexed_ || indexing_ || !ready_) return;
        indexing_ = true;
        engine_->searchEngine()->reindexDocumentation();
    });
    return searchPage_;
}

void HelpWindow::FillSearchTab() {
    auto* layout = static_cast<QVBoxLayout*>(searchPage_->layout());
    if (layout->count() > 0) return;
    QHelpSearchEngine* search = engine_->searchEngine();
    connect(search, &QHelpSearchEngine::indexingFinished, this, [this] {
        indexing_ = false;
        indexed_ = true;
        if (searchWaiting_) Search();
    });
    layout->addWidget(search->queryWidget());
    layout->addWidget(search->resultWidget(), 1);
    const QString caption = tabs_->tabText(SearchTab);
    if (auto* box = search->queryWidget()->findChild<QLineEdit*>()) Utilities::NameAfterCaption(*box, caption);
    if (auto* hits = search->resultWidget()->findChild<QTextBrowser*>())
        Utilities::NameAfterCaption(*hits, QStringLiteral("%1 results").arg(caption));
    connect(search->queryWidget(), &QHelpSearchQueryWidget::search, this, &HelpWindow::Search);
    connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this,
            [this](const QUrl& url) { browser_->setSource(url); });
}

void HelpWindow::Search() {
    QHelpSearchEngine* search = engine_->searchEngine();
    searchWaiting_ = !indexed_;
    if (searchWaiting_) {
        if (!indexing_ && ready_) {
            indexing_ = true;
            search->reindexDocumentation();
        }
        return;
    }
    search->search(search->queryWidget()->searchInput());
}

QUrl HelpWindow::PageUrl(const QString& page) const {
    return QUrl(QStringLiteral("qthelp://%1/%2/%3").arg(QLatin1String(Namespace), QLatin1String(VirtualFolder), page));
}

void HelpWindow::FollowInContents(const QUrl& url) {
    QUrl page = url;
    page.setFragment(QString());
    const QModelIndex index = engine_->contentWidget()->indexOf(page);
    if (index.isValid()) engine_->contentWidget()->setCurrentIndex(index);
}

void HelpWindow::Bring() {
    StayUsableOverModalDialog();
    show();
    raise();
    activateWindow();
}

void HelpWindow::ShowPage(const QString& page) {
    if (ready_) {
        browser_->setSource(PageUrl(page));
    }
    Bring();
}

void HelpWindow::ShowContents() {
    tabs_->setCurrentIndex(ContentsTab);
    ShowPage(QString::fromLatin1(HelpModule::ContentsPage));
}

void HelpWindow::ShowIndex() {
    tabs_->setCurrentIndex(IndexTab);
    FillIndexTab();  // when the tab was on show already
    if (CurrentUrl().isEmpty()) ShowPage(QString::fromLatin1(HelpModule::ContentsPage));
    Bring();
    engine_->indexWidget()->setFocus();
}

void HelpWindow::ShowContext(int context) {
    const std::string page = HelpModule::HelpPageForContext(context);
    if (page.empty()) {
        ShowContents();
        return;
    }
    ShowPage(QString::fromStdString(page));
}

void HelpWindow::StayUsableOverModalDialog() {
    // A modal dialog blocks every window but its own: the help asked for while one is open is
    // made the dialog's, so that it can be read, scrolled and moved about over the dialog.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == this) return;
    winId();  // the window system's window, to hang on the dialog's
    windowHandle()->setTransientParent(modal ? modal->windowHandle() : nullptr);
}

QUrl HelpWindow::CurrentUrl() const { return browser_->source(); }

QString HelpWindow::CurrentPage() const { return CurrentUrl().fileName(); }
