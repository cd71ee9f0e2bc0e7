// The windowed host's local socket server: the editor binds to it, asks for the host's name
// and version and its current document, and sends command lines to the current document or to a
// new one (the protocol is in CadHostLink.h). One host serves at a time: a second one finds the name
// taken and runs without a server.
#pragma once

#include <QJsonObject>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

class CadHostServer {
public:
    struct Handlers {
        // {"document":..., "entities":...}
        std::function<QJsonObject()> document;
        // Runs the command line, in a new drawing when asked, and tells how it went; `beside`
        // is the sender's window frame on the screen (empty when not given).
        std::function<QJsonObject(const QString& line, bool newDrawing, const QRect& beside)> command;
    };

    explicit CadHostServer(Handlers handlers);
    ~CadHostServer();

    // Listens under CadHostLink::serverName(); false with the reason when another host serves
    // there or the name cannot be taken.
    bool listen(QString& reason);
    QString name() const;

private:
    void accept();
    void read(QLocalSocket* socket);
    void answer(QLocalSocket* socket, const QJsonObject& request);

    Handlers mHandlers;
    std::unique_ptr<QLocalServer> mServer;
};
