#include "EditorWindowTestSupport.h"

#include "DesignRegistry.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A host a test started ends on its own once the editor lets go of it, and takes its socket
// with it: a file may go while the folder is being removed, which is then tried again.
void RemoveFolder(const fs::path& dir)
{
    std::error_code error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::remove_all(dir, error);
        if (!fs::exists(dir, error))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ADD_FAILURE() << "cannot remove " << dir;
}

} // namespace

// A wait on the messages alone returns at once when none are pending; the loop sleeps until
// one comes or the next tick.
bool RunMessagesUntil(const std::function<bool()>& done, int msecs)
{
    const QDeadlineTimer deadline(msecs);
    while (!done() && !deadline.hasExpired()) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

void EditorWindowTest::SetUp()
{
    const char* registry = std::getenv("CORBEL_REGISTRY");
    m_registry = registry ? registry : "";
    // A folder no other test had: a host an earlier test started may still be ending, and
    // takes its socket file with it when it goes, and a process number comes round again.
    std::string name = (fs::absolute(fs::temp_directory_path()) / "corbel-editor-window-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr) << name;
    m_dir = name;
    setenv("CORBEL_REGISTRY", (m_dir / "registry").c_str(), 1);
    // The host the editor binds to, started on binding, with its socket in the test's folder.
    setenv("CORBEL_CADHOST", CORBEL_FAKE_CADHOST, 1);
    setenv("XDG_RUNTIME_DIR", m_dir.c_str(), 1);
    m_boxes->SetLog(nullptr);
}

void EditorWindowTest::TearDown()
{
    unsetenv("CORBEL_CADHOST");
    unsetenv("CORBEL_FAKE_CADHOST_VERSION");
    unsetenv("CORBEL_FAKE_CADHOST_DRAW_MSECS");
    unsetenv("XDG_RUNTIME_DIR");
    if (m_registry.empty())
        unsetenv("CORBEL_REGISTRY");
    else
        setenv("CORBEL_REGISTRY", m_registry.c_str(), 1);
    RemoveFolder(m_dir);
}

CString EditorWindowTest::CurGltFile() const
{
    CString value(L"<unread>");
    ReadRegString(L"CurGltFile", value);
    return value;
}

fs::path EditorWindowTest::Sample() const { return fs::path(CORBEL_SOURCE_ROOT) / "examples" / "sample.glt"; }
