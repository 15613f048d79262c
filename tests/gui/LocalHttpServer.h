#pragma once
// A small HTTP server on 127.0.0.1, in the test's own process, for the update check: each path
// answers with a fixed status and body, delivered whole, slowly, stalled or cut off half-way.
// It listens on a free port and never contacts anything itself.
#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

class LocalHttpServer final : public QObject {
public:
    enum class Delivery {
        Whole,    // headers and body at once
        Slowly,   // the body in small pieces, one every SlowStepMs
        Stalled,  // headers and the first piece, then nothing (the connection stays open)
        CutOff,   // the full length announced, half the body sent, then the connection closed
        Endless,  // no length announced, the body sent again and again until the client hangs up
    };
    struct Route {
        int status = 200;
        QByteArray body;
        Delivery delivery = Delivery::Whole;
    };
    static constexpr int SlowStepMs = 20;
    static constexpr int SlowPieces = 10;

    LocalHttpServer() {
        listening_ = server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnRequest(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    bool Listening() const { return listening_; }
    // "http://127.0.0.1:<port>/updates/": the folder address of the update location.
    std::string BaseUrl() const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/updates/";
    }
    quint16 Port() const { return server_.serverPort(); }
    void Serve(const QString& fileName, Route route) {
        routes_[QStringLiteral("/updates/") + fileName] = route;
        redirects_.remove(QStringLiteral("/updates/") + fileName);
    }
    // Answers fileName with "302 Found" and this Location.
    void Redirect(const QString& fileName, const QByteArray& location) {
        Serve(fileName, {302, QByteArray()});
        redirects_[QStringLiteral("/updates/") + fileName] = location;
    }
    // Requests received, by path, in order.
    const QStringList& Requests() const { return requests_; }

private:
    void OnRequest(QTcpSocket* socket) {
        QByteArray& pending = buffers_[socket];
        pending += socket->readAll();
        const int end = pending.indexOf("\r\n\r\n");
        if (end < 0) return;
        const QList<QByteArray> words = pending.left(pending.indexOf("\r\n")).split(' ');
        buffers_.remove(socket);
        const QString path = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
        requests_ << path;
        const Route route = routes_.value(path, Route{404, QByteArray("<html><body>Not Found</body></html>")});
        const QByteArray reason = route.status == 200 ? "OK" : route.status == 404 ? "Not Found" : "Error";
        QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " " + reason + "\r\n" +
                          "Content-Type: application/octet-stream\r\n";
        if (route.delivery != Delivery::Endless) head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
        if (redirects_.contains(path)) head += "Location: " + redirects_[path] + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        switch (route.delivery) {
            case Delivery::Whole:
                socket->write(route.body);
                socket->disconnectFromHost();
                break;
            case Delivery::CutOff:
                socket->write(route.body.left(route.body.size() / 2));
                socket->flush();
                socket->disconnectFromHost();
                break;
            case Delivery::Stalled:
                socket->write(route.body.left(route.body.size() / SlowPieces));
                socket->flush();
                break;
            case Delivery::Slowly:
                SendSlowly(socket, route.body, 0);
                break;
            case Delivery::Endless:
                SendEndlessly(socket, route.body);
                break;
        }
    }

    void SendEndlessly(QTcpSocket* socket, QByteArray body) {
        QPointer<QTcpSocket> alive(socket);
        QTimer::singleShot(1, this, [this, alive, body] {
            if (!alive || alive->state() != QAbstractSocket::ConnectedState) return;
            if (alive->bytesToWrite() < 4 * body.size()) alive->write(body);
            SendEndlessly(alive, body);
        });
    }

    void SendSlowly(QTcpSocket* socket, QByteArray body, int piece) {
        QPointer<QTcpSocket> alive(socket);
        QTimer::singleShot(SlowStepMs, this, [this, alive, body, piece] {
            if (!alive) return;
            const qsizetype size = (body.size() + SlowPieces - 1) / SlowPieces;
            alive->write(body.mid(piece * size, size));
            if (piece + 1 < SlowPieces) {
                SendSlowly(alive, body, piece + 1);
            } else {
                alive->disconnectFromHost();
            }
        });
    }

    QTcpServer server_;
    bool listening_ = false;
    QMap<QString, Route> routes_;
    QMap<QString, QByteArray> redirects_;
    QMap<QTcpSocket*, QByteArray> buffers_;
    QStringList requests_;
};
