#pragma once

#include <QByteArray>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// Serves one file over plain HTTP on 127.0.0.1 the way the stub backend cannot: with or
// without a Content-Length (then the end of the body is the end of the connection), and
// with the second half held back until release(), so a test sees a download midway.
class HeldDownloadServer : public QObject
{
    Q_OBJECT
public:
    QByteArray body;
    bool sendLength = true;
    bool holdSecondHalf = false;

    bool start() { return m_server.listen(QHostAddress::LocalHost, 0); }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    int requests() const { return m_requests; }

    // Sends the rest of the body and closes.
    void release()
    {
        if (!m_socket)
            return;
        m_socket->write(body.mid(body.size() / 2));
        m_socket->disconnectFromHost();
    }

signals:
    void firstHalfSent();

public:
    HeldDownloadServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                m_request += socket->readAll();
                if (!m_request.contains("\r\n\r\n"))
                    return;
                m_request.clear();
                ++m_requests;
                QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
                head += sendLength ? "Content-Length: " + QByteArray::number(body.size()) + "\r\n"
                                   : QByteArray("Connection: close\r\n");
                socket->write(head + "\r\n");
                if (!holdSecondHalf) {
                    // In pieces, so the client reads more than one chunk.
                    for (qsizetype at = 0; at < body.size(); at += 64 * 1024) {
                        socket->write(body.mid(at, 64 * 1024));
                        socket->flush();
                    }
                    socket->disconnectFromHost();
                    return;
                }
                m_socket = socket;
                socket->write(body.left(body.size() / 2));
                socket->flush();
                emit firstHalfSent();
            });
        });
    }

private:
    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_request;
    int m_requests = 0;
};
