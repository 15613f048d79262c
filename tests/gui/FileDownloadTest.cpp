// A download holds little of the body in memory, however fast the server sends it.
#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTest>

#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "TestFiles.h"
#include "updates/FileDownload.h"

namespace {

// ru_maxrss is the process's peak resident size, in kilobytes on Linux. A peak never drops, so
// comparing it before and after bounds how much the download added.
long PeakKilobytes() {
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A server in a process of its own that answers one request with a body of no given length,
// sent as fast as the connection takes it, until the client hangs up.
class FloodingServer {
public:
    // Binding loopback to port 0 lets the system pick a free port, which getsockname then reads
    // back. On any failure the constructor returns early and Port gives 0.
    FloodingServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener_, 1) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        port_ = ntohs(address.sin_port);
        // The child serves its one connection and leaves with _exit, so none of the test process's
        // cleanup runs in it.
        child_ = ::fork();
        if (child_ == 0) {
            const int client = ::accept(listener_, nullptr, nullptr);
            char request[4096];
            (void)::recv(client, request, sizeof request, 0);
            // The head gives no Content-Length and closes the connection, so the client cannot
            // tell where the body ends.
            const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
            (void)::send(client, head.data(), head.size(), MSG_NOSIGNAL);
            const std::string block(1 << 20, 'x');
            // With MSG_NOSIGNAL, the client hanging up makes send fail instead of raising SIGPIPE,
            // and that ends the loop.
            while (::send(client, block.data(), block.size(), MSG_NOSIGNAL) > 0) {
            }
            ::_exit(0);
        }
        ::close(listener_);
        // The child keeps its own copy of the listener. The parent marks its copy closed so the
        // destructor does not close it again.
        listener_ = -1;
    }
    // SIGKILL then waitpid stops and reaps the child, which would otherwise keep sending until the
    // client closed.
    ~FloodingServer() {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
        if (listener_ >= 0) ::close(listener_);
    }
    // A port of zero also covers a failed fork, where child_ stays negative.
    int Port() const { return child_ > 0 ? port_ : 0; }

private:
    int listener_ = -1;
    int port_ = 0;
    pid_t child_ = -1;
};

}  // namespace

TEST(FileDownload, EndlessBodyIsWrittenAsItArrivesWithBoundedMemory) {
    // With no proxy, the request reaches the loopback server directly.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    TestFiles::ScratchFolder folder("download");
    FloodingServer server;
    ASSERT_NE(server.Port(), 0);
    QNetworkAccessManager network;
    FileDownload download(network, 10000);
    QSignalSpy finished(&download, &FileDownload::finished);
    constexpr qint64 limit = 192 * 1024 * 1024;
    const long before = PeakKilobytes();
    ASSERT_TRUE(download.Start(QStringLiteral("http://127.0.0.1:%1/updates/DELK1.deb").arg(server.Port()),
                               QString::fromStdString(folder.File("DELK1.deb")), limit));
    ASSERT_TRUE(finished.wait(60000));
    // The body never ends, so the download can only finish in failure: finished carries false, a
    // failure text is set and no file is left behind.
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_FALSE(download.Failure().isEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder.File("DELK1.deb")));
    // A rise of at most 48 MiB, a quarter of the 192 MiB passed to Start, shows that the body goes
    // to disk as it arrives instead of into memory.
    EXPECT_LT(PeakKilobytes() - before, 48 * 1024) << "kilobytes more at the peak";
}
