// The design's path travels to the plug-in through the registry value "CurGltFile", as the
// editor hands it over; the plug-in reads it when its command runs.
#include "CadHostSession.h"

#include "AcDbBlockTableRecord.h"
#include "AcDbDatabase.h"
#include "AcDbServices.h"
#include "CRegistryStore.h"
#include "CScriptedMessageBoxAnswerer.h"
#include "CadHostPlot.h"
#include "DrawingRenderer.h"
#include "HeadlessGui.h"
#include "HostApplication.h"
#include "HostPaths.h"
#include "MessageBoxService.h"
#include "Registry.h"
#include "XrefBinder.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The key under the current user that holds "CurGltFile"; setCurrentDesign creates it when
// missing.
const wchar_t* const kDesignKey = L"Software\\Veltra软件\\Veltra盖梁设计绘图系统";
const char* const kPluginName = "libcorbeldraw.so";
// The CAD utility library is an application of its own, loaded before the plug-in that uses it.
const char* const kKitName = "libcorbelkit.so";

// Reasons are narrow strings, so wide texts from the database and the message layers go through
// HostPaths::narrowPath before they are joined in.
std::string narrow(const std::wstring& text) { return HostPaths::narrowPath(text); }

// Draws take turns with the current design: two at once would each write "CurGltFile", and one
// plug-in could read the other's and draw the wrong design, reported as drawn. The turn is a lock
// on a file beside the registry's own, held from writing the value until the draw is done.
class DesignTurn {
public:
    // Creates the lock file's folder first, ignoring errors, then opens or creates the lock file
    // and waits in flock until it holds the exclusive lock. A wait interrupted by a signal (EINTR)
    // is retried. When the open fails, mFile stays -1 and no lock is taken.
    DesignTurn()
    {
        const fs::path store = CRegistryStore::DefaultPath();
        std::error_code ec;
        fs::create_directories(store.parent_path(), ec);
        mFile = ::open((store.string() + ".design-turn").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        while (mFile >= 0 && ::flock(mFile, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    // Closing the descriptor releases the flock. In draw, the turn therefore lasts until draw
    // returns, which includes the command and all output.
    ~DesignTurn()
    {
        if (mFile >= 0)
            ::close(mFile);
    }
    // Not copyable, so no two objects ever close the same descriptor.
    DesignTurn(const DesignTurn&) = delete;
    DesignTurn& operator=(const DesignTurn&) = delete;

private:
    // -1 when the lock file could not be opened.
    int mFile = -1;
};

// Writes path as the REG_SZ value "CurGltFile". The byte count includes the terminating null: a
// 10-character path is written as (10 + 1) * sizeof(wchar_t) bytes.
bool setCurrentDesign(const std::wstring& path)
{
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, kDesignKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key,
                       nullptr)
        != ERROR_SUCCESS)
        return false;
    const LONG rc = RegSetValueEx(key, L"CurGltFile", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                                  static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t)));
    // The key is closed whatever the write returned; only the write's result decides success.
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

} // namespace

// argc is held by reference and argv as given, because output hands both to HeadlessGui::start
// when pictures are wanted.
CadHostSession::CadHostSession(const CadHostOptions& options, int& argc, char** argv)
    : mOptions(options), mArgc(argc), mArgv(argv)
{
}

// The order is the search order of loadDrawingPlugin: beside the program, then lib/corbel under
// the program folder's parent, then the build tree's plugin folder. With no program folder, only
// the build-tree place is listed.
std::vector<std::string> CadHostSession::pluginCandidates()
{
    std::vector<std::string> places;
    const fs::path here = HostPaths::programFolder();
    if (!here.empty()) {
        places.push_back((here / kPluginName).string());
        // The installed place: lib/corbel beside the program's bin folder.
        places.push_back((here.parent_path() / "lib" / "corbel" / kPluginName).string());
    }
    places.push_back((fs::path(CORBEL_BUILD_DIR) / "plugin" / kPluginName).string());
    return places;
}

// Empty when skippedCount is 0. Otherwise the singular wording is used for a count of 1, and each
// skipped kind is listed as its name and count, joined by commas.
std::wstring CadHostSession::skippedNote(const DbDxfReadReport& report)
{
    const int count = report.skippedCount();
    if (count == 0)
        return {};
    std::wstring kinds;
    for (const auto& [name, n] : report.skipped)
        kinds += (kinds.empty() ? L"" : L", ") + name + L" " + std::to_wstring(n);
    return L"Skipped " + std::to_wstring(count)
        + (count == 1 ? L" entity or object" : L" entities and objects") + L" this program does not know ("
        + kinds + L").";
}

// Empty when no record was renumbered; the wording is singular for exactly 1.
std::wstring CadHostSession::renumberedNote(const DbDxfReadReport& report)
{
    if (report.renumbered == 0)
        return {};
    return std::to_wstring(report.renumbered)
        + (report.renumbered == 1 ? L" record had a handle an earlier record has; it was read under a new handle."
                                  : L" records had a handle an earlier record has; they were read under new handles.");
}

// Counts the ids in model space that are not erased. It returns 0 when model space cannot be
// opened for read, which draw reports as nothing drawn.
std::size_t CadHostSession::modelSpaceCount(AcDbDatabase* db)
{
    AcDbBlockTableRecord* ms = nullptr;
    if (acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return 0;
    std::size_t n = 0;
    for (const AcDbObjectId& id : ms->entityIds())
        n += id.isErased() ? 0 : 1;
    ms->close();
    return n;
}

// The first candidate that exists as a regular file is the plug-in. The utility library is loaded
// before it, taken from the plug-in's folder or else from the build tree. When neither library
// file exists, no library is loaded and the plug-in load is still attempted.
int CadHostSession::loadDrawingPlugin(std::string& reason)
{
    std::error_code ec;
    std::string plugin;
    for (const std::string& place : pluginCandidates()) {
        if (fs::is_regular_file(place, ec)) {
            plugin = place;
            break;
        }
    }
    if (plugin.empty()) {
        // The reason names every candidate place, joined with " or ", so a missing install shows
        // where the plug-in was looked for.
        std::string places;
        for (const std::string& place : pluginCandidates())
            places += (places.empty() ? "" : " or ") + place;
        reason = std::string("the drawing plug-in ") + kPluginName + " is not there yet (looked for " + places + ")";
        return kModule;
    }
    for (const fs::path& kit : {fs::path(plugin).parent_path() / kKitName, fs::path(CORBEL_BUILD_DIR) / "cadkit" / kKitName}) {
        if (!fs::is_regular_file(kit, ec))
            continue;
        if (!acrxLoadModule(HostPaths::widen(kit.string()).c_str(), false)) {
            reason = "the CAD library " + kit.string() + " did not load (see the command line)";
            return kModule;
        }
        // The first library file found is the only one tried; a load failure there stops with
        // kModule instead of falling back to the build tree's copy.
        break;
    }
    if (!acrxLoadModule(HostPaths::widen(plugin).c_str(), false)) {
        reason = "the drawing plug-in " + plugin + " did not load (see the command line)";
        return kModule;
    }
    return kOk;
}

// Appends the seconds since "since" under the name, so mStages keeps the stages in the order they
// finished.
void CadHostSession::stageDone(const char* name, std::chrono::steady_clock::time_point since)
{
    mStages.push_back({name, std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count()});
}

// An --answer entry that does not parse stops with kUsage before anything runs. Otherwise the
// scripted answerer replaces the message box answerer for the whole draw or general run.
int CadHostSession::run(std::string& reason)
{
    HostApplication& host = HostApplication::instance();
    CScriptedMessageBoxAnswerer answerer;
    answerer.SetLog(&host.transcript().stream());
    for (const std::string& entry : mOptions.answers) {
        if (!answerer.AddScript(HostPaths::widen(entry))) {
            reason = "--answer \"" + entry + "\" is not CAPTION=BUTTON with a known button";
            return kUsage;
        }
    }
    CMessageBoxAnswerer* previous = SetMessageBoxAnswerer(&answerer);
    const int status = mOptions.draw ? draw(reason) : general(reason);
    host.shutdown();
    // The previous answerer comes back only after shutdown, so message boxes raised while the host
    // shuts down still get the scripted answers.
    SetMessageBoxAnswerer(previous);
    return status;
}

// The steps run in order: check the design, take the turn, write "CurGltFile", load the plug-in,
// run BC_NOUI, check that something was drawn, then write the output. The first failure returns
// its status with a reason.
int CadHostSession::draw(std::string& reason)
{
    std::error_code ec;
    const fs::path design = fs::absolute(mOptions.design, ec).lexically_normal();
    if (!fs::is_regular_file(design, ec)) {
        reason = "design file not found: " + mOptions.design;
        return kMissingFile;
    }
    // The turn is taken before the value is written, because the plug-in reads the value only when
    // BC_NOUI runs; the value must not change until then.
    const DesignTurn turn;
    if (!setCurrentDesign(HostPaths::fromPath(design))) {
        reason = "cannot write the current design to the registry (CORBEL_REGISTRY)";
        return kOutput;
    }
    auto since = std::chrono::steady_clock::now();
    if (const int status = loadDrawingPlugin(reason); status != kOk)
        return status;
    stageDone("plug-in loading", since);
    since = std::chrono::steady_clock::now();
    HostApplication& host = HostApplication::instance();
    if (host.runCommand(L"BC_NOUI") != RTNORM) {
        reason = "the drawing command BC_NOUI did not run (see the command line)";
        return kCommand;
    }
    stageDone("design read and drawn", since);
    // A command that ran but left model space empty is reported as kNothingDrawn instead of going
    // on to write empty output.
    if (modelSpaceCount(host.database()) == 0) {
        reason = "the drawing command drew nothing for " + design.string() + " (see the command line)";
        return kNothingDrawn;
    }
    // Errors in creating the folder are ignored here; a folder that cannot be made shows up as a
    // failed save in output.
    const fs::path dir = fs::absolute(mOptions.outputDir, ec);
    fs::create_directories(dir, ec);
    // For a design named pier.glt the outputs are pier.dxf and pier.png, plus pier.svg and
    // pier.pdf when asked for. The PNG is always first, so output can paint it on its own thread.
    const std::string name = design.stem().string();
    std::vector<std::string> pictures{(dir / (name + ".png")).string()};
    if (mOptions.svg)
        pictures.push_back((dir / (name + ".svg")).string());
    return output((dir / (name + ".dxf")).string(), pictures, reason,
                  mOptions.pdf ? (dir / (name + ".pdf")).string() : std::string());
}

int CadHostSession::general(std::string& reason)
{
    HostApplication& host = HostApplication::instance();
    std::error_code ec;
    if (!mOptions.open.empty()) {
        if (!fs::is_regular_file(mOptions.open, ec)) {
            reason = "drawing not found: " + mOptions.open;
            return kMissingFile;
        }
        // The drawing is read into its own database and, once read, handed to a new document. Read
        // notes are reported only when they are not empty.
        auto db = std::make_unique<AcDbDatabase>(false, false);
        const std::wstring path = HostPaths::widen(fs::absolute(mOptions.open, ec).string());
        if (db->readDwgFile(path.c_str()) != Acad::eOk) {
            reason = "cannot read the drawing " + mOptions.open + ": " + narrow(db->readReport().error);
            return kMissingFile;
        }
        for (const std::wstring& note : { skippedNote(db->readReport()), renumberedNote(db->readReport()) })
            if (!note.empty())
                host.transcript().report(note);
        host.docManager().newDocument(std::move(db), path);
    }
    for (const std::string& module : mOptions.modules) {
        if (!acrxLoadModule(HostPaths::widen(module).c_str(), false)) {
            reason = "module " + module + " did not load (see the command line)";
            return kModule;
        }
    }
    // The input file is queued on the input script before any command runs, so the commands can
    // read from it.
    if (!mOptions.input.empty()) {
        std::ifstream in(mOptions.input, std::ios::binary);
        if (!in) {
            reason = "input file not found: " + mOptions.input;
            return kMissingFile;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::wstring error;
        if (!host.inputScript().add(HostPaths::widen(text.str()), &error)) {
            reason = "input file " + mOptions.input + ", " + narrow(error);
            return kMissingFile;
        }
    }
    for (const std::string& command : mOptions.commands) {
        const std::wstring name = HostPaths::widen(command);
        // A name the command stack does not know is reported on the transcript and stops the run
        // before any later command runs.
        if (host.commandStack().lookupTyped(name.c_str()) == nullptr) {
            reason = "unknown command " + command;
            host.transcript().report(L"Unknown command \"" + name + L"\".");
            return kCommand;
        }
        if (host.runCommand(name.c_str()) != RTNORM) {
            reason = "command " + command + " failed (see the command line)";
            return kCommand;
        }
    }
    return output(mOptions.save, mOptions.renders, reason);
}

// Binding and the dimension update happen only when a DXF is saved. The display list and the Qt
// start happen only when pictures are wanted. The plot is written last.
int CadHostSession::output(const std::string& dxf, const std::vector<std::string>& pictures, std::string& reason,
                           const std::string& plot)
{
    HostApplication& host = HostApplication::instance();
    AcDbDatabase* db = host.database();
    auto since = std::chrono::steady_clock::now();
    if (!dxf.empty()) {
        // The saved file stands alone: the drawings it references are bound into it.
        std::vector<std::wstring> unbound;
        XrefBinder::bindAll(db, unbound);
        for (const std::wstring& reference : unbound)
            host.transcript().report(L"The external reference " + reference + L" cannot be read and stays a reference.");
        // The picture shows what the file carries.
        db->updateDimensionBlocks();
    }
    // The headless Qt application stays alive until output returns, so that every picture,
    // including the threaded PNG, can be painted.
    const auto gui = pictures.empty() ? std::unique_ptr<QGuiApplication>() : HeadlessGui::start(mArgc, mArgv);
    DrawingRenderer::Options options;
    options.sizePx = mOptions.sizePx;
    options.useWindow = mOptions.useWindow;
    for (int i = 0; i < 4; ++i)
        options.window[i] = mOptions.window[i];
    const DisplayList list = pictures.empty() ? DisplayList() : DrawingRenderer::collect(db);
    stageDone("display list (with binding and Qt start)", since);
    // A PNG is painted and encoded on a thread of its own while the drawing is saved: painting
    // reads only the display list, saving only the database.
    const auto isPng = [](const std::string& picture) { return fs::path(picture).extension() == ".png"; };
    // The task holds list, options and pngSeconds by reference. A future from std::async waits for
    // its task when destroyed, so an early return on a failed save still leaves these locals
    // valid.
    std::future<QByteArray> png;
    double pngSeconds = 0.0;
    if (!pictures.empty() && isPng(pictures.front()))
        png = std::async(std::launch::async, [&list, &options, &pngSeconds] {
            const auto start = std::chrono::steady_clock::now();
            QByteArray bytes = DrawingRenderer::pngBytes(list, options);
            pngSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            return bytes;
        });
    since = std::chrono::steady_clock::now();
    if (!dxf.empty()) {
        const Acad::ErrorStatus es = db->dxfOut(HostPaths::widen(dxf).c_str());
        if (es != Acad::eOk) {
            reason = "cannot save " + dxf + " (" + narrow(acadErrorStatusText(es)) + ")";
            return kOutput;
        }
        host.transcript().report(L"Saved " + HostPaths::widen(dxf));
        stageDone("DXF written (beside the PNG)", since);
    }
    if (pictures.empty())
        return kOk;
    for (const std::string& picture : pictures) {
        std::wstring error;
        since = std::chrono::steady_clock::now();
        bool drawn = false;
        // Only the first picture can take the future; get() leaves it invalid, so an SVG after the
        // PNG is rendered directly from the display list.
        if (png.valid()) {
            const QByteArray bytes = png.get();
            // pngSeconds is read only after get(), which waits for the thread that wrote it.
            mStages.push_back({"PNG painted and encoded (beside the DXF)", pngSeconds});
            drawn = DrawingRenderer::writePicture(bytes, HostPaths::widen(picture), &error);
        } else {
            drawn = DrawingRenderer::renderFile(list, HostPaths::widen(picture), options, &error);
        }
        stageDone("picture written (after waiting for it)", since);
        if (!drawn) {
            reason = narrow(error);
            return kOutput;
        }
        host.transcript().report(L"Drew " + HostPaths::widen(picture));
    }
    // Reached only when pictures were requested; draw always asks for a PNG, so its PDF is written
    // here after the pictures.
    if (plot.empty())
        return kOk;
    std::wstring error;
    if (!CadHostPlot::write(db, HostPaths::widen(plot), &error)) {
        reason = narrow(error);
        return kOutput;
    }
    host.transcript().report(L"Plotted " + HostPaths::widen(plot));
    return kOk;
}
