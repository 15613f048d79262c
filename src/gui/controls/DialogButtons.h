#pragma once
// The row of closing buttons along a dialog's bottom edge, to the right: "OK" (Command2, the
// default button), the dialog's own further buttons, "Cancel" (Command1, which rejects the
// dialog, as Escape and the close box do) and "Help" (Command3, which shows the help hint).
// What OK does is the dialog's own.
#include <QList>

#include "services/ShellServices.h"

class QDialog;
class QHBoxLayout;
class QPushButton;

struct DialogButtons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
    QHBoxLayout* row = nullptr;  // for the caller to add to its layout
};

DialogButtons MakeDialogButtons(QDialog* dialog, ShellServices& shell, const QList<QPushButton*>& afterOK = {});
