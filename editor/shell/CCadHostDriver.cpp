/*
 * Binds the editor to the CAD host over a local socket. AttachRunning either connects to a host
 * that already answers, or finds and starts the host program detached and polls until its socket
 * answers or the process ends; it then asks for the version. Requests go out through
 * CadHostLink::send. Receive reads until it gets the kind of message it wants: a reply has no
 * "finished" key, an outcome does. A command's outcome reaches the caller through WaitForResult
 * or, once a handler is set, through Deliver on readyRead. m_bReceiving keeps Deliver and HostGone
 * out while Receive is blocking.
 */
#include "CCadHostDriver.h"

#include "CadHostLink.h"
#include "QtText.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLocalSocket>
#include <QProcess>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <utility>

namespace {

// How long a started host may take to load the plug-in and open its socket.
const int kStartMsecs = 20000;
// Used both as the wait for a connection and as the wait for each request's reply.
const int kReplyMsecs = 5000;

// A directory, or a file without execute permission, fails.
bool IsProgram(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable();
}

// Without the environment variable, the first existing executable wins, in the order listed.
// findExecutable gives an empty string when nothing is on the PATH, and that place is skipped.
// Returns empty when no place holds the program.
QString FindProgram()
{
    // The program named is the one to start, even when it is not there to be started.
    const QString named = qEnvironmentVariable("CORBEL_CADHOST");
    if (!named.isEmpty())
        return QFileInfo(named).absoluteFilePath();
    const QString here = QCoreApplication::applicationDirPath();
    const QStringList places{here + QStringLiteral("/cadhost"), here + QStringLiteral("/../host/cadhost"),
                             QStringLiteral(CORBEL_BUILD_DIR "/host/cadhost"), QStandardPaths::findExecutable("cadhost")};
    for (const QString& place : places)
        if (!place.isEmpty() && IsProgram(place))
            return QFileInfo(place).absoluteFilePath();
    return {};
}

// A process that has ended, or ended and waits to be reaped, has no "stat" with a live state.
bool HasEnded(qint64 pid)
{
    // A stat file that cannot be opened (the process is reaped, or there is no /proc) counts as
    // ended.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The state letter follows the ") " after the command name, and the name may itself hold ')',
    // hence the last one. For "1234 (a)b) S …" the letter at close+2 is 'S', so the process is
    // live; a line too short to hold the letter gives 'X'.
    const qsizetype close = line.lastIndexOf(')');
    const char state = close >= 0 && close + 2 < line.size() ? line.at(close + 2) : 'X';
    return state == 'Z' || state == 'X';
}

} // namespace

CCadHostDriver::CCadHostDriver() = default;

CCadHostDriver::~CCadHostDriver() { Detach(); }

BOOL CCadHostDriver::AttachRunning()
{
    // Drops the previous binding's signal connections, flags and stashed outcome first.
    Detach();
    // A host is started only when none answers.
    if (!Connect() && !StartHost())
        return FALSE;
    CadHostLink::send(*m_socket, {{QStringLiteral("request"), QStringLiteral("hello")}});
    // No reply within kReplyMsecs, or a reply without "version", leaves the version empty, and the
    // socket is then let go as unbound.
    m_strVersion = FromQString(Receive(kReplyMsecs, false).value(QStringLiteral("version")).toString());
    if (m_strVersion.IsEmpty())
        Detach();
    return IsAttached();
}

// A socket let go on purpose is not a host that went.
void CCadHostDriver::Detach()
{
    if (m_socket)
        QObject::disconnect(m_socket.get(), nullptr, nullptr, nullptr);
    m_socket.reset();
    m_bCommandRunning = false;
    m_strVersion.Empty();
    m_result = {};
}

BOOL CCadHostDriver::IsAttached() const
{
    // A socket whose peer has closed counts as unbound, and that ends Receive's loop.
    return m_socket && m_socket->state() == QLocalSocket::ConnectedState ? TRUE : FALSE;
}

BOOL CCadHostDriver::Connect()
{
    // Each attempt uses a fresh socket, reset on failure so m_socket is null. The signals are
    // wired only after success, so StartHost's failed attempts leave no connections behind.
    m_socket = std::make_unique<QLocalSocket>();
    m_socket->connectToServer(CadHostLink::serverName());
    if (!m_socket->waitForConnected(kReplyMsecs)) {
        m_socket.reset();
        return FALSE;
    }
    QObject::connect(m_socket.get(), &QLocalSocket::readyRead, [this] { Deliver(); });
    QObject::connect(m_socket.get(), &QLocalSocket::disconnected, [this] { HostGone(); });
    return TRUE;
}

// The host runs on its own after the editor ends; the editor waits until its socket answers,
// or until the host has ended.
BOOL CCadHostDriver::StartHost()
{
    // Cleared so that GetStartFailure speaks of this start only; no program found sets neither
    // flag.
    m_bEndedAtStart = FALSE;
    m_bNotStarted = FALSE;
    m_strProgram = FromQString(FindProgram());
    if (m_strProgram.IsEmpty())
        return FALSE;
    qint64 pid = 0;
    // Checked again because a program named by the environment variable is returned even when it
    // is not there.
    if (!IsProgram(ToQString(m_strProgram)) || !QProcess::startDetached(ToQString(m_strProgram), {}, QString(), &pid)) {
        m_bNotStarted = TRUE;
        return FALSE;
    }
    // Polls every 100 ms. Each Connect may wait up to kReplyMsecs itself, so a try begun just
    // before the deadline can run past it.
    const QDeadlineTimer deadline(kStartMsecs);
    while (!deadline.hasExpired()) {
        if (Connect())
            return TRUE;
        if (HasEnded(pid)) {
            m_bEndedAtStart = TRUE;
            return FALSE;
        }
        QThread::msleep(100);
    }
    // A timeout sets neither flag, and nothing here ends the started process.
    return FALSE;
}

CString CCadHostDriver::GetStartFailure() const
{
    if (m_bNotStarted)
        return L"绘图主程序无法启动";
    if (m_bEndedAtStart)
        return L"绘图主程序启动后随即退出";
    return {};
}

QJsonObject CCadHostDriver::Receive(int msecs, bool outcome)
{
    // Held for this scope and restored on return, so readyRead emitted inside waitForReadyRead
    // reaches Deliver while it is set, and Deliver then consumes nothing.
    const QScopedValueRollback<bool> receiving(m_bReceiving, true);
    const QDeadlineTimer deadline(msecs);
    QJsonObject message;
    while (IsAttached()) {
        // Drains every complete message already buffered before waiting. An outcome met while a
        // reply is awaited is kept in m_result, the latest one winning; a reply met while an
        // outcome is awaited is dropped.
        while (CadHostLink::receive(*m_socket, message)) {
            const bool isOutcome = message.contains(QStringLiteral("finished"));
            if (isOutcome == outcome)
                return message;
            if (isOutcome)
                m_result = message;
        }
        // One deadline covers every wait: with 5000 ms and 3000 ms already spent, the next wait
        // gets about 2000 ms.
        if (deadline.hasExpired() || !m_socket->waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            break;
    }
    return {};
}

BOOL CCadHostDriver::SendCommand(const CString& commandLine, bool inNewDrawing, const QRect& beside)
{
    if (!IsAttached())
        return FALSE;
    // Keeps an outcome of an earlier command from being taken for this one.
    m_result = {};
    QJsonObject request{{QStringLiteral("request"), QStringLiteral("command")},
                        {QStringLiteral("line"), ToQString(commandLine)}};
    if (inNewDrawing)
        request.insert(QStringLiteral("drawing"), QStringLiteral("new"));
    // The default empty rectangle leaves "beside" out; otherwise it goes as [x, y, width, height].
    if (!beside.isEmpty())
        request.insert(QStringLiteral("beside"), QJsonArray{beside.x(), beside.y(), beside.width(), beside.height()});
    CadHostLink::send(*m_socket, request);
    // No reply, or a reply without "taken", leaves the command not running.
    m_bCommandRunning = Receive(kReplyMsecs, false).value(QStringLiteral("taken")).toBool();
    // An outcome read with the reply, or behind it, waits for the editor's messages.
    if (m_bCommandRunning && m_handler && m_socket)
        QTimer::singleShot(0, m_socket.get(), [this] { Deliver(); });
    return m_bCommandRunning ? TRUE : FALSE;
}

QJsonObject CCadHostDriver::WaitForResult(int msecs)
{
    // The outcome is collected here, so HostGone makes up none for this command. A stashed outcome
    // is handed out once and cleared; otherwise it is read from the socket.
    m_bCommandRunning = false;
    return m_result.isEmpty() ? Receive(msecs, true) : std::exchange(m_result, {});
}

void CCadHostDriver::SetResultHandler(std::function<void(const QJsonObject&)> handler)
{
    m_handler = std::move(handler);
}

void CCadHostDriver::Deliver()
{
    // Without a handler, outcomes stay in m_result or the socket buffer for WaitForResult.
    if (m_bReceiving || !m_handler)
        return;
    // The stashed outcome goes first, then whatever the socket holds; messages without "finished"
    // are dropped.
    QJsonObject message = std::exchange(m_result, {});
    while (!message.isEmpty() || (m_socket && CadHostLink::receive(*m_socket, message))) {
        if (message.contains(QStringLiteral("finished"))) {
            m_bCommandRunning = false;
            m_handler(message);
        }
        message = {};
        // The handler may clear itself or Detach. Once it is cleared, the remaining messages stay
        // in the socket, and a null socket ends the loop.
        if (!m_handler)
            return;
    }
}

// What the host said before it went is heard first.
void CCadHostDriver::HostGone()
{
    // A host that closes while Receive waits ends that loop instead.
    if (m_bReceiving)
        return;
    Deliver();
    // The made-up outcome carries "finished" and "gone" and no "ran", and only a command still
    // outstanding gets it.
    if (m_bCommandRunning && m_handler) {
        m_bCommandRunning = false;
        m_handler({{QStringLiteral("finished"), true}, {QStringLiteral("gone"), true}});
    }
}

QJsonObject CCadHostDriver::QueryDocument()
{
    if (!IsAttached())
        return {};
    CadHostLink::send(*m_socket, {{QStringLiteral("request"), QStringLiteral("document")}});
    // Empty when no reply comes within kReplyMsecs.
    return Receive(kReplyMsecs, false);
}
