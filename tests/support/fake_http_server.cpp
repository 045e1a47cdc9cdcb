#include "support/fake_http_server.h"

#include <QTcpSocket>
#include <QTimer>
#include <memory>

FakeHttpServer::FakeHttpServer()
{
    if (!m_server.listen(QHostAddress::LocalHost, 0)) qFatal("the fake server cannot listen");
    connect(&m_server, &QTcpServer::newConnection, this, &FakeHttpServer::accept);
    m_handler = [](const QByteArray &) { return error(404, "Not Found"); };
}

FakeHttpServer::~FakeHttpServer() = default;

QUrl FakeHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

FakeHttpServer::Reply FakeHttpServer::answer(const QByteArray &contentType, const QByteArray &body)
{
    Reply reply;
    reply.contentType = contentType;
    reply.body = body;
    return reply;
}

FakeHttpServer::Reply FakeHttpServer::error(int status, const QByteArray &reason)
{
    Reply reply;
    reply.status = status;
    reply.reason = reason;
    reply.contentType = "text/plain";
    reply.body = reason;
    return reply;
}

FakeHttpServer::Reply FakeHttpServer::redirect(const QUrl &to)
{
    Reply reply = error(302, "Found");
    reply.headers.append({"Location", to.toEncoded()});
    return reply;
}

QUrl FakeHttpServer::refusingUrl(const QString &path)
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) qFatal("no free port");
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path));
}

void FakeHttpServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
    }
}

void FakeHttpServer::serve(QTcpSocket *socket)
{
    // Requests of a kept-alive connection come one after another; each is a
    // request line and headers (a GET carries no body).
    QByteArray pending = socket->property("pending").toByteArray() + socket->readAll();
    int end;
    while ((end = pending.indexOf("\r\n\r\n")) >= 0) {
        const QByteArray head = pending.left(end);
        pending.remove(0, end + 4);
        const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
        const QByteArray target = requestLine.value(1);
        requests << target;
        const Reply reply = m_handler(target);
        if (reply.mode == Reply::Silent) continue;

        QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reply.reason + "\r\n";
        if (!reply.contentType.isEmpty()) out += "Content-Type: " + reply.contentType + "\r\n";
        for (const auto &header : reply.headers)
            out += header.first + ": " + header.second + "\r\n";
        if (reply.mode == Reply::UntilClose)
            out += "Connection: close\r\n";
        else
            out +=
                "Content-Length: " +
                QByteArray::number(reply.mode == Reply::ClaimedSize ? reply.claimedSize : reply.body.size()) +
                "\r\n";
        if (reply.mode == Reply::Trickle) {
            socket->write(out + "\r\n");
            trickle(socket, reply.body, reply.trickleMs);
            continue;
        }
        socket->write(out + "\r\n" + reply.body);
        if (reply.mode == Reply::UntilClose) socket->disconnectFromHost();
    }
    socket->setProperty("pending", pending);
}

void FakeHttpServer::trickle(QTcpSocket *socket, const QByteArray &body, int intervalMs)
{
    auto *timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
        if (*sent >= body.size()) {
            timer->stop();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    timer->start(intervalMs);
}
