#pragma once
// The update tests' setting: a program started in a private folder whose update location is
// a local server of the test's own, and the packages that server offers.
#include <QCryptographicHash>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTest>

#include "desktop/UpdateCheck.h"
#include "LocalHttpServer.h"
#include "MainWindowTestSupport.h"
#include "updates/frmUpdate.h"

class UpdateTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(server.Listening());
        // Straight to the local server, whatever proxy the environment names.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        UpdateCheck::UpdateLocation location;
        location.UpdateBaseURL = server.BaseUrl();
        location.WebPageURL = "http://127.0.0.1/brindlecap/";
        location.TimeoutMs = 2000;
        options.update = location;
        options.show = false;  // no first paint, so no start-up check unless a test wants one
        package = QByteArray("!<arch>\n") + QByteArray(100000, 'p');
    }

    static std::string Sha256(const QByteArray& bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
    }
    // A version file naming Version, with the checksum of the package the server offers.
    QByteArray VersionFile(const std::string& version) const {
        return QByteArray::fromStdString(version + "," + Sha256(package) + "\r\n");
    }
    void OfferVersion(const std::string& version,
                      LocalHttpServer::Delivery packageDelivery = LocalHttpServer::Delivery::Whole) {
        server.Serve(QString::fromLatin1(UpdateCheck::VersionFileName), {200, VersionFile(version)});
        server.Serve(QStringLiteral("DELK%1.deb").arg(QString::fromStdString(version)), {200, package, packageDelivery});
    }
    std::string InstallerPath(const std::string& version) const { return app->Folders.DownloadFolder + "DELK" + version + ".deb"; }
    std::string VersionFilePath() const { return app->Folders.UserTempFolder + UpdateCheck::VersionFileName; }

    // The update dialog of the started program, shown modeless; opened packages are recorded.
    frmUpdate& OpenDialog() {
        window->SetPackageOpener([this](const QString& path) { opened << path; });
        dialog = std::make_unique<frmUpdate>(*app, window->Shell(), network, Handover(), window.get());
        dialog->show();
        return *dialog;
    }
    UpdateHandOver Handover() {
        UpdateHandOver h;
        h.shutDown = [this] { return window->close(); };
        h.openPackage = [this](const QString& path) { opened << path; };
        return h;
    }

    template <typename T>
    T* Find(const char* name) const {
        T* found = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    std::string Text(const char* label) const { return Find<QLabel>(label)->text().toStdString(); }
    bool Enabled(const char* button) const { return Find<QPushButton>(button)->isEnabled(); }
    bool WaitIdle() const { return QTest::qWaitFor([this] { return !dialog->Busy(); }, 10000); }

    void TearDown() override {
        dialog.reset();
        MainWindowTest::TearDown();
    }

    LocalHttpServer server;
    QNetworkAccessManager network;
    QByteArray package;
    std::unique_ptr<frmUpdate> dialog;
    QStringList opened;
};
