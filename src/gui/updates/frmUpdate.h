#pragma once
// Program Updates: the age of the running version, the check against the download location,
// the download of the new package with its checksum verified, and its installation, which goes
// through the main window's normal shut-down first.
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "services/AppState.h"
#include "services/ShellServices.h"
#include "services/UpdateHandOver.h"

class QCheckBox;
class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;
class FileDownload;
class LinkLabel;

class frmUpdate final : public QDialog {
    Q_OBJECT
public:
    frmUpdate(AppState& app, ShellServices& shell, QNetworkAccessManager& network, UpdateHandOver handOver,
              QWidget* parent = nullptr);
    ~frmUpdate() override;
    static constexpr int HelpContext = 5030;

    // The buttons' handlers. A check or download runs in the background; Then runs when it is
    // over (also when it could not start).
    void cmdCheck_Click(std::function<void()> then = {});
    void cmdDownUpdate_Click();
    void cmdInstall_Click();
    // Ends the running check or download at once; its partial file is deleted.
    void cmdCancel_Click();
    // The start-up check's offer accepted: check again, download without asking, announce the
    // closing and install.
    void RunAutoUpdate();

    bool Busy() const;
    // The installer's name for the version last read; empty before.
    const std::string& SetupFileName() const { return setupFileName_; }
    QString InstallerPath() const;

protected:
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void CompareVersions(std::function<void()> then);
    void Download(bool showMessage, std::function<void(bool)> done);
    // Deletes and reports a package whose checksum is not the published one.
    bool PackageVerified(const QString& path);
    void SetBusy(bool busy);
    void ShowLastVersion(const QString& text);
    int32_t ShowDirect(const std::string& text, int32_t style);

    AppState& app_;
    ShellServices& shell_;
    UpdateHandOver handOver_;
    std::unique_ptr<FileDownload> download_;

    QLabel* lblUpdate_ = nullptr;
    QLabel* lblInfo_ = nullptr;
    QCheckBox* chkShow_ = nullptr;
    QPushButton* cmdCheck_ = nullptr;
    QLabel* lblLastVer_ = nullptr;
    QPushButton* cmdDownUpdate_ = nullptr;
    QPushButton* cmdInstall_ = nullptr;
    LinkLabel* lblURL_ = nullptr;
    QProgressBar* ProgressBar1_ = nullptr;
    QLabel* lblbytes_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* Command1_ = nullptr;

    std::string setupFileName_;
    std::string checksum_;  // of the package named by setupFileName_
    bool autoUpdate_ = false;
    bool downloadAllowed_ = false;
    bool installAllowed_ = false;
    bool unloaded_ = false;
    bool cancelled_ = false;  // the last check or download was cancelled
    // The start-up update: whether its package arrived whole and verified, and otherwise why a
    // transfer failed (empty when it did not, or when a box said why already).
    bool packageReady_ = false;
    std::string autoFailure_;
};
