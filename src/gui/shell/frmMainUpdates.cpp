// The main window's part of the update check: the background check at start, its offer, and
// the Help menu's update dialog.
#include <QCoreApplication>
#include <QDialog>
#include <QDesktopServices>
#include <QUrl>

#include "desktop/UpdateCheck.h"
#include "desktop/UpdateTexts.h"
#include "messages/MessageStyles.h"
#include "services/AfterFirstPaint.h"
#include "services/ModalLoops.h"
#include "services/UpdateParts.h"
#include "shell/frmMain.h"
#include "text/Utilities.h"

UpdateParts* frmMain::Updates() {
    if (!updates_) updates_ = LoadUpdateParts(shell_, app_.ProgramTitle);
    return updates_.get();
}

void frmMain::CheckForUpdatesAfterFirstPaint() {
    RunAfterFirstPaint(*this, [this] { CheckForUpdates(); });
}

frmUpdate* frmMain::StartUpUpdateDialog() const { return updateDialog_ ? updateDialogTyped_ : nullptr; }

bool frmMain::UpdateCheckRunning() const { return updates_ && updates_->CheckRunning(); }

void frmMain::CheckForUpdates() {
    // "Disable check for program updates" is honoured, and a build without an update location
    // has nothing to check.
    if (app_.Set.RemindAnnualUpdates == 0 || app_.Update.UpdateBaseURL.empty() || UpdateCheckRunning()) return;
    UpdateParts* updates = Updates();
    if (!updates) return;
    updates->StartCheck(QString::fromStdString(app_.Update.UpdateBaseURL + UpdateCheck::VersionFileName),
                        QString::fromStdString(app_.Folders.UserTempFolder + UpdateCheck::VersionFileName),
                        app_.Update.TimeoutMs, [this](bool ok) {
                            if (ok) CompareServerVersion();  // a failure ends the check without a word
                        });
}

void frmMain::CompareServerVersion() {
    const UpdateCheck::VersionFile file =
        UpdateCheck::TakeVersionFile(app_.Folders.UserTempFolder + UpdateCheck::VersionFileName);
    app_.HistoryText.AddHistory(UpdateTexts::StartUpHistoryLine(file.versionText));
    if (UpdateCheck::Assess(file, Utilities::GetVersionString(false)) != UpdateCheck::Verdict::Newer) return;
    MessageBoxRequest offer;  // shown directly, not logged
    offer.text = UpdateTexts::StartUpOffer();
    offer.style = MsgBox::YesNoCancel + MsgBox::Question;
    offer.title = app_.ProgramTitle;
    if (shell_.messages.Show(offer) != MsgBox::ResultYes) return;
    if (updateDialog_) return;  // already open from an earlier offer
    UpdateParts* updates = Updates();  // loaded by the check
    updateDialogTyped_ = updates->NewDialog(app_, shell_, MakeUpdateHandOver(), this);
    updateDialog_ = updates->AsDialog(updateDialogTyped_);
    updateDialog_->setAttribute(Qt::WA_DeleteOnClose);
    updateDialog_->show();
    updates->RunAutoUpdate(updateDialogTyped_);
}

void frmMain::ShowUpdateDialog() {
    // The dialog the start-up offer left open comes to the front; a second one would race it.
    if (updateDialog_) {
        updateDialog_->raise();
        updateDialog_->activateWindow();
        return;
    }
    // The dialog checks for itself; a start-up check still on its way would race it for the
    // version file.
    UpdateParts* updates = Updates();
    if (!updates) return;
    updates->AbortCheck();
    std::unique_ptr<QDialog> dialog(updates->AsDialog(updates->NewDialog(app_, shell_, MakeUpdateHandOver(), this)));
    Utilities::ExecModal(*dialog);
}

UpdateHandOver frmMain::MakeUpdateHandOver() {
    UpdateHandOver handOver;
    // Installing ends the program: through the normal shut-down, which may ask to save the
    // project and may be cancelled.
    handOver.shutDown = [this] { return close(); };
    handOver.openPackage = [this](const QString& path) {
        if (packageOpener_) {
            packageOpener_(path);
            return;
        }
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        QCoreApplication::quit();
    };
    handOver.openWebPage = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
    return handOver;
}
