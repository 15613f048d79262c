#include "services/FolderPicker.h"

#include <QAbstractFileIconProvider>
#include <QComboBox>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include "services/AccessibleNames.h"

namespace {
QString WithFinalSlash(QString path) {
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}

// The folder list shows folders, by name. Its model asks the icon provider about every entry of
// every folder it reads, files too: each file's type found from its contents and its icon looked
// up in the icon theme by that type, most of the source viewer's first open, for files the list
// never shows. Folders and drives keep the provider's own icons and types.
class FolderIcons final : public QAbstractFileIconProvider {
public:
    using QAbstractFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override {
        return info.isDir() ? QAbstractFileIconProvider::icon(info) : QIcon();
    }
    QString type(const QFileInfo& info) const override {
        return info.isDir() ? QAbstractFileIconProvider::type(info) : QString();
    }
};
}  // namespace

// Hidden folders stay out of the list, except those on the way to a folder it was asked to show:
// a preset below ~/.cache shows .cache and what lies below it. Those stay shown while the list
// lives, so that no row the list stands on ever goes away under it (the selection would move to
// a neighbour).
class ShownFolders final : public QSortFilterProxyModel {
public:
    ShownFolders(QFileSystemModel* folders, QObject* parent) : QSortFilterProxyModel(parent), folders_(folders) {
        setSourceModel(folders);
    }

    // Shows the hidden folders on the way to Folder, an absolute path.
    void ShowWayTo(const QString& folder) {
        bool added = false;
        for (QFileInfo step(folder); !step.isRoot(); step = QFileInfo(step.absolutePath())) {
            if (IsHidden(step.fileName()) && !kept_.contains(step.absoluteFilePath())) {
                kept_.insert(step.absoluteFilePath());
                added = true;
            }
        }
        if (added) invalidateRowsFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QModelIndex folder = folders_->index(row, 0, parent);
        return !IsHidden(folders_->fileName(folder)) || kept_.contains(folders_->filePath(folder));
    }

private:
    // Here a hidden folder is one whose name starts with a dot: told by the name alone, also of a
    // folder the model has not read yet.
    static bool IsHidden(const QString& name) { return name.startsWith(QLatin1Char('.')); }

    QFileSystemModel* folders_;
    QSet<QString> kept_;
};

FolderPicker::FolderPicker(const QString& driveLabel, const QString& folderLabel, QWidget* parent) : QWidget(parent) {
    drive1_ = new QComboBox(this);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    // A share mounted at a long path (a test's, a desktop's gvfs) must not widen the window past
    // the screen: the box keeps a width of its own, its list shows each path whole.
    drive1_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    drive1_->setMinimumContentsLength(20);
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady()) continue;
        const QString root = WithFinalSlash(volume.rootPath());
        if (drive1_->findData(root) < 0) drive1_->addItem(root, root);
    }
    connect(drive1_, &QComboBox::activated, this, [this] { Drive1_Change(); });

    model_ = new QFileSystemModel(this);
    icons_ = std::make_unique<FolderIcons>();
    model_->setIconProvider(icons_.get());
    // The model reads hidden folders too: the list leaves them out itself (ShownFolders).
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    model_->setRootPath(QStringLiteral("/"));
    shown_ = new ShownFolders(model_, this);
    dir1_ = new QTreeView(this);
    dir1_->setObjectName(QStringLiteral("Dir1"));
    dir1_->setModel(shown_);
    for (int column = 1; column < model_->columnCount(); ++column) dir1_->hideColumn(column);
    dir1_->header()->hide();
    connect(dir1_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
        if (!index.isValid()) return;
        current_ = model_->filePath(shown_->mapToSource(index));
        emit FolderChanged(current_);
    });
    // The model reads folders in the background: keep the chosen one in view as they arrive.
    // Until the user takes the list in hand.
    const auto keepInView = [this] {
        if (revealPending_) Reveal(RowOf(current_));
    };
    connect(model_, &QFileSystemModel::directoryLoaded, this, keepInView);
    connect(shown_, &QAbstractItemModel::layoutChanged, this, keepInView);
    connect(dir1_->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { revealPending_ = false; });
    dir1_->viewport()->installEventFilter(this);
    dir1_->installEventFilter(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Each caption is its list's buddy and names it: a folder list takes no name from a buddy.
    auto* driveCaption = new QLabel(driveLabel, this);
    driveCaption->setBuddy(drive1_);
    Utilities::NameAfterCaption(*drive1_, driveLabel);
    auto* folderCaption = new QLabel(folderLabel, this);
    folderCaption->setBuddy(dir1_);
    Utilities::NameAfterCaption(*dir1_, folderLabel);
    column->addWidget(driveCaption);
    column->addWidget(drive1_);
    column->addWidget(folderCaption);
    column->addWidget(dir1_, 1);
    current_ = QStringLiteral("/");
}

FolderPicker::~FolderPicker() {
    delete model_;  // before the icon provider it asks
}

bool FolderPicker::ShowFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable()) return false;
    const QString path = info.absoluteFilePath();
    const int drive = drive1_->findData(WithFinalSlash(QStorageInfo(path).rootPath()));
    if (drive >= 0) drive1_->setCurrentIndex(drive);
    current_ = path;
    revealPending_ = true;
    shown_->ShowWayTo(path);
    const QModelIndex index = RowOf(path);
    if (dir1_->currentIndex() != index) {
        dir1_->setCurrentIndex(index);
    } else {
        emit FolderChanged(current_);
    }
    Reveal(index);
    return true;
}

void FolderPicker::Reveal(const QModelIndex& index) {
    if (!index.isValid()) return;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) dir1_->expand(parent);
    dir1_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

QModelIndex FolderPicker::RowOf(const QString& folder) const { return shown_->mapFromSource(model_->index(folder)); }

void FolderPicker::Drive1_Change() { ShowFolder(drive1_->currentData().toString()); }

bool FolderPicker::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::Wheel || type == QEvent::KeyPress) revealPending_ = false;
    return QWidget::eventFilter(watched, event);
}
