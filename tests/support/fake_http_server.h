#pragma once
// A tiny HTTP/1.1 server on the loopback address, standing in for web
// services in tests: it records every request line's target and answers
// through a handler the test sets -- normally, not at all, with a body
// larger than it claims, streaming a body of unannounced length, or
// trickling a body a byte at a time.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QUrl>
#include <functional>

class QTcpSocket;

class FakeHttpServer : public QObject {
    Q_OBJECT
public:
    struct Reply {
        enum Mode {
            Complete,    // Content-Length and the body; the connection stays usable
            Silent,      // no answer at all
            ClaimedSize, // Content-Length says claimedSize, the body is sent, then nothing
            UntilClose,  // no Content-Length; the body, then the connection closes
            Trickle      // Content-Length and the body, one byte every trickleMs
        };
        int status = 200;
        QByteArray reason = "OK";
        QByteArray contentType;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        Mode mode = Complete;
        qint64 claimedSize = 0;
        int trickleMs = 100;
    };
    using Handler = std::function<Reply(const QByteArray &target)>;

    FakeHttpServer();
    ~FakeHttpServer() override;

    // http://127.0.0.1:<port><path>
    QUrl url(const QString &path) const;
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Request targets ("/path?query") in the order they came.
    QList<QByteArray> requests;

    static Reply answer(const QByteArray &contentType, const QByteArray &body);
    static Reply error(int status, const QByteArray &reason);
    static Reply redirect(const QUrl &to);

    // An address on the loopback host where nothing listens.
    static QUrl refusingUrl(const QString &path);

private:
    void accept();
    void serve(QTcpSocket *socket);
    void trickle(QTcpSocket *socket, const QByteArray &body, int intervalMs);

    QTcpServer m_server;
    Handler m_handler;
};
