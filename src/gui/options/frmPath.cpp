/*
 * Shows a folder chooser: a FolderPicker's drive and folder lists beside four preset buttons that
 * move the lists to the data, application, handed-in or temporary folder. Set Path sets ok_ and
 * accepts. done then writes the lists' current folder, with a final slash, into the caller's
 * chosenPath, while any other close leaves that string as it was.
 */
#include "options/frmPath.h"

#include <QGridLayout>
#include <QTreeView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/OptionButtonArray.h"
#include "services/FolderPicker.h"
#include "services/MsgBoxLog.h"
#include "services/WindowServices.h"

namespace {
QString WithFinalSlash(QString path) {
    // "/data" becomes "/data/", and "/data/" is returned unchanged.
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}
}  // namespace

// chosenPath_ refers to the caller's string, which must outlive the dialog; it is both the
// "Current" preset and where the result goes.
frmPath::frmPath(QString& chosenPath, Roots roots, ShellServices& shell, QWidget* parent)
    : QDialog(parent), chosenPath_(chosenPath), roots_(std::move(roots)), shell_(shell) {
    setObjectName(QStringLiteral("frmPath"));
    setWindowTitle(QStringLiteral("Select Path"));
    setProperty("HelpContextID", HelpContext);

    auto* presets = new QGroupBox(this);
    auto* presetColumn = new QVBoxLayout(presets);
    QList<QRadioButton*> buttons;
    const char* captions[] = {"User home", "Application ", "Current", "User temporary"};
    // Button i is index i of the array, matching the order of the roots in Option1_Click.
    for (int i = 0; i < 4; ++i) {
        auto* button = new QRadioButton(QString::fromLatin1(captions[i]), presets);
        button->setObjectName(QStringLiteral("Option1_%1").arg(i));
        presetColumn->addWidget(button);
        buttons << button;
    }
    presetColumn->addStretch();
    options_ = new OptionButtonArray(buttons, 0, this);
    options_->SetClickHandler([this](int index) { Option1_Click(index); });

    lists_ = new FolderPicker(QStringLiteral("Drive:"), QStringLiteral("Folder:"), this);
    lists_->Folders()->setMinimumSize(340, 260);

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

    auto* top = new QHBoxLayout;
    top->addWidget(lists_, 1);
    top->addWidget(presets);
    auto* buttonsRow = new QHBoxLayout;
    buttonsRow->addStretch();
    buttonsRow->addWidget(setPath);
    buttonsRow->addWidget(cancel);
    buttonsRow->addWidget(help);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top, 1);
    column->addLayout(buttonsRow);

    // Start on the folder handed in ("Current"); one that cannot be shown leaves the lists at
    // the root.
    lists_->ShowFolder(QStringLiteral("/"));
    options_->SetIndex(CurrentOption);
    Utilities::CenterForm(this);
}

QString frmPath::CurrentFolder() const { return lists_->CurrentFolder(); }

void frmPath::Option1_Click(int index) {
    // The order matches the captions. chosenPath_ still holds the path handed in, because only
    // done writes it.
    const QString roots[] = {roots_.dataFolder, roots_.appFolder, chosenPath_, roots_.tempFolder};
    // An index outside 0 to 3 is ignored.
    if (index >= 0 && index < 4) lists_->ShowFolder(roots[index]);
}

void frmPath::Command2_Click() {
    ok_ = true;
    accept();
}

void frmPath::done(int result) {
    // Only Set Path sets ok_, so Cancel, Escape and the close box leave the caller's path
    // untouched.
    if (ok_) chosenPath_ = WithFinalSlash(lists_->CurrentFolder());
    QDialog::done(result);
}
