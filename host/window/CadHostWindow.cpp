/*
 * Runs the windowed host: a main window with a tab for each open drawing, the drawing view above
 * the transcript, menus for file, plot, export, module and command actions, and a server through
 * which the editor queries the current drawing and runs command lines. Command lines from the menu
 * and from the editor both go through run, which refuses nesting, may open a fresh drawing, feeds
 * scripted answers to the command and reports what was drawn, printed and shown in boxes.
 * showDrawing and showState bring the view, tabs, title and transcript back in step after each
 * change, while mDocuments keeps each drawing's unsaved mark and view.
 */
#include "CadHostWindow.h"

#include "AcDbDatabase.h"
#include "AcRxDynamicLinker.h"
#include "CadHostDrawingView.h"
#include "CadHostPlot.h"
#include "CadHostSession.h"
#include "DrawingRenderer.h"
#include "HostApplication.h"
#include "HostPaths.h"
#include "MessageBoxService.h"
#include "WindowBeside.h"
#include "aced.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QJsonArray>
#include <QKeySequence>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Lines of the command line kept in sight when a run that drew nothing brings it up.
const int kCommandLineLines = 6;

bool Offscreen()
{
    // Both headless platforms count as offscreen, and there the boxes are answered by script
    // instead of by a person.
    const QString platform = QGuiApplication::platformName();
    return platform == QStringLiteral("offscreen") || platform == QStringLiteral("minimal");
}

// An answer typed after the command's name: a point when it reads as X,Y or X,Y,Z, else a text.
QString InputLine(const QString& word)
{
    // Each part may hold only digits, dots and one leading minus, so 10,20 and -1.5,2,0 read as
    // points, while 10 or 1e3,2 are sent as text.
    static const QRegularExpression point(QStringLiteral("^-?[0-9.]+,-?[0-9.]+(,-?[0-9.]+)?$"));
    return (point.match(word).hasMatch() ? QStringLiteral("point ") : QStringLiteral("string ")) + word;
}

HostApplication& Host() { return HostApplication::instance(); }

AcApDocument* Current() { return Host().docManager().curDocument(); }

QString Title(const AcApDocument* doc) { return QString::fromWCharArray(doc->docTitle()); }

// The non-empty lines of a piece of the command line.
QJsonArray Lines(const std::wstring& text)
{
    QJsonArray lines;
    // Lines are trimmed and blank ones dropped, so the printed list holds no empty entries.
    for (const QString& line : QString::fromStdWString(text).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    return lines;
}

} // namespace

CadHostWindow::CadHostWindow()
    : mView(new CadHostDrawingView), mTranscript(new QPlainTextEdit), mTabs(new QTabBar),
      mSplit(new QSplitter(Qt::Vertical)),
      mBoxes(this, !Offscreen(), &HostApplication::instance().transcript().stream()),
      mServer({[this] { return describeDocument(); },
               [this](const QString& line, bool newDrawing, const QRect& beside) {
                   return runEditorCommand(line, newDrawing, beside);
               }}),
      mPreviousBoxes(SetMessageBoxAnswerer(&mBoxes))
{
    mTranscript->setReadOnly(true);
    mTranscript->setFont(QFont(QStringLiteral("Monospace")));
    mTabs->setTabsClosable(true);
    mTabs->setDocumentMode(true);
    mTabs->setExpanding(false);
    // Switching tabs activates the drawing whose pointer the tab's data holds.
    QObject::connect(mTabs, &QTabBar::currentChanged, this, [this](int tab) { activate(tab); });
    QObject::connect(mTabs, &QTabBar::tabCloseRequested, this, [this](int tab) {
        // showState stores each tab's document pointer as an integer in its data.
        closeDrawing(reinterpret_cast<AcApDocument*>(mTabs->tabData(tab).value<quintptr>()));
    });
    auto* drawing = new QWidget;
    auto* column = new QVBoxLayout(drawing);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(mTabs);
    column->addWidget(mView, 1);
    mSplit->addWidget(drawing);
    mSplit->addWidget(mTranscript);
    // The drawing gets five parts of the height for each part given to the transcript.
    mSplit->setStretchFactor(0, 5);
    mSplit->setStretchFactor(1, 1);
    setCentralWidget(mSplit);
    buildMenus();
    resize(1000, 760);
    // Fills the view, tabs and title from the document manager's current drawing at start.
    showDrawing();
}

CadHostWindow::~CadHostWindow() { SetMessageBoxAnswerer(mPreviousBoxes); }

int CadHostWindow::exec(int& argc, char** argv, const std::string& drawing)
{
    // The QApplication must exist before any widget and outlive the window, which is destroyed at
    // the end of the inner block.
    QApplication app(argc, argv);
    HostApplication& host = HostApplication::instance();
    int status = 0;
    {
        CadHostWindow window;
        std::string reason;
        // A plug-in that fails to load is only reported in the transcript; the window still opens.
        if (CadHostSession::loadDrawingPlugin(reason) != CadHostSession::kOk)
            window.report(QString::fromStdString(reason));
        // Shown first, so that a box saying the drawing cannot be read stands over the window.
        window.show();
        if (!drawing.empty())
            window.openDrawing(QString::fromStdString(drawing));
        QString why;
        // Without a server the window keeps running, and the transcript says why.
        window.report(window.mServer.listen(why) ? QStringLiteral("Serving the editor at ") + window.mServer.name()
                                                 : QStringLiteral("Not serving the editor: ") + why);
        status = app.exec();
    }
    // The window and its members are gone before the host shuts down, so none of them outlives the
    // host's services.
    host.shutdown();
    return status;
}

void CadHostWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New drawing"), QKeySequence::New, [this] { newDrawing(); });
    file->addAction(QStringLiteral("&Open DXF..."), QKeySequence::Open, [this] { chooseDrawing(); });
    file->addAction(QStringLiteral("&Save as DXF..."), QKeySequence::Save, [this] { saveDrawing(); });
    // Closes the current drawing, first asking to save it when it holds changes.
    file->addAction(QStringLiteral("&Close drawing"), QKeySequence::Close, [this] { closeDrawing(Current()); });
    file->addSeparator();
    file->addAction(QStringLiteral("&Plot to PDF..."), QKeySequence::Print, [this] { plot(); });
    file->addAction(QStringLiteral("&Export PNG or SVG..."), [this] { exportPicture(); });
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"), QKeySequence::Quit, [this] { close(); });
    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->addAction(QStringLiteral("&Load module..."), [this] { loadModule(); });
    tools->addAction(QStringLiteral("&Run command..."), QKeySequence(Qt::CTRL | Qt::Key_R), [this] { askCommand(); });
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->addAction(QStringLiteral("&Zoom extents"), QKeySequence(Qt::Key_Home), [this] { mView->zoomExtents(); });
}

void CadHostWindow::showDrawing()
{
    AcApDocument* doc = Current();
    AcApDocument* shown = mDocuments.shown();
    // The view of the drawing being left is kept, so coming back to it shows the same part of
    // model space.
    if (shown != doc && shown != nullptr)
        mDocuments.keepView(shown, mView->modelWindow());
    // The display list is rebuilt even when the same drawing stays shown, so what a command
    // changed appears.
    mView->setDrawing(doc->database());
    if (shown != doc) {
        // A drawing seen before returns to its kept view; one never shown is zoomed to its
        // extents.
        if (const auto window = mDocuments.view(doc))
            mView->setModelWindow(*window);
        else
            mView->zoomExtents();
        mDocuments.setShown(doc);
    }
    showState();
}

void CadHostWindow::showState()
{
    AcApDocument* current = Current();
    // Rebuilding the tabs would emit currentChanged and call activate for each one; the blocker
    // keeps them quiet.
    const QSignalBlocker quiet(mTabs);
    while (mTabs->count() > 0)
        mTabs->removeTab(0);
    for (AcApDocument* doc : Host().docManager().documents()) {
        // A trailing star marks a drawing with unsaved changes.
        const int tab = mTabs->addTab(Title(doc) + (mDocuments.unsaved(doc) ? QStringLiteral(" *") : QString()));
        mTabs->setTabData(tab, QVariant::fromValue(reinterpret_cast<quintptr>(doc)));
        if (doc == current)
            mTabs->setCurrentIndex(tab);
    }
    setWindowTitle(QStringLiteral("cadhost - ") + Title(current));
    // The whole transcript is copied in and scrolled to its end on each refresh.
    mTranscript->setPlainText(QString::fromStdWString(Host().transcript().text()));
    mTranscript->verticalScrollBar()->setValue(mTranscript->verticalScrollBar()->maximum());
}

void CadHostWindow::activate(int tab)
{
    auto* doc = reinterpret_cast<AcApDocument*>(mTabs->tabData(tab).value<quintptr>());
    // showDrawing runs only when the manager made the drawing current.
    if (doc != nullptr && Host().docManager().activateDocument(doc) == Acad::eOk)
        showDrawing();
}

void CadHostWindow::report(const QString& line)
{
    Host().transcript().report(line.toStdWString());
    showState();
}

QJsonObject CadHostWindow::describeDocument() const
{
    return {{QStringLiteral("document"), Title(Current())},
            {QStringLiteral("entities"), static_cast<qint64>(CadHostSession::modelSpaceCount(Host().database()))}};
}

// Commands from the menu neither bring the window forward nor make a new drawing.
QJsonObject CadHostWindow::runCommandLine(const QString& line) { return run(line, false, false, {}); }

QJsonObject CadHostWindow::runEditorCommand(const QString& line, bool newDrawing, const QRect& beside)
{
    return run(line, true, newDrawing, beside);
}

// A command line that comes while a box of the running command, or a dialog of the window,
// waits is refused, not nested. The user's view stays where it was, but for a drawing that was
// empty and now has something to show.
QJsonObject CadHostWindow::run(const QString& line, bool fromEditor, bool newDrawing, const QRect& beside)
{
    // While a modal dialog or a box of the running command waits, the first command is still in
    // progress, so a second one is refused instead of running inside it.
    if (mRunning || QApplication::activeModalWidget() != nullptr)
        return {{QStringLiteral("finished"), true}, {QStringLiteral("ran"), false}, {QStringLiteral("busy"), true}};
    // The rollback clears mRunning on every way out of this method.
    const QScopedValueRollback<bool> running(mRunning, true);
    if (fromEditor) {
        keepBeside(beside);
        comeForward();
    }
    AcApDocument* previous = Current();
    // A new drawing is made only when the current one is not pristine; an untitled, unchanged,
    // empty drawing is used as it is.
    const bool made = newDrawing && !mDocuments.pristine(previous);
    if (made) {
        Host().docManager().addDocument();
        showDrawing();
    }
    AcApDocument* doc = Current();
    // The transcript's length before the run marks where this command's printed lines begin.
    const std::size_t printedFrom = Host().transcript().text().size();
    const std::size_t before = CadHostSession::modelSpaceCount(doc->database());
    const bool ran = runWords(line);
    const std::size_t after = CadHostSession::modelSpaceCount(doc->database());
    // Drawn means the model-space count grew, so a command that erased as much as it added reads
    // as not drawn.
    const bool drawn = after > before;
    QJsonArray boxes;
    // take empties the list, so each reply holds only the boxes shown during this command.
    for (const CadHostBoxes::Shown& box : mBoxes.take())
        boxes.append(QJsonObject{{QStringLiteral("caption"), QString::fromStdWString(box.caption)},
                                 {QStringLiteral("text"), QString::fromStdWString(box.text)}});
    // A run in a new drawing that drew nothing leaves it unmarked, so it stays pristine for the
    // next new-drawing request.
    if (ran && (drawn || !newDrawing))
        mDocuments.setUnsaved(doc, true);
    // A drawing made for this run and left empty is closed, and the previous one is made current
    // again.
    if (made && !drawn) {
        Host().docManager().closeDocument(doc);
        Host().docManager().activateDocument(previous);
    }
    showDrawing();
    if (drawn && before == 0)
        mView->zoomExtents();
    // When the editor's command drew nothing, the command line is enlarged and brought forward so
    // its messages can be read.
    if (fromEditor && !drawn)
        showCommandLine();
    // Document and entities are read after any closing, so they describe the drawing now current,
    // which can differ from the one the command ran in.
    return {{QStringLiteral("finished"), true},
            {QStringLiteral("ran"), ran},
            {QStringLiteral("drawn"), drawn},
            {QStringLiteral("document"), Title(Current())},
            {QStringLiteral("entities"), static_cast<qint64>(CadHostSession::modelSpaceCount(Host().database()))},
            {QStringLiteral("boxes"), boxes},
            {QStringLiteral("printed"), Lines(Host().transcript().text().substr(printedFrom))}};
}

bool CadHostWindow::runWords(const QString& line)
{
    const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return false;
    HostApplication& host = Host();
    // Clearing first keeps answers left over from an earlier command from being consumed by this
    // one.
    host.inputScript().clear();
    QStringList answers;
    for (qsizetype i = 1; i < words.size(); ++i)
        answers << InputLine(words[i]);
    host.inputScript().add(answers.join(QLatin1Char('\n')).toStdWString());
    // Only RTNORM counts as ran; any other status reads as not ran.
    return host.runCommand(words.front().toStdWString().c_str()) == RTNORM;
}

// Brought up from a minimised state without leaving a maximised one.
void CadHostWindow::comeForward()
{
    // Only the minimised flag is removed, so a maximised state survives.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// The frame goes where WindowBeside puts it; the window's own size is the frame's less the
// window manager's decoration.
void CadHostWindow::keepBeside(const QRect& other)
{
    // Nothing moves without a frame from the sender, or while the window is maximised or
    // full-screen.
    if (other.isEmpty() || isMaximized() || isFullScreen())
        return;
    // The screen under the centre of the sender's frame is used, and the window's own screen when
    // none is there.
    const QScreen* shown = QGuiApplication::screenAt(other.center());
    if (!shown)
        shown = screen();
    const QRect frame = frameGeometry();
    const QRect placed = WindowBeside::place(frame, other, shown->availableGeometry());
    if (placed == frame)
        return;
    move(placed.topLeft());
    // resize takes the size without decoration: with frame 1010x790 and size 1000x760 the
    // decoration is 10x30, so a placed 800x600 frame gives 790x570.
    resize(placed.size() - (frame.size() - size()));
}

// The transcript is the splitter's second pane; value gives 0 when there is none.
int CadHostWindow::commandLineHeight() const { return mSplit->sizes().value(1); }

void CadHostWindow::showCommandLine()
{
    const int least = mTranscript->fontMetrics().lineSpacing() * kCommandLineLines;
    const QList<int> sizes = mSplit->sizes();
    // With six lines of 15 pixels the least is 90, so panes of 600 and 40 become 550 and 90, the
    // drawing giving up the difference.
    if (sizes.value(1) < least)
        mSplit->setSizes({std::max(0, sizes.value(0) + sizes.value(1) - least), least});
    mTranscript->verticalScrollBar()->setValue(mTranscript->verticalScrollBar()->maximum());
    comeForward();
}

void CadHostWindow::makeDocument(std::unique_ptr<AcDbDatabase> db, const std::wstring& fileName)
{
    AcApDocManager& documents = Host().docManager();
    // As in run, a pristine current drawing goes to newDocument and any other to addDocument.
    if (mDocuments.pristine(Current()))
        documents.newDocument(std::move(db), fileName);
    else
        documents.addDocument(std::move(db), fileName);
    showDrawing();
}

bool CadHostWindow::openDrawing(const QString& path)
{
    const std::wstring name = QFileInfo(path).absoluteFilePath().toStdWString();
    auto db = std::make_unique<AcDbDatabase>(false, false);
    // The read report carries the error text when the read fails and the notes when it succeeds.
    if (db->readDwgFile(name.c_str()) != Acad::eOk) {
        const std::wstring text = L"Cannot read the drawing " + path.toStdWString() + L":\n" + db->readReport().error;
        report(QString::fromStdWString(text));
        // The box comes after the transcript line and stands over the window, which exec has
        // already shown.
        MessageBox(nullptr, text.c_str(), L"cadhost", MB_OK | MB_ICONERROR);
        return false;
    }
    // The notes are taken before the database is moved into the document, since db is null
    // afterwards.
    const std::wstring notes[] = { CadHostSession::skippedNote(db->readReport()),
                                   CadHostSession::renumberedNote(db->readReport()) };
    makeDocument(std::move(db), name);
    report(QStringLiteral("Opened ") + path);
    for (const std::wstring& note : notes)
        if (!note.empty())
            report(QString::fromStdWString(note));
    return true;
}

void CadHostWindow::newDrawing()
{
    // Adds a drawing every time, even when the current one is pristine.
    Host().docManager().addDocument();
    showDrawing();
}

void CadHostWindow::chooseDrawing()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open drawing"), QString(),
                                                      QStringLiteral("DXF drawings (*.dxf)"));
    if (!path.isEmpty())
        openDrawing(path);
}

QString CadHostWindow::chooseSaveFile(const QString& title, const QString& filter, const QString& suffix)
{
    // The suggested file name is the current title without its extension plus the suffix:
    // Drawing1.dwg with ".dxf" suggests Drawing1.dxf.
    const QString base = QFileInfo(Title(Current())).completeBaseName();
    return QFileDialog::getSaveFileName(this, title, base + suffix, filter);
}

// The drawing takes the name of the file it was saved to.
bool CadHostWindow::saveDrawing()
{
    const QString path = chooseSaveFile(QStringLiteral("Save drawing"), QStringLiteral("DXF drawings (*.dxf)"),
                                        QStringLiteral(".dxf"));
    if (path.isEmpty())
        return false;
    const Acad::ErrorStatus es = Host().database()->dxfOut(path.toStdWString().c_str());
    if (es != Acad::eOk) {
        report(QStringLiteral("Cannot save ") + path);
        return false;
    }
    // Only after a successful write does the document take the file's name and lose its unsaved
    // mark.
    Current()->setFileName(QFileInfo(path).absoluteFilePath().toStdWString());
    mDocuments.setUnsaved(Current(), false);
    report(QStringLiteral("Saved ") + path);
    return true;
}

bool CadHostWindow::askToSave(AcApDocument* doc)
{
    if (!mDocuments.unsaved(doc))
        return true;
    // The drawing is brought up first so the user sees which one the question is about.
    Host().docManager().activateDocument(doc);
    showDrawing();
    const std::wstring text = L"Save changes to " + std::wstring(doc->docTitle()) + L"?";
    switch (MessageBox(nullptr, text.c_str(), L"cadhost", MB_YESNOCANCEL | MB_ICONQUESTION)) {
    // Yes saves through the file dialog; cancelling that dialog cancels the close as well.
    case IDYES: return saveDrawing();
    case IDNO: return true;
    // Cancel, or dismissing the box, keeps the drawing open.
    default: return false;
    }
}

bool CadHostWindow::closeDrawing(AcApDocument* doc)
{
    if (!askToSave(doc))
        return false;
    Host().docManager().closeDocument(doc);
    // Shows whichever drawing the manager has made current after the close.
    showDrawing();
    return true;
}

void CadHostWindow::closeEvent(QCloseEvent* event)
{
    // A cancelled question stops the whole window from closing; drawings saved before it stay
    // saved.
    for (AcApDocument* doc : Host().docManager().documents())
        if (!askToSave(doc)) {
            event->ignore();
            return;
        }
    event->accept();
}

void CadHostWindow::plot()
{
    const QString path = chooseSaveFile(QStringLiteral("Plot to PDF"), QStringLiteral("PDF (*.pdf)"),
                                        QStringLiteral(".pdf"));
    if (path.isEmpty())
        return;
    std::wstring error;
    const bool done = CadHostPlot::write(Host().database(), path.toStdWString(), &error);
    // On failure the transcript gets the plot's own error text.
    report(done ? QStringLiteral("Plotted ") + path : QString::fromStdWString(error));
}

void CadHostWindow::exportPicture()
{
    const QString path = chooseSaveFile(QStringLiteral("Export picture"),
                                        QStringLiteral("Pictures (*.png *.svg)"), QStringLiteral(".png"));
    if (path.isEmpty())
        return;
    std::wstring error;
    const bool done = DrawingRenderer::renderFile(Host().database(), path.toStdWString(),
                                                  DrawingRenderer::Options(), &error);
    // The renderer's error text is reported as it stands when the picture cannot be written.
    report(done ? QStringLiteral("Drew ") + path : QString::fromStdWString(error));
}

void CadHostWindow::loadModule()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Load module"), QString(),
                                                      QStringLiteral("Modules (*.so)"));
    if (!path.isEmpty())
        acrxLoadModule(path.toStdWString().c_str(), true);
    // Runs even when no file was chosen, picking up anything the load wrote to the transcript.
    showState();
}

void CadHostWindow::askCommand()
{
    bool ok = false;
    const QString line = QInputDialog::getText(this, QStringLiteral("Run command"), QStringLiteral("Command:"),
                                               QLineEdit::Normal, QString(), &ok);
    // Blank input is ignored, and the reply is dropped because the window already shows the
    // command's effect.
    if (ok && !line.trimmed().isEmpty())
        runCommandLine(line);
}
