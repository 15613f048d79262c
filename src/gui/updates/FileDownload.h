#pragma once
// One download from an address to a file, in the background. The body is written to the file
// as it arrives, and no more than a megabyte of it waits in memory; a transfer that does not deliver the whole body with status 200 (a network
// error, a time-out, another status, a body shorter than announced, a failed write) is a
// failure, and the partial file is deleted. So is one that passes its size limit or the length
// the server announced, one the user cancels, and one whose address or a redirect leaves the
// rules of UpdateCheck::AddressAllowed and RedirectAllowed.
#include <QFile>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

#include "desktop/UpdateCheck.h"

class QNetworkAccessManager;

class FileDownload final : public QObject {
    Q_OBJECT
public:
    // TimeoutMs: the longest pause without data before the transfer counts as failed.
    FileDownload(QNetworkAccessManager& network, int timeoutMs, QObject* parent = nullptr);
    ~FileDownload() override;

    // Starts fetching Url into FileName (deleted first), writing at most MaxBytes. False, and
    // no finished signal, when a download is running already or Url or FileName is empty.
    bool Start(const QString& url, const QString& fileName, qint64 maxBytes);
    bool Running() const { return reply_ != nullptr; }
    // Ends a running transfer as a failure at once (the partial file is deleted, finished is
    // emitted before this returns).
    void Abort();
    // The same, as the user's choice: the failure says it was cancelled.
    void Cancel();
    // Why the last transfer failed; empty after a success.
    const QString& Failure() const { return failure_; }

signals:
    void progress(qint64 received);
    // Ok: the whole body is in the file.
    void finished(bool ok);

private:
    void OnReadyRead();
    void OnFinished();
    void OnRedirected(const QUrl& target);

    QNetworkAccessManager& network_;
    int timeoutMs_;
    QPointer<QNetworkReply> reply_;
    QString url_;  // as started: every redirect must stay where it points
    QFile file_;
    UpdateCheck::Transfer transfer_;
    QString failure_;
};

// The SHA-256 of the file's bytes in lower-case hexadecimal; empty when it cannot be read.
QString FileSha256(const QString& fileName);
