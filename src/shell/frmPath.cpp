/*
 * A modal folder picker that writes the chosen folder, with a trailing slash, back into the
 * caller's string only when Set Path closes it. The drive list of mounted volumes, the folder tree
 * over a file system model and the four preset buttons all steer through ShowFolder. ShowFolder
 * moves both lists and records current_, and moves in the tree itself also update current_. done
 * copies current_ out, so closing by Cancel or the window frame leaves the caller's string as it
 * was.
 */
#include "frmPath.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include "MsgBoxLog.h"
#include "OptionButtonArray.h"
#include "WindowServices.h"

namespace {
// Roots and picked folders are kept in this form, so "/" stays "/" and "/data" becomes "/data/".
QString WithFinalSlash(QString path) {
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}
}  // namespace

frmPath::frmPath(QString& chosenPath, Roots roots, ShellServices& shell, QWidget* parent)
    : QDialog(parent), chosenPath_(chosenPath), roots_(std::move(roots)), shell_(shell) {
    setObjectName(QStringLiteral("frmPath"));
    setWindowTitle(QStringLiteral("Select Path"));
    setProperty("HelpContextID", HelpContext);

    auto* presets = new QGroupBox(this);
    auto* presetColumn = new QVBoxLayout(presets);
    QList<QRadioButton*> buttons;
    const char* captions[] = {"User home", "Documents", "Desktop", "Data folder"};
    // A button's index is its place in captions, which Option1_Click maps onto roots in the same
    // order.
    for (int i = 0; i < 4; ++i) {
        auto* button = new QRadioButton(QString::fromLatin1(captions[i]), presets);
        button->setObjectName(QStringLiteral("Option1_%1").arg(i));
        presetColumn->addWidget(button);
        buttons << button;
    }
    presetColumn->addStretch();
    options_ = new OptionButtonArray(buttons, 0, this);
    options_->SetClickHandler([this](int index) { Option1_Click(index); });

    drive1_ = new QComboBox(this);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    // Volumes that are not valid or ready are skipped. Two volumes with the same root show once,
    // because the root is also the item's data and is looked up before adding.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady()) continue;
        const QString root = WithFinalSlash(volume.rootPath());
        if (drive1_->findData(root) < 0) drive1_->addItem(root, root);
    }
    connect(drive1_, &QComboBox::activated, this, [this] { Drive1_Change(); });

    model_ = new QFileSystemModel(this);
    // Folders only, hidden ones included, without the . and .. entries.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    model_->setRootPath(QStringLiteral("/"));
    dir1_ = new QTreeView(this);
    dir1_->setObjectName(QStringLiteral("Dir1"));
    dir1_->setModel(model_);
    // Only the name column stays visible.
    for (int column = 1; column < model_->columnCount(); ++column) dir1_->hideColumn(column);
    dir1_->header()->hide();
    dir1_->setMinimumSize(340, 260);
    // Clicks and key moves in the tree set current_ directly. An invalid index, meaning no current
    // item, leaves it as it is.
    connect(dir1_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
        if (index.isValid()) current_ = model_->filePath(index);
    });

    auto* setPath = new QPushButton(QStringLiteral("Set Path"), this);
    setPath->setObjectName(QStringLiteral("Command2"));
    setPath->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command1"));
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("Command3"));
    help->setProperty("HelpContextID", 5001);
    connect(setPath, &QPushButton::clicked, this, &frmPath::Command2_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { Utilities::ShowHelpHint(shell_); });

    auto* lists = new QVBoxLayout;
    lists->addWidget(new QLabel(QStringLiteral("Drive:"), this));
    lists->addWidget(drive1_);
    lists->addWidget(new QLabel(QStringLiteral("Folder:"), this));
    lists->addWidget(dir1_, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(lists, 1);
    top->addWidget(presets);
    auto* buttonsRow = new QHBoxLayout;
    buttonsRow->addStretch();
    buttonsRow->addWidget(setPath);
    buttonsRow->addWidget(cancel);
    buttonsRow->addWidget(help);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top, 1);
    column->addLayout(buttonsRow);

    // Start on the folder handed in; one that cannot be shown leaves the lists at the root.
    current_ = QStringLiteral("/");
    // current_ already holds "/", so the dialog has a path even when neither folder can be shown.
    if (!ShowFolder(chosenPath_)) ShowFolder(QStringLiteral("/"));
    Utilities::CenterForm(this);
}

bool frmPath::ShowFolder(const QString& folder) {
    const QFileInfo info(folder);
    // An empty, missing, non-folder or unreadable path returns false and leaves both lists
    // unchanged.
    if (folder.isEmpty() || !info.isDir() || !info.isReadable()) return false;
    const QString path = info.absoluteFilePath();
    const QString volume = WithFinalSlash(QStorageInfo(path).rootPath());
    const int drive = drive1_->findData(volume);
    // A volume not in the list leaves the drive list where it is but still moves the tree.
    if (drive >= 0) drive1_->setCurrentIndex(drive);
    const QModelIndex index = model_->index(path);
    dir1_->setCurrentIndex(index);
    dir1_->scrollTo(index);
    dir1_->expand(index);
    current_ = path;
    return true;
}

void frmPath::Option1_Click(int index) {
    const QString roots[] = {roots_.home, roots_.documents, roots_.desktop, roots_.dataFolder};
    // Indexes outside 0..3 are ignored. An empty root fails in ShowFolder and changes nothing.
    if (index >= 0 && index < 4) ShowFolder(roots[index]);
}

// Each drive's data is its root path, so choosing a drive shows its top folder.
void frmPath::Drive1_Change() { ShowFolder(drive1_->currentData().toString()); }

void frmPath::Command2_Click() {
    // ok_ records that the dialog closed through Set Path. Cancel and closing the window reach
    // done with it still false.
    ok_ = true;
    accept();
}

void frmPath::done(int result) {
    // Every way of closing passes through here, so the copy is made once, from the last value of
    // current_.
    if (ok_) chosenPath_ = WithFinalSlash(current_);
    QDialog::done(result);
}
