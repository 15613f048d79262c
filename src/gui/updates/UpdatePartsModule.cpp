// The module's side of UpdateParts: the network access, the background check and the dialog.
#include <QNetworkAccessManager>

#include "desktop/UpdateCheck.h"
#include "services/UpdateParts.h"
#include "updates/FileDownload.h"
#include "updates/frmUpdate.h"

namespace {

// Builds the update parts on one QNetworkAccessManager, shared by the version check and each
// frmUpdate it creates.
class NetworkUpdateParts final : public UpdateParts {
public:
    bool StartCheck(const QString& url, const QString& fileName, int timeoutMs,
                    std::function<void(bool ok)> done) override {
        // A new check replaces any earlier one; destroying the old FileDownload aborts its
        // transfer, deletes its partial file and drops its signal.
        check_ = std::make_unique<FileDownload>(network_, timeoutMs);
        // Connected with check_ as context, so done is dropped along with that download.
        QObject::connect(check_.get(), &FileDownload::finished, check_.get(), std::move(done));
        // False when Start refuses (empty address or file name); done is then never called.
        return check_->Start(url, fileName, UpdateCheck::MaxVersionFileBytes);
    }
    bool CheckRunning() const override { return check_ && check_->Running(); }
    void AbortCheck() override {
        if (check_) check_->Abort();
    }
    frmUpdate* NewDialog(AppState& app, ShellServices& shell, UpdateHandOver handOver, QWidget* parent) override {
        return new frmUpdate(app, shell, network_, std::move(handOver), parent);
    }
    QDialog* AsDialog(frmUpdate* dialog) override { return dialog; }
    void RunAutoUpdate(frmUpdate* dialog) override { dialog->RunAutoUpdate(); }

private:
    // Declared first, destroyed last: the transfers use it.
    QNetworkAccessManager network_;
    std::unique_ptr<FileDownload> check_;
};

}  // namespace

// Exported entry point; the caller receives a new object and owns it.
extern "C" __attribute__((visibility("default"))) UpdateParts* delk_updates_create() { return new NetworkUpdateParts; }
