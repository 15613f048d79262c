#include "frmCMRREst.h"

// The window's controls come with the estimator's own work; until then it closes at once
// with no answer, which the parameters dialog takes as a Cancel.
frmCMRREst::frmCMRREst(AppState& app, ShellServices& shell, QWidget* parent)
    : QDialog(parent), app_(app), shell_(shell) {
    setObjectName(QStringLiteral("frmCMRREst"));
    setProperty("HelpContextID", 2200);  // F1: the parameters dialog's topic, where the estimator is described
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}
