#include "frmCMRREst.h"

// The window's controls come with the estimator's own work; until then it closes at once
// with no answer, which the parameters dialog takes as a Cancel.
frmCMRREst::frmCMRREst(AppState& app, ShellServices& shell, QWidget* parent)
    : QDialog(parent), app_(app), shell_(shell) {
    setObjectName(QStringLiteral("frmCMRREst"));
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}
