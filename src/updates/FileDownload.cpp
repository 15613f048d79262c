/*
 * Downloads one URL into a file and reports the outcome once through finished, with progress after
 * each chunk written. Start opens the file and sends the request. OnReadyRead streams data to
 * disk, and OnFinished gathers the HTTP status, length and error flags into transfer_, which
 * UpdateCheck::TransferFailure turns into failure_ text. A failed transfer deletes the partial
 * file. One transfer at a time is allowed, guarded by reply_.
 */
#include "FileDownload.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

FileDownload::FileDownload(QNetworkAccessManager& network, int timeoutMs, QObject* parent)
    : QObject(parent), network_(network), timeoutMs_(timeoutMs) {}

FileDownload::~FileDownload() {
    if (reply_) {
        // Disconnecting first keeps the finished signal from abort from reaching this object while
        // it is being destroyed. The partial file is deleted.
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
        file_.close();
        file_.remove();
    }
}

bool FileDownload::Start(const QString& url, const QString& fileName) {
    // Returns false for a second Start while one runs, and for empty arguments.
    if (reply_ || url.isEmpty() || fileName.isEmpty()) return false;
    failure_.clear();
    transfer_ = {};
    file_.setFileName(fileName);
    file_.remove();  // a failed deletion shows when the file is opened
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // An open failure still returns true. The caller then gets finished(false) from the event
        // loop, as it would for a network failure.
        transfer_.writeFailed = true;
        // Reported like every other failure: after Start returns, through the signal.
        QMetaObject::invokeMethod(this, [this] { failure_ = file_.errorString(); emit finished(false); },
                                  Qt::QueuedConnection);
        return true;
    }
    QNetworkRequest request{QUrl(url)};
    // Always from the server, never from a cache.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QCoreApplication::applicationName());
    request.setTransferTimeout(timeoutMs_);
    reply_ = network_.get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &FileDownload::OnReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &FileDownload::OnFinished);
    return true;
}

void FileDownload::Abort() {
    if (reply_) reply_->abort();
}

void FileDownload::OnReadyRead() {
    const QByteArray chunk = reply_->readAll();
    // After a write failure, chunks are still read and then dropped.
    if (chunk.isEmpty() || transfer_.writeFailed) return;
    if (file_.write(chunk) != chunk.size()) {
        transfer_.writeFailed = true;
        // Aborting leads to OnFinished, where writeFailed keeps a network error from being
        // recorded in its place.
        reply_->abort();
        return;
    }
    transfer_.received += chunk.size();
    emit progress(transfer_.received);
}

void FileDownload::OnFinished() {
    QNetworkReply* reply = reply_;
    // Takes the last bytes while reply_ still points at the reply. The local copy serves the rest
    // of the method.
    OnReadyRead();
    reply_ = nullptr;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    transfer_.httpStatus = status.isValid() ? status.toInt() : 0;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // -1 marks a reply without a Content-Length.
    transfer_.declaredLength = length.isValid() ? length.toLongLong() : -1;
    if (reply->error() != QNetworkReply::NoError && !transfer_.writeFailed) {
        transfer_.networkError = true;
        // A cancelled reply, which is what Abort and the transfer timeout produce, counts as timed
        // out, as does a timeout error.
        transfer_.timedOut = reply->error() == QNetworkReply::OperationCanceledError ||
                             reply->error() == QNetworkReply::TimeoutError;
        transfer_.errorText = reply->errorString().toStdString();
    }
    // Flush and close failures also count as write failures.
    if (!file_.flush()) transfer_.writeFailed = true;
    file_.close();
    if (file_.error() != QFileDevice::NoError) transfer_.writeFailed = true;
    reply->deleteLater();
    failure_ = QString::fromStdString(UpdateCheck::TransferFailure(transfer_));
    // An empty failure text means success. Any other text deletes the file.
    if (!failure_.isEmpty()) file_.remove();
    emit finished(failure_.isEmpty());
}

QString FileSha256(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Returns an empty string on an open or read failure, otherwise 64 lowercase hex characters.
    if (!hash.addData(&file)) return {};
    return QString::fromLatin1(hash.result().toHex());
}
