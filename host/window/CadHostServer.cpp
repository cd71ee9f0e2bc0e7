/*
 * Answers the editor on a local socket. listen first checks whether another host already answers
 * under the shared name. Each new connection is wired to read, which hands every whole JSON line
 * to answer. Hello and document get their replies at once, while a command line is acknowledged
 * and then run through the command handler on a later turn of the event loop. Sockets delete
 * themselves when they disconnect.
 */
#include "CadHostServer.h"

#include <QJsonArray>

#include "CadHostLink.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

CadHostServer::CadHostServer(Handlers handlers)
    : mHandlers(std::move(handlers)), mServer(std::make_unique<QLocalServer>())
{
    QObject::connect(mServer.get(), &QLocalServer::newConnection, [this] { accept(); });
}

CadHostServer::~CadHostServer() = default;

QString CadHostServer::name() const { return mServer->fullServerName(); }

bool CadHostServer::listen(QString& reason)
{
    const QString name = CadHostLink::serverName();
    QLocalSocket probe;
    probe.connectToServer(name);
    // A connection within 500 ms means another host is live, so this one gives up rather than take
    // the name from it.
    if (probe.waitForConnected(500)) {
        reason = QStringLiteral("another cadhost already serves ") + name;
        return false;
    }
    // A name left behind by a host that ended without closing it.
    QLocalServer::removeServer(name);
    // UserAccessOption restricts the socket to the user running the host.
    mServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!mServer->listen(name)) {
        reason = mServer->errorString();
        return false;
    }
    return true;
}

void CadHostServer::accept()
{
    // Several clients may be queued by one signal, so every pending connection is taken.
    while (QLocalSocket* socket = mServer->nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::readyRead, [this, socket] { read(socket); });
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void CadHostServer::read(QLocalSocket* socket)
{
    QJsonObject request;
    // One readyRead may bring several lines or part of one; each whole line is answered and the
    // rest waits for the next signal.
    while (CadHostLink::receive(*socket, request))
        answer(socket, request);
}

// A command is taken at once and run once the reply that says so has gone, so that the sender
// waits for the host to take it, not for the drawing to be done.
void CadHostServer::answer(QLocalSocket* socket, const QJsonObject& request)
{
    const QString kind = request.value(QStringLiteral("request")).toString();
    if (kind == QStringLiteral("hello")) {
        CadHostLink::send(*socket, {{QStringLiteral("host"), QStringLiteral("cadhost")},
                                    {QStringLiteral("version"), CadHostLink::interfaceVersion()}});
    } else if (kind == QStringLiteral("document")) {
        CadHostLink::send(*socket, mHandlers.document());
    } else if (kind == QStringLiteral("command")) {
        const QString line = request.value(QStringLiteral("line")).toString();
        const bool newDrawing = request.value(QStringLiteral("drawing")).toString() == QStringLiteral("new");
        const QJsonArray frame = request.value(QStringLiteral("beside")).toArray();
        // An array of any size but four gives an empty rectangle, which keepBeside ignores.
        const QRect beside = frame.size() == 4 ? QRect(frame[0].toInt(), frame[1].toInt(), frame[2].toInt(), frame[3].toInt())
                                               : QRect();
        CadHostLink::send(*socket, {{QStringLiteral("taken"), true}});
        // The socket may disconnect and be deleted before the deferred run ends; QPointer then
        // reads null and the result is dropped.
        QPointer<QLocalSocket> asker(socket);
        QTimer::singleShot(0, [this, asker, line, newDrawing, beside] {
            const QJsonObject result = mHandlers.command(line, newDrawing, beside);
            if (asker && asker->state() == QLocalSocket::ConnectedState)
                CadHostLink::send(*asker, result);
        });
    } else {
        CadHostLink::send(*socket, {{QStringLiteral("error"), QStringLiteral("unknown request \"") + kind + "\""}});
    }
}
