#include "updates/FileDownload.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

constexpr qint64 ReadBufferBytes = 1024 * 1024;

}  // namespace

FileDownload::FileDownload(QNetworkAccessManager& network, int timeoutMs, QObject* parent)
    : QObject(parent), network_(network), timeoutMs_(timeoutMs) {}

FileDownload::~FileDownload() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
        file_.close();
        file_.remove();
    }
}

bool FileDownload::Start(const QString& url, const QString& fileName, qint64 maxBytes) {
    if (reply_ || url.isEmpty() || fileName.isEmpty()) return false;
    failure_.clear();
    transfer_ = {};
    transfer_.limit = maxBytes;
    // Failures before the transfer starts are reported like every other: after Start
    // returns, through the signal.
    const auto failLater = [this](QString why) {
        QMetaObject::invokeMethod(this, [this, why] { failure_ = why; emit finished(false); }, Qt::QueuedConnection);
        return true;
    };
    if (!UpdateCheck::AddressAllowed(url.toStdString())) {
        transfer_.addressRefused = true;
        return failLater(QString::fromStdString(UpdateCheck::TransferFailure(transfer_)));
    }
    file_.setFileName(fileName);
    file_.remove();  // a failed deletion shows when the file is opened
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        transfer_.writeFailed = true;
        return failLater(file_.errorString());
    }
    url_ = url;
    QNetworkRequest request{QUrl(url)};
    // Always from the server, never from a cache.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Each redirect is looked at before it is followed (OnRedirected).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QCoreApplication::applicationName());
    request.setTransferTimeout(timeoutMs_);
    reply_ = network_.get(request);
    // The network layer holds at most this much of the body until it is written: a server
    // faster than the disk waits, rather than the body piling up in memory.
    reply_->setReadBufferSize(ReadBufferBytes);
    connect(reply_, &QNetworkReply::readyRead, this, &FileDownload::OnReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &FileDownload::OnFinished);
    connect(reply_, &QNetworkReply::redirected, this, &FileDownload::OnRedirected);
    return true;
}

void FileDownload::Abort() {
    if (reply_) reply_->abort();
}

void FileDownload::Cancel() {
    if (!reply_) return;
    transfer_.cancelled = true;
    reply_->abort();
}

void FileDownload::OnRedirected(const QUrl& target) {
    if (UpdateCheck::RedirectAllowed(url_.toStdString(), target.toString().toStdString())) {
        emit reply_->redirectAllowed();
        return;
    }
    transfer_.addressRefused = true;
    reply_->abort();
}

void FileDownload::OnReadyRead() {
    if (transfer_.writeFailed || transfer_.overLimit) return;
    // Never more than the limit, nor than the server said it would send: what would pass
    // either is not written, and the transfer ends.
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    const qint64 declared = length.isValid() ? length.toLongLong() : -1;
    if (UpdateCheck::OverLimit(transfer_, declared, transfer_.received + reply_->bytesAvailable())) {
        transfer_.overLimit = true;
        transfer_.declaredLength = declared;
        reply_->abort();
        return;
    }
    const QByteArray chunk = reply_->readAll();
    if (chunk.isEmpty()) return;
    if (file_.write(chunk) != chunk.size()) {
        transfer_.writeFailed = true;
        reply_->abort();
        return;
    }
    transfer_.received += chunk.size();
    emit progress(transfer_.received);
}

void FileDownload::OnFinished() {
    QNetworkReply* reply = reply_;
    OnReadyRead();
    reply_ = nullptr;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    transfer_.httpStatus = status.isValid() ? status.toInt() : 0;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    transfer_.declaredLength = length.isValid() ? length.toLongLong() : -1;
    if (reply->error() != QNetworkReply::NoError && !transfer_.writeFailed && !transfer_.overLimit) {
        transfer_.networkError = true;
        transfer_.timedOut = reply->error() == QNetworkReply::OperationCanceledError ||
                             reply->error() == QNetworkReply::TimeoutError;
        transfer_.errorText = reply->errorString().toStdString();
    }
    if (!file_.flush()) transfer_.writeFailed = true;
    file_.close();
    if (file_.error() != QFileDevice::NoError) transfer_.writeFailed = true;
    reply->deleteLater();
    failure_ = QString::fromStdString(UpdateCheck::TransferFailure(transfer_));
    if (!failure_.isEmpty()) file_.remove();
    emit finished(failure_.isEmpty());
}

QString FileSha256(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return {};
    return QString::fromLatin1(hash.result().toHex());
}
