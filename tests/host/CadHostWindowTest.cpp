// cadhost's window as a person uses it, on the offscreen platform, with the stand-in module: a
// drawing with changes is not closed without asking, the user's zoom and pan outlive saving,
// plotting and running a command, the editor's command lines run in drawings of their own, and
// a damaged drawing is refused in a box.
#include "AcRxDynamicLinker.h"
#include "CScriptedMessageBoxAnswerer.h"
#include "CadHostDrawingView.h"
#include "CadHostWindow.h"
#include "HostApplication.h"
#include "WinUser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

HostApplication& Host() { return HostApplication::instance(); }

// Answers the next modal dialog of the kind, as a person fills it in and presses its button.
template <class Dialog> void AnswerDialog(std::function<void(Dialog&)> fill)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, fill] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            fill(*dialog);
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    poll->start(10);
}

void AnswerFile(const fs::path& file)
{
    AnswerDialog<QFileDialog>([file](QFileDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(file.string()));
    });
}

void AnswerCommand(const QString& line)
{
    AnswerDialog<QInputDialog>([line](QInputDialog& d) { d.setTextValue(line); });
}

class CadHostWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { acrxLoadModule(CORBEL_TEST_MODULE, false); }
    static void TearDownTestSuite() { Host().shutdown(); }

    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("corbel-host-window-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        OpenWindow();
    }
    // A window of its own on one untouched drawing.
    void OpenWindow()
    {
        m_window.reset();
        while (Host().docManager().documentCount() > 1)
            Host().docManager().closeDocument();
        Host().docManager().newDocument();
        m_window = std::make_unique<CadHostWindow>();
        m_window->show();
    }
    void TearDown() override
    {
        m_window.reset();
        fs::remove_all(m_dir);
    }

    QAction* MenuAction(const QString& menu, const QString& item) const
    {
        for (QAction* top : m_window->menuBar()->actions())
            if (top->text() == menu)
                for (QAction* action : top->menu()->actions())
                    if (action->text() == item)
                        return action;
        ADD_FAILURE() << "no menu item " << item.toStdString();
        return nullptr;
    }

    // The user's own view: a few wheel steps in at a point, then a drag.
    void ZoomAndPan()
    {
        CadHostDrawingView& view = m_window->view();
        const QPointF at(view.width() / 3.0, view.height() / 3.0);
        QWheelEvent wheel(at, view.mapToGlobal(at), QPoint(), QPoint(0, 480), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &wheel);
        QMouseEvent press(QEvent::MouseButtonPress, at, view.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &press);
        const QPointF to = at + QPointF(40, 25);
        QMouseEvent move(QEvent::MouseMove, to, view.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &move);
    }

    // The boxes the window answers when no person does.
    CScriptedMessageBoxAnswerer& Boxes() { return m_window->boxes().script(); }

    fs::path m_dir;
    std::unique_ptr<CadHostWindow> m_window;
};

} // namespace

// Closing the window, or the drawing's tab, with a drawing that holds changes asks to save
// them: Yes saves to the file the user names, No drops them, Cancel keeps the window and the
// drawing open. An untouched drawing, or one saved since its last change, closes without a word.
TEST_F(CadHostWindowTest, ChangesAreNotClosedAwayWithoutAsking)
{
    EXPECT_TRUE(m_window->close()) << "an untouched drawing asks nothing";
    EXPECT_TRUE(Boxes().Boxes().empty());

    const struct {
        const wchar_t* answer;
        bool closes;
        bool saved;
    } cases[] = {{L"Cancel", false, false}, {L"No", true, false}, {L"Yes", true, true}};
    for (bool wholeWindow : {true, false})
        for (const auto& c : cases) {
            SCOPED_TRACE(QString::fromWCharArray(c.answer).toStdString() + (wholeWindow ? " window" : " tab"));
            OpenWindow();
            m_window->runCommandLine(QStringLiteral("DRAWSOME"));
            AcApDocument* doc = Host().docManager().curDocument();
            ASSERT_TRUE(m_window->isUnsaved(doc));
            const fs::path file = m_dir / "kept.dxf";
            fs::remove(file);
            if (c.saved)
                AnswerFile(file);
            const std::size_t before = Boxes().Boxes().size();
            ASSERT_TRUE(Boxes().QueueAnswer(c.answer));
            const bool closed = wholeWindow ? m_window->close() : m_window->closeDrawing(doc);
            EXPECT_EQ(closed, c.closes);
            ASSERT_EQ(Boxes().Boxes().size(), before + 1);
            EXPECT_EQ(Boxes().Boxes().back().caption, L"cadhost");
            EXPECT_EQ(Boxes().Boxes().back().text, L"Save changes to Drawing1.dwg?");
            EXPECT_EQ(Boxes().Boxes().back().type & 0xF, static_cast<UINT>(MB_YESNOCANCEL));
            EXPECT_EQ(fs::exists(file), c.saved);
            const auto open = Host().docManager().documents();
            EXPECT_EQ(std::find(open.begin(), open.end(), doc) != open.end(), wholeWindow || !c.closes);
        }

    // Saved since the last change: nothing to ask.
    OpenWindow();
    m_window->runCommandLine(QStringLiteral("DRAWSOME"));
    AnswerFile(m_dir / "saved.dxf");
    MenuAction(QStringLiteral("&File"), QStringLiteral("&Save as DXF..."))->trigger();
    EXPECT_TRUE(fs::exists(m_dir / "saved.dxf"));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("cadhost - saved.dxf"));
    const std::size_t before = Boxes().Boxes().size();
    EXPECT_TRUE(m_window->close());
    EXPECT_EQ(Boxes().Boxes().size(), before);
}

// What the user zoomed and panned to stays in view when the drawing is saved, plotted, or a
// command is run on it from the menu.
TEST_F(CadHostWindowTest, TheUsersViewOutlivesSavePlotAndRunCommand)
{
    m_window->runCommandLine(QStringLiteral("DRAWSOME"));
    const QRectF whole = m_window->view().modelWindow();
    ZoomAndPan();
    const QRectF own = m_window->view().modelWindow();
    ASSERT_LT(own.width(), whole.width() * 0.5) << "the wheel zoomed in";
    ASSERT_NE(own.center(), whole.center());

    const struct {
        QString menu;
        QString item;
        std::function<void()> answer;
        fs::path written;
    } steps[] = {
        {QStringLiteral("&File"), QStringLiteral("&Save as DXF..."), [this] { AnswerFile(m_dir / "view.dxf"); },
         m_dir / "view.dxf"},
        {QStringLiteral("&File"), QStringLiteral("&Plot to PDF..."), [this] { AnswerFile(m_dir / "view.pdf"); },
         m_dir / "view.pdf"},
        {QStringLiteral("&Tools"), QStringLiteral("&Run command..."), [] { AnswerCommand(QStringLiteral("DRAWSOME")); },
         {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.item.toStdString());
        const int entities = m_window->describeDocument().value("entities").toInt();
        step.answer();
        MenuAction(step.menu, step.item)->trigger();
        if (!step.written.empty())
            EXPECT_TRUE(fs::exists(step.written));
        else
            EXPECT_GT(m_window->describeDocument().value("entities").toInt(), entities);
        EXPECT_EQ(m_window->view().modelWindow(), own);
    }
}

// The editor's command line for a new drawing: a drawing beside the one the user has, shown
// whole; one that draws nothing leaves no drawing of its own and brings up the command line,
// even when the user had pushed it out of sight, with the window out of its minimised state.
TEST_F(CadHostWindowTest, TheEditorsCommandsRunInDrawingsOfTheirOwn)
{
    const QJsonObject first = m_window->runEditorCommand(QStringLiteral("DRAWSOME"), true);
    EXPECT_TRUE(first.value("drawn").toBool());
    EXPECT_EQ(first.value("document").toString(), QStringLiteral("Drawing1.dwg")) << "the untouched drawing is taken";
    ZoomAndPan();
    const QJsonObject second = m_window->runEditorCommand(QStringLiteral("DRAWSOME"), true);
    EXPECT_EQ(second.value("document").toString(), QStringLiteral("Drawing2.dwg"));
    EXPECT_EQ(second.value("entities").toInt(), first.value("entities").toInt());
    EXPECT_EQ(Host().docManager().documentCount(), 2);
    const QRectF whole = m_window->view().modelWindow();
    EXPECT_TRUE(whole.contains(QRectF(0, 0, 100, 60))) << "the new drawing is shown whole";

    auto* split = m_window->findChild<QSplitter*>();
    ASSERT_NE(split, nullptr);
    split->setSizes({split->sizes()[0] + split->sizes()[1], 0});
    ASSERT_EQ(m_window->commandLineHeight(), 0);
    m_window->showMinimized();
    const QJsonObject nothing = m_window->runEditorCommand(QStringLiteral("ASK"), true);
    EXPECT_TRUE(nothing.value("ran").toBool());
    EXPECT_FALSE(nothing.value("drawn").toBool());
    EXPECT_EQ(nothing.value("document").toString(), QStringLiteral("Drawing2.dwg"));
    EXPECT_EQ(Host().docManager().documentCount(), 2);
    const QJsonArray boxes = nothing.value("boxes").toArray();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].toObject().value("caption").toString(), QString::fromUtf8("确认"));
    EXPECT_TRUE(nothing.value("printed").toArray().contains(QStringLiteral("[test module] no point")));
    EXPECT_GE(m_window->commandLineHeight(), 6 * m_window->commandLine().fontMetrics().lineSpacing());
    EXPECT_TRUE(m_window->commandLine().toPlainText().contains(QStringLiteral("[test module] no point")));
    EXPECT_FALSE(m_window->isMinimized());
    EXPECT_EQ(m_window->view().modelWindow(), whole) << "the drawing shown is left in its view";

    // Sent while the user is in a dialog of the host, it is refused, and the dialog goes on with
    // the drawing it was opened for.
    QJsonObject meanwhile;
    const fs::path file = m_dir / "second.dxf";
    AnswerDialog<QFileDialog>([&](QFileDialog& d) {
        meanwhile = m_window->runEditorCommand(QStringLiteral("DRAWSOME"), true);
        d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(file.string()));
    });
    MenuAction(QStringLiteral("&File"), QStringLiteral("&Save as DXF..."))->trigger();
    EXPECT_TRUE(meanwhile.value("busy").toBool());
    EXPECT_EQ(Host().docManager().documentCount(), 2);
    EXPECT_EQ(m_window->describeDocument().value("document").toString(), QStringLiteral("second.dxf"));
}

// A damaged drawing opened from the menu is refused in a box that says where and why; the
// drawing the user has stays open, current and as it was, and no tab is added for the file.
TEST_F(CadHostWindowTest, ADamagedDrawingIsRefusedInABoxAndTheOpenOneStays)
{
    m_window->runCommandLine(QStringLiteral("DRAWSOME"));
    const fs::path whole = m_dir / "whole.dxf";
    AnswerFile(whole);
    MenuAction(QStringLiteral("&File"), QStringLiteral("&Save as DXF..."))->trigger();
    std::ifstream in(whole, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string cut = text.substr(0, text.rfind("  0\nEOF\n"));
    const fs::path damaged = m_dir / "damaged.dxf";
    std::ofstream(damaged, std::ios::binary) << cut;
    const int lastLine = static_cast<int>(std::count(cut.begin(), cut.end(), '\n'));

    AcApDocument* doc = Host().docManager().curDocument();
    const QJsonObject before = m_window->describeDocument();
    const std::size_t boxes = Boxes().Boxes().size();
    AnswerFile(damaged);
    MenuAction(QStringLiteral("&File"), QStringLiteral("&Open DXF..."))->trigger();
    ASSERT_EQ(Boxes().Boxes().size(), boxes + 1);
    EXPECT_EQ(Boxes().Boxes().back().caption, L"cadhost");
    EXPECT_EQ(Boxes().Boxes().back().text, L"Cannot read the drawing " + damaged.wstring() + L":\nline "
                                               + std::to_wstring(lastLine) + L": the file ends without its EOF");
    EXPECT_EQ(Boxes().Boxes().back().type & 0xF0, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(Host().docManager().documentCount(), 1);
    EXPECT_EQ(Host().docManager().curDocument(), doc);
    EXPECT_EQ(m_window->describeDocument(), before);
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("cadhost - whole.dxf"));
}
