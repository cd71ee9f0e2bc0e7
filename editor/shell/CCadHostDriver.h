// The editor's link to the CAD host. The host here is the program cadhost in its window, which
// serves the platform interface of the 2007 release of the CAD program; binding connects to its
// local socket (starting the program when none runs) and asks its version, and the draw command
// sends a command line to its current drawing. The protocol is in CadHostLink.h.
#pragma once

#include "CString.h"
#include "WinDef.h"

#include <QJsonObject>
#include <QRect>

#include <functional>
#include <memory>

class QLocalSocket;

class CCadHostDriver {
public:
    CCadHostDriver();
    ~CCadHostDriver();

    // Connects to the running host, or starts one and connects to it: $CORBEL_CADHOST when set
    // (and then only it, whether or not it is there), else cadhost beside the editor, in the build tree's host folder, or
    // on the PATH. Reads the host's version. FALSE when no host could be bound; a host started
    // that ends before it serves is given up as soon as it has ended.
    BOOL AttachRunning();
    void Detach();
    BOOL IsAttached() const;
    // The program started when no host ran (empty when none was found).
    const CString& GetProgram() const { return m_strProgram; }
    // What went wrong when the last binding started the program, for the user; empty when the
    // program started and served, or none was found: a program named that could not be started
    // at all, or one that ended before it served.
    CString GetStartFailure() const;

    // The version the host reported at binding; empty when not bound.
    const CString& GetVersion() const { return m_strVersion; }
    // Sends the command line to the host's current drawing, or to a drawing of its own, and
    // returns once the host has taken it; FALSE when the host is gone or did not take it.
    // `beside`, the sender's window frame on the screen, is where the host's window keeps clear of.
    BOOL SendCommand(const CString& commandLine, bool inNewDrawing = false, const QRect& beside = {});
    // Waits up to `msecs` for the outcome of the last command line sent: "finished", "ran",
    // "drawn", "document", "entities", the "boxes" the host showed and what the command
    // "printed". Empty when none came.
    QJsonObject WaitForResult(int msecs);
    // From now on each outcome goes to the handler as it comes, while the editor's messages
    // run; a host that goes while a command runs gives an outcome without "ran". An empty
    // handler hands outcomes to WaitForResult again.
    void SetResultHandler(std::function<void(const QJsonObject&)> handler);
    // The host's current document: "document" and "entities". Empty when not bound.
    QJsonObject QueryDocument();

private:
    BOOL Connect();
    BOOL StartHost();
    // The next reply (outcome FALSE) or command outcome (TRUE), waiting up to `msecs`; an
    // outcome that arrives while a reply is awaited is kept for WaitForResult or the handler.
    QJsonObject Receive(int msecs, bool outcome);
    // The outcomes that came while no reply was awaited, to the handler.
    void Deliver();
    void HostGone();

    std::unique_ptr<QLocalSocket> m_socket;
    CString m_strProgram;
    CString m_strVersion;
    QJsonObject m_result;
    std::function<void(const QJsonObject&)> m_handler;
    bool m_bReceiving = false;
    bool m_bCommandRunning = false;
    BOOL m_bEndedAtStart = FALSE;
    BOOL m_bNotStarted = FALSE;
};
