/*
 * Builds the OK, Cancel and Help buttons as children of the dialog, wires Cancel and Help, and
 * lays them out in one right-aligned row with any extra buttons placed after OK.
 */
#include "controls/DialogButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "services/MsgBoxLog.h"

DialogButtons MakeDialogButtons(QDialog* dialog, ShellServices& shell, const QList<QPushButton*>& afterOK) {
    DialogButtons b;
    const auto make = [dialog](const char* caption, const char* name) {
        auto* button = new QPushButton(QString::fromLatin1(caption), dialog);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    b.ok = make("OK", "Command2");
    b.ok->setDefault(true);
    b.cancel = make("Cancel", "Command1");
    b.help = make("Help", "Command3");
    QObject::connect(b.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // The lambda holds shell by reference, so the shell services must outlive the dialog.
    QObject::connect(b.help, &QPushButton::clicked, dialog, [&shell] { Utilities::ShowHelpHint(shell); });
    b.row = new QHBoxLayout;
    b.row->addStretch();
    b.row->addWidget(b.ok);
    for (QPushButton* other : afterOK) b.row->addWidget(other);
    b.row->addWidget(b.cancel);
    b.row->addWidget(b.help);
    // Tab goes along the row as it stands, whenever the other buttons were made.
    QWidget* previous = b.ok;
    // Extra buttons join the tab chain between OK and Cancel, matching their place in the row.
    for (QWidget* next : afterOK + QList<QPushButton*>{b.cancel, b.help}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
    return b;
}
