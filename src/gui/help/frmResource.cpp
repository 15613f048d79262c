/*
 * Builds a dialog with one button per reference document, in a two-column grid, and opens the
 * chosen document through the launcher it is given. A path that is empty shows nothing. A file
 * that is missing, or that fails to open, gets a plain message box. The launcher and the message
 * service are held as references, so both must outlive the dialog.
 */
#include "help/frmResource.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/WindowServices.h"
#include "help/ReferenceDocuments.h"
#include "services/DocumentLauncher.h"
#include "services/MessageService.h"

frmResource::frmResource(std::string appFolder, std::string dataFolder, DocumentLauncher& launcher,
                         MessageService& messages, QWidget* parent)
    : QDialog(parent),
      appFolder_(std::move(appFolder)),
      dataFolder_(std::move(dataFolder)),
      launcher_(launcher),
      messages_(messages) {
    setObjectName(QStringLiteral("frmResource"));
    setWindowTitle(QStringLiteral("Resource Files"));
    setProperty("HelpContextID", HelpContext);
    auto* grid = new QGridLayout;
    // Left column entries 0, 1, 2 and 6; right column 3, 4, 5 and 7.
    const int places[HelpModule::RefDocCount][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 0}, {3, 1}};
    for (int i = 0; i < HelpModule::RefDocCount; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(HelpModule::ReferenceDocuments()[i].title), this);
        // The numbered object names let the tab-order loop below find each button again.
        button->setObjectName(QStringLiteral("cmdView_%1").arg(i));
        button->setMinimumSize(280, 48);
        button->setAutoDefault(false);
        // Each lambda captures its own i by value, so each button opens its own document.
        connect(button, &QPushButton::clicked, this, [this, i] { cmdView_Click(i); });
        grid->addWidget(button, places[i][0], places[i][1]);
    }
    // Tab goes down the left column, then down the right one, as the buttons stand.
    const int tabOrder[HelpModule::RefDocCount] = {0, 1, 2, 6, 3, 4, 5, 7};
    // The loop chains neighbours in the order 0→1, 1→2, 2→6, 6→3, 3→4, 4→5 and 5→7: seven calls
    // for eight buttons.
    for (int i = 1; i < HelpModule::RefDocCount; ++i)
        setTabOrder(findChild<QPushButton*>(QStringLiteral("cmdView_%1").arg(tabOrder[i - 1])),
                    findChild<QPushButton*>(QStringLiteral("cmdView_%1").arg(tabOrder[i])));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(ok, 0, Qt::AlignHCenter);
    // This runs after the OK button exists, so F1 on any control, OK included, gives 5040.
    for (QWidget* w : findChildren<QWidget*>()) w->setProperty("HelpContextID", HelpContext);
    Utilities::CenterForm(this);
}

void frmResource::cmdView_Click(int index) {
    const std::string path = HelpModule::ReferenceDocumentPath(index, appFolder_, dataFolder_);
    // An empty path returns with no box shown.
    if (path.empty()) return;
    // Plain boxes with the default title, not logged.
    MessageBoxRequest box;
    box.title = QCoreApplication::applicationName().toStdString();
    if (!QFileInfo::exists(QString::fromStdString(path))) {
        // The message names the full path that was looked for.
        box.text = HelpModule::ResourceNotAvailableMessage(path);
        messages_.Show(box);
        return;
    }
    if (!launcher_.OpenDocument(QString::fromStdString(path))) {
        box.text = HelpModule::OpenFailedMessage;
        messages_.Show(box);
    }
}
