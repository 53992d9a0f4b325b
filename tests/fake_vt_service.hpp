#pragma once
// A local HTTPS server on 127.0.0.1 that plays the scan service for the trust
// lookup tests. It runs in its own thread with its own event loop, so the
// lookup under test can block in its local loop on any thread. It answers
// every request with the answer set last, counts the requests and keeps what
// each one sent. A dripping answer never ends: it stops only when the client
// goes away.

#include <QByteArray>
#include <QFile>
#include <QMetaObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kelvara::testing {

struct FakeAnswer {
    enum class Kind {
        Http,    // a status line, headers and the body
        Silent,  // accepts the request and never answers
        Raw,     // writes `body` as it stands and closes
        Stall,   // writes `body` as it stands and then falls silent
        Drip,    // writes `body`, then `drip` every `interval_ms` (0: as fast as it drains)
    };
    Kind kind = Kind::Http;
    int status = 200;
    QByteArray body;           // "{KEY}" stands for the x-apikey header the request sent
    QByteArray extra_headers;  // "Name: value\r\n" lines
    QByteArray drip = {};
    int interval_ms = 0;
};

struct SeenRequest {
    std::string method;
    std::string target;
    std::map<std::string, std::string> headers;  // names in lower case
};

class FakeVtService {
  public:
    enum class Certificate { Trusted, WrongHost, SelfSigned };

    explicit FakeVtService(QString cert_dir) : cert_dir_(std::move(cert_dir)) {
        context_ = std::make_unique<QObject>();
        context_->moveToThread(&thread_);
        thread_.start();
        run([this] {
            server_ = new QSslServer;
            server_->setSslConfiguration(configuration(Certificate::Trusted));
            QObject::connect(server_, &QSslServer::pendingConnectionAvailable, server_,
                             [this] { accept_pending(); });
            server_->listen(QHostAddress::LocalHost, 0);
            port_ = server_->serverPort();
            // Accepts connections and never says a word, not even TLS.
            mute_ = new QTcpServer(server_);
            QObject::connect(mute_, &QTcpServer::newConnection, mute_, [this] {
                while (QTcpSocket* s = mute_->nextPendingConnection()) {
                    QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                }
            });
            mute_->listen(QHostAddress::LocalHost, 0);
            mute_port_ = mute_->serverPort();
            // A port that was free a moment ago: nothing listens there now.
            QTcpServer closed;
            closed.listen(QHostAddress::LocalHost, 0);
            refused_port_ = closed.serverPort();
        });
    }

    ~FakeVtService() {
        run([this] { delete server_; });  // its sockets are its children
        thread_.quit();
        thread_.wait();
    }

    FakeVtService(const FakeVtService&) = delete;
    FakeVtService& operator=(const FakeVtService&) = delete;

    [[nodiscard]] bool listening() const { return port_ != 0 && mute_port_ != 0; }
    [[nodiscard]] std::string url() const { return "https://127.0.0.1:" + std::to_string(port_); }
    // A server that accepts the connection and then stays silent.
    [[nodiscard]] std::string mute_url() const {
        return "https://127.0.0.1:" + std::to_string(mute_port_);
    }
    // An address where the connection is refused.
    [[nodiscard]] std::string refused_url() const {
        return "https://127.0.0.1:" + std::to_string(refused_port_);
    }

    void answer(FakeAnswer a) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(a);
    }

    void use_certificate(Certificate c) {
        run([this, c] { server_->setSslConfiguration(configuration(c)); });
    }

    [[nodiscard]] int request_count() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(requests_.size());
    }

    [[nodiscard]] std::vector<SeenRequest> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    void forget_requests() {
        std::lock_guard lock(mutex_);
        requests_.clear();
    }

    [[nodiscard]] static QByteArray read_file(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

  private:
    template <class F>
    void run(F&& f) {
        QMetaObject::invokeMethod(context_.get(), std::forward<F>(f), Qt::BlockingQueuedConnection);
    }

    QSslConfiguration configuration(Certificate c) const {
        const char* name = c == Certificate::Trusted     ? "server"
                           : c == Certificate::WrongHost ? "wronghost"
                                                         : "rogue";
        const QString base = cert_dir_ + QLatin1Char('/') + QLatin1String(name);
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(
            QSslCertificate(read_file(base + QStringLiteral(".pem")), QSsl::Pem));
        conf.setPrivateKey(QSslKey(read_file(base + QStringLiteral(".key")), QSsl::Rsa, QSsl::Pem));
        conf.setPeerVerifyMode(QSslSocket::VerifyNone);
        return conf;
    }

    void accept_pending() {
        while (server_->hasPendingConnections()) {
            auto* socket = static_cast<QSslSocket*>(server_->nextPendingConnection());
            if (socket == nullptr) return;
            auto buffer = std::make_shared<QByteArray>();
            auto done = std::make_shared<bool>(false);
            QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
            auto on_data = [this, socket, buffer, done] {
                buffer->append(socket->readAll());
                if (*done || !buffer->contains("\r\n\r\n")) return;
                *done = true;
                serve(socket, *buffer);
            };
            QObject::connect(socket, &QIODevice::readyRead, socket, on_data);
            if (socket->bytesAvailable() > 0) on_data();
        }
    }

    void serve(QSslSocket* socket, const QByteArray& head) {
        SeenRequest seen;
        const QList<QByteArray> lines = head.left(head.indexOf("\r\n\r\n")).split('\n');
        const QList<QByteArray> request_line = lines.value(0).trimmed().split(' ');
        seen.method = request_line.value(0).toStdString();
        seen.target = request_line.value(1).toStdString();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon <= 0) continue;
            seen.headers[lines[i].left(colon).trimmed().toLower().toStdString()] =
                lines[i].mid(colon + 1).trimmed().toStdString();
        }
        FakeAnswer a;
        {
            std::lock_guard lock(mutex_);
            a = answer_;
            a.body.replace("{KEY}", QByteArray::fromStdString(seen.headers["x-apikey"]));
            requests_.push_back(std::move(seen));
        }
        switch (a.kind) {
            case FakeAnswer::Kind::Silent:
                return;
            case FakeAnswer::Kind::Stall:
                socket->write(a.body);
                return;
            case FakeAnswer::Kind::Drip: {
                socket->write(a.body);
                auto* timer = new QTimer(socket);  // goes with the connection
                timer->setInterval(a.interval_ms);
                QObject::connect(timer, &QTimer::timeout, socket, [socket, a] {
                    // Without a pause, keeps about 64 KiB queued.
                    do {
                        socket->write(a.drip);
                    } while (a.interval_ms == 0 && socket->bytesToWrite() < 65536);
                });
                timer->start();
                return;
            }
            case FakeAnswer::Kind::Raw:
                socket->write(a.body);
                break;
            case FakeAnswer::Kind::Http:
                socket->write("HTTP/1.1 " + QByteArray::number(a.status) + " Status\r\n" +
                              "Content-Type: application/json\r\n" +
                              "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n" +
                              a.extra_headers + "Connection: close\r\n\r\n" + a.body);
                break;
        }
        socket->disconnectFromHost();
    }

    QString cert_dir_;
    QThread thread_;
    std::unique_ptr<QObject> context_;
    QSslServer* server_ = nullptr;  // lives in thread_
    QTcpServer* mute_ = nullptr;    // a child of server_
    quint16 port_ = 0;
    quint16 mute_port_ = 0;
    quint16 refused_port_ = 0;

    mutable std::mutex mutex_;
    FakeAnswer answer_;
    std::vector<SeenRequest> requests_;
};

}  // namespace kelvara::testing
