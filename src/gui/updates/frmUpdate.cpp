/*
 * Checks a server for a newer program version, downloads its package and hands it over for
 * installing. One FileDownload carries both transfers, so Busy and SetBusy keep a second one from
 * starting, and each start connects a one-shot finished handler that disconnects itself on its
 * first call. The path runs cmdCheck_Click (version file) to CompareVersions, then Download
 * (package to InstallerPath), then PackageVerified (SHA-256 against the version file's checksum),
 * and cmdInstall_Click verifies again before shutDown and openPackage. RunAutoUpdate chains these
 * with autoUpdate_ set, skipping the questions; closing cancels any transfer and saves settings
 * once.
 */
#include "updates/frmUpdate.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/UpdateCheck.h"
#include "desktop/UpdateTexts.h"
#include "messages/MessageStyles.h"
#include "services/MsgBoxLog.h"
#include "services/WindowServices.h"
#include "text/Utilities.h"
#include "updates/FileDownload.h"

// The web page address: blue and underlined while the pointer is over it, red while pressed;
// a click opens the page.
class LinkLabel final : public QLabel {
public:
    LinkLabel(std::function<void(const QString&)> open, QWidget* parent) : QLabel(parent), open_(std::move(open)) {
        setCursor(Qt::PointingHandCursor);
        SetLook(Qt::black, false);
    }

protected:
    // Hover: blue and underlined; leaving: black and plain; pressing: red.
    void enterEvent(QEnterEvent*) override { SetLook(Qt::blue, true); }
    void leaveEvent(QEvent*) override { SetLook(Qt::black, false); }
    void mousePressEvent(QMouseEvent*) override { SetLook(Qt::red, true); }
    void mouseReleaseEvent(QMouseEvent*) override {
        SetLook(Qt::blue, true);
        // Opens the label's own text as the address, only when a callback was given and the text
        // is not empty.
        if (open_ && !text().isEmpty()) open_(text());
    }

private:
    // Palette and font are changed on copies and set back whole, so only text colour and underline
    // differ.
    void SetLook(Qt::GlobalColor colour, bool underline) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, colour);
        setPalette(p);
        QFont f = font();
        f.setUnderline(underline);
        setFont(f);
    }
    std::function<void(const QString&)> open_;
};

namespace {

QString FromStd(const std::string& s) { return QString::fromStdString(s); }

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Only OK is the default button, so Enter goes to OK whichever button has the focus.
    button->setAutoDefault(false);
    return button;
}

QLabel* Label(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Also the divisor in the progress formula below.
constexpr int ReadSize = 16384;  // the progress bar moves once per this many bytes

}  // namespace

frmUpdate::frmUpdate(AppState& app, ShellServices& shell, QNetworkAccessManager& network, UpdateHandOver handOver,
                     QWidget* parent)
    : QDialog(parent),
      app_(app),
      shell_(shell),
      handOver_(std::move(handOver)),
      download_(std::make_unique<FileDownload>(network, app.Update.TimeoutMs)) {
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(QStringLiteral("Program Updates"));

    lblUpdate_ = Label("lblUpdate", this);
    lblUpdate_->setWordWrap(true);
    lblInfo_ = Label("lblInfo", this);
    chkShow_ = new QCheckBox(QStringLiteral("Disable check for program updates"), this);
    chkShow_->setObjectName(QStringLiteral("chkShow"));
    cmdCheck_ = Button("cmdCheck", "Check for Updates", this);
    lblLastVer_ = Label("lblLastVer", this);
    lblLastVer_->setWordWrap(true);
    cmdDownUpdate_ = Button("cmdDownUpdate", "Download Update", this);
    cmdInstall_ = Button("cmdInstall", "Install Update", this);
    auto* label2 = Label("Label2", this);
    label2->setText(QStringLiteral("URL to program web page:"));
    lblURL_ = new LinkLabel(handOver_.openWebPage, this);
    lblURL_->setObjectName(QStringLiteral("lblURL"));
    ProgressBar1_ = new QProgressBar(this);
    ProgressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1_->setRange(0, 100);
    ProgressBar1_->setValue(0);
    ProgressBar1_->setTextVisible(false);
    lblbytes_ = Label("lblbytes", this);
    cmdCancel_ = Button("cmdCancel", "Cancel", this);
    cmdCancel_->setEnabled(false);
    Command1_ = Button("Command1", "OK", this);
    Command1_->setDefault(true);

    auto* column = new QVBoxLayout(this);
    column->addWidget(lblUpdate_);
    column->addSpacing(6);
    column->addWidget(lblInfo_);
    column->addWidget(chkShow_);
    column->addSpacing(6);
    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(cmdCheck_);
    checkRow->addWidget(lblLastVer_, 1);
    column->addLayout(checkRow);
    auto* downloadRow = new QHBoxLayout;
    downloadRow->addWidget(cmdDownUpdate_);
    downloadRow->addWidget(cmdInstall_);
    downloadRow->addStretch();
    column->addLayout(downloadRow);
    column->addSpacing(6);
    column->addWidget(label2);
    column->addWidget(lblURL_);
    column->addSpacing(6);
    column->addWidget(ProgressBar1_);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(lblbytes_, 1);
    bottomRow->addWidget(cmdCancel_);
    bottomRow->addWidget(Command1_);
    column->addLayout(bottomRow);
    // Gives the one help ID to each child widget created above and to the dialog.
    for (QWidget* w : findChildren<QWidget*>()) w->setProperty("HelpContextID", HelpContext);
    setProperty("HelpContextID", HelpContext);
    // Wide enough for the advice to wrap into a few lines.
    lblUpdate_->setMinimumWidth(460);

    connect(cmdCheck_, &QPushButton::clicked, this, [this] { cmdCheck_Click(); });
    connect(cmdDownUpdate_, &QPushButton::clicked, this, [this] { cmdDownUpdate_Click(); });
    connect(cmdInstall_, &QPushButton::clicked, this, [this] { cmdInstall_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(Command1_, &QPushButton::clicked, this, &QDialog::accept);
    connect(download_.get(), &FileDownload::progress, this, [this](qint64 received) {
        // The bar shows movement, not a fraction done: 40,000 bytes / 16,384 = 2, so 2; 1,700,000
        // / 16,384 = 103, and 103 % 100 = 3, since it wraps every 1,638,400 bytes.
        ProgressBar1_->setValue(static_cast<int>((received / ReadSize) % 100));
        lblbytes_->setText(QString::number(received));
    });
    // Fills the texts now that every label exists.
    Form_Load();
}

frmUpdate::~frmUpdate() = default;

void frmUpdate::Form_Load() {
    // Without a setup file name from a fresh check, Download refuses, so nothing can be fetched
    // before a check.
    setupFileName_.clear();
    lblbytes_->clear();
    cmdDownUpdate_->setEnabled(false);
    cmdInstall_->setEnabled(false);
    const QDate today = QDate::currentDate();
    // Age in days of the release date against today, which picks the advice text.
    const long days = UpdateTexts::DaysSince(UpdateTexts::ReleaseDate, {today.year(), today.month(), today.day()});
    lblUpdate_->setText(FromStd(UpdateTexts::AgeAndAdvice(days)));
    setWindowTitle(FromStd(UpdateTexts::Caption(app_.ProgramName)));
    lblURL_->setText(FromStd(app_.Update.WebPageURL));
    lblInfo_->setText(FromStd(UpdateTexts::VersionInfo()));
    lblLastVer_->setText(QString::fromLatin1(UpdateTexts::VersionAvailable));
}

QString frmUpdate::InstallerPath() const {
    return FromStd(UpdateCheck::InstallerPath(app_.Folders.DownloadFolder, setupFileName_));
}

// Busy while the shared FileDownload has a reply running, be it the version file or the package.
bool frmUpdate::Busy() const { return download_->Running(); }

void frmUpdate::SetBusy(bool busy) {
    // While a transfer runs nothing else can start; Cancel ends it, and so does closing.
    cmdCheck_->setEnabled(!busy);
    // Download and Install come back only if a check or download has allowed them.
    cmdDownUpdate_->setEnabled(!busy && downloadAllowed_);
    cmdInstall_->setEnabled(!busy && installAllowed_);
    cmdCancel_->setEnabled(busy);
}

void frmUpdate::cmdCancel_Click() {
    // Does nothing when idle, so done and closeEvent can call it every time.
    if (!Busy()) return;
    // Set before Cancel because the finished handler runs inside that call and reads it.
    cancelled_ = true;
    download_->Cancel();  // the transfer's own end runs before this returns
}

void frmUpdate::ShowLastVersion(const QString& text) {
    lblLastVer_->setText(text);
    // The red colour stays on for all later texts.
    QPalette p = lblLastVer_->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    lblLastVer_->setPalette(p);
}

// Returns the button the user pressed, as given back by the message service.
int32_t frmUpdate::ShowDirect(const std::string& text, int32_t style) {
    MessageBoxRequest box;  // shown directly, not logged
    box.text = text;
    box.style = style;
    box.title = shell_.programTitle;
    return shell_.messages.Show(box);
}

// Then is called once on every path past the busy check: no address, refused start, failed or
// cancelled transfer, or at the end of CompareVersions.
void frmUpdate::cmdCheck_Click(std::function<void()> then) {
    const auto finish = [then] {
        if (then) then();
    };
    if (Busy()) return;  // the button is off meanwhile; a second check never starts
    cancelled_ = false;
    if (app_.Update.UpdateBaseURL.empty()) {
        ShowLastVersion(QString::fromLatin1(UpdateTexts::NoUpdateLocation));
        finish();
        return;
    }
    const QString url = FromStd(app_.Update.UpdateBaseURL + UpdateCheck::VersionFileName);
    const QString target = FromStd(app_.Folders.UserTempFolder + UpdateCheck::VersionFileName);
    lblbytes_->clear();
    // The handler needs its own connection to disconnect on its first call; it is shared because
    // it is filled in only after the lambda is made. Without that, a later package download would
    // run this handler too.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(download_.get(), &FileDownload::finished, this, [this, connection, finish, url](bool ok) {
        disconnect(*connection);
        SetBusy(false);
        if (!ok) {
            // A cancelled check leaves no failure text, so RunAutoUpdate says nothing about it.
            if (!cancelled_)
                autoFailure_ = UpdateTexts::UpdateFileNotDownloaded(url.toStdString(), download_->Failure().toStdString());
            ShowLastVersion(QString::fromLatin1(cancelled_ ? UpdateTexts::TransferCancelled : UpdateTexts::ConnectionFailed));
            finish();
            return;
        }
        CompareVersions(finish);
    });
    if (!download_->Start(url, target, UpdateCheck::MaxVersionFileBytes)) {
        // Start returned false, so no finished will come; the handler is removed now so a later
        // transfer cannot set it off.
        disconnect(*connection);
        finish();
        return;
    }
    // Start reports even early failures through a queued signal, so this always runs before the
    // handler's SetBusy(false).
    SetBusy(true);
}

void frmUpdate::CompareVersions(std::function<void()> then) {
    const UpdateCheck::VersionFile file =
        UpdateCheck::TakeVersionFile(app_.Folders.UserTempFolder + UpdateCheck::VersionFileName);
    const UpdateCheck::Verdict verdict = UpdateCheck::Assess(file, Utilities::GetVersionString(false));
    // Repaints the current text red.
    ShowLastVersion(lblLastVer_->text());
    if (verdict == UpdateCheck::Verdict::Invalid) {
        // A version file that is unreadable or malformed stops here, before setupFileName_ and
        // checksum_ change.
        Utilities::MsgBoxLog(shell_, UpdateTexts::InvalidVersion, MsgBox::OKCancel);
        then();
        return;
    }
    setupFileName_ = UpdateCheck::SetupFileName(app_.ProgramName, file.versionText);
    // The expected checksum for PackageVerified, from the same version file as the setup name.
    checksum_ = file.checksum;
    ShowLastVersion(FromStd(UpdateTexts::ServerAndCurrent(file.versionText)));
    if (verdict == UpdateCheck::Verdict::NotNewer) {
        ShowDirect(UpdateTexts::UpToDate, MsgBox::OKCancel);
        then();
        return;
    }
    downloadAllowed_ = true;
    cmdDownUpdate_->setEnabled(true);
    // In auto mode the question is skipped; otherwise any answer but Yes stops after enabling
    // Download.
    if (!autoUpdate_ && ShowDirect(UpdateTexts::DownloadQuestion, MsgBox::YesNoCancel + MsgBox::Question) !=
                            MsgBox::ResultYes) {
        then();
        return;
    }
    Download(true, [this, then](bool ok) {
        // In auto mode RunAutoUpdate installs straight away, so the Install button is left off.
        if (ok && !autoUpdate_) {
            installAllowed_ = true;
            cmdInstall_->setEnabled(true);
        }
        then();
    });
}

void frmUpdate::cmdDownUpdate_Click() {
    Download(true, [this](bool ok) {
        if (!ok) return;
        installAllowed_ = true;
        cmdInstall_->setEnabled(true);
    });
}

void frmUpdate::Download(bool showMessage, std::function<void(bool)> done) {
    // Refused at once, with done(false) called before Download returns.
    if (Busy() || setupFileName_.empty()) {
        done(false);
        return;
    }
    cancelled_ = false;
    const QString path = InstallerPath();
    // The download folder may not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    lblbytes_->clear();
    ProgressBar1_->setValue(0);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(download_.get(), &FileDownload::finished, this,
                          [this, connection, path, showMessage, done](bool ok) {
                              disconnect(*connection);
                              SetBusy(false);
                              if (!ok)
                                  lblbytes_->setText(QString::fromLatin1(cancelled_ ? UpdateTexts::TransferCancelled
                                                                                    : UpdateTexts::DownloadFailed));
                              if (!ok && !cancelled_)
                                  autoFailure_ = UpdateTexts::UpdateFileNotDownloaded(
                                      path.toStdString(), download_->Failure().toStdString());
                              // A whole transfer still counts only if its checksum matches;
                              // PackageVerified deletes a package that does not.
                              if (ok) ok = PackageVerified(path);
                              // RunAutoUpdate reads this to decide whether to install.
                              packageReady_ = ok;
                              if (ok && showMessage)
                                  Utilities::MsgBoxLog(shell_, UpdateTexts::DownloadCompleted(path.toStdString()),
                                                       MsgBox::OKOnly);
                              done(ok);
                          });
    // Package address is the update base plus the setup file name from the version file, capped at
    // MaxPackageBytes.
    if (!download_->Start(FromStd(app_.Update.UpdateBaseURL + setupFileName_), path, UpdateCheck::MaxPackageBytes)) {
        disconnect(*connection);
        done(false);
        return;
    }
    SetBusy(true);
}

bool frmUpdate::PackageVerified(const QString& path) {
    // FileSha256 is empty for an unreadable file, which CheckChecksum then judges along with the
    // expected checksum.
    const auto verdict = UpdateCheck::CheckChecksum(checksum_, FileSha256(path).toStdString());
    if (verdict == UpdateCheck::ChecksumVerdict::Matches) return true;
    // Any verdict but Matches deletes the file and turns Install off until a new download.
    QFile::remove(path);
    installAllowed_ = false;
    cmdInstall_->setEnabled(false);
    Utilities::MsgBoxLog(shell_, UpdateTexts::ChecksumRefused(path.toStdString()), MsgBox::OKOnly + MsgBox::Critical);
    return false;
}

void frmUpdate::cmdInstall_Click() {
    if (Busy()) return;
    const QString path = InstallerPath();
    if (!QFileInfo(path).isFile()) {
        Utilities::MsgBoxLog(shell_, UpdateTexts::UpdateFileNotFound(path.toStdString()), MsgBox::OKOnly);
        return;
    }
    // Checked again: the file may have changed since it was downloaded.
    if (!PackageVerified(path)) return;
    if (autoUpdate_) Utilities::MsgBoxLog(shell_, UpdateTexts::ClosingToInstall(), MsgBox::OKOnly);
    // A shutDown that returns false stops the install; when none is given, the package is opened
    // directly.
    if (handOver_.shutDown && !handOver_.shutDown()) return;
    if (handOver_.openPackage) handOver_.openPackage(path);
}

void frmUpdate::RunAutoUpdate() {
    autoUpdate_ = true;
    // Cleared so a result from an earlier run cannot trigger an install or a message.
    packageReady_ = false;
    autoFailure_.clear();
    cmdCheck_Click([this] {
        // Installed only when the package arrived whole and verified; a transfer that failed
        // says why (a refused checksum, a version that is no newer or no version at all have
        // said so in their own boxes).
        if (packageReady_) {
            cmdInstall_Click();
        } else if (!cancelled_ && !autoFailure_.empty()) {
            Utilities::MsgBoxLog(shell_, autoFailure_, MsgBox::OKOnly + MsgBox::Exclamation);
        }
        // Cleared only after any install handover, which reads it for the closing message.
        autoUpdate_ = false;
    });
}

void frmUpdate::done(int result) {
    // Done and closeEvent can both be reached while closing; Form_Unload's flag keeps the save to
    // one.
    cmdCancel_Click();  // closing ends a running transfer
    Form_Unload();
    QDialog::done(result);
}

void frmUpdate::closeEvent(QCloseEvent* event) {
    cmdCancel_Click();
    Form_Unload();
    QDialog::closeEvent(event);
}

void frmUpdate::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    // The check only turns the reminder off; leaving it unchecked does not change the setting, and
    // settings are saved either way.
    if (chkShow_->isChecked()) app_.Set.RemindAnnualUpdates = 0;
    DELK::SaveSettings(SettingsSectionGeneral, app_.IniFile, app_.Set, app_.Graph, app_.HistoryText);
}
