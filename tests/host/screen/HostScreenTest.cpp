// The editor and the windowed cadhost on an X display with a window manager, as an engineer
// uses them: the sample design open in the editor, 绘图 pressed, pressed again while the host
// draws, and once more after. Each draw is a drawing of its own in the host, alike on the
// screen; presses while a draw runs are not taken. The screens are kept under the build folder.
#include "CBentCapStatusBar.h"
#include "CCorbeldeskApp.h"
#include "CMainFrame.h"
#include "CadHostLink.h"
#include "DesignFileTestSupport.h"
#include "EditorCommands.h"
#include "EditorWindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QLocalSocket>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

const int kDrawMsecs = 60000;

QImage Screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

// What xdotool says with these words.
QString XDoTool(const QStringList& words)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), words);
    tool.waitForFinished();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The title of the window the window manager has made active.
QString ActiveWindowTitle() { return XDoTool({QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")}); }

// The host's window on the screen, as the window manager placed it.
QRect HostWindow()
{
    const QString found = XDoTool({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^cadhost - "),
                                   QStringLiteral("getwindowgeometry"), QStringLiteral("--shell")});
    QRect window;
    for (const QString& line : found.split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char('='), 1);
        if (line.startsWith(QStringLiteral("X=")))
            window.moveLeft(value.toInt());
        else if (line.startsWith(QStringLiteral("Y=")))
            window.moveTop(value.toInt());
        else if (line.startsWith(QStringLiteral("WIDTH=")))
            window.setWidth(value.toInt());
        else if (line.startsWith(QStringLiteral("HEIGHT=")))
            window.setHeight(value.toInt());
    }
    return window;
}

class HostScreenTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        QDir().mkpath(QStringLiteral(CORBEL_SCREEN_DIR));
        setenv("CORBEL_CADHOST", CORBEL_CADHOST_PROGRAM, 1);
        unsetenv("CORBEL_SUPPORT_PATH");
        m_host.setProgram(QStringLiteral(CORBEL_CADHOST_PROGRAM));
        m_host.setStandardOutputFile(QString::fromStdString((m_dir / "host.txt").string()));
        m_host.start();
        ASSERT_TRUE(m_host.waitForStarted());
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            QLocalSocket probe;
            probe.connectToServer(CadHostLink::serverName());
            if (probe.waitForConnected(100))
                break;
            QTest::qWait(50);
        }
        m_app = std::make_unique<CCorbeldeskApp>();
        ASSERT_TRUE(m_app->InitInstance());
        ASSERT_EQ(m_app->m_nAcadAccepted, 1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame().GetWidget()));
    }
    void TearDown() override
    {
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
        m_host.kill();
        m_host.waitForFinished();
        EditorWindowTest::TearDown();
    }

    CMainFrame& Frame() { return *m_app->GetMainFrame(); }

    QToolButton* DrawButton()
    {
        CToolBar& bar = Frame().GetToolBar();
        QAction* action = bar.GetButtonAction(bar.CommandToIndex(ID_DRAW_IN_ACAD));
        for (QObject* shown : action->associatedObjects())
            if (auto* button = qobject_cast<QToolButton*>(shown))
                return button;
        return nullptr;
    }

    void WaitForTheDraw()
    {
        const QDeadlineTimer deadline(kDrawMsecs);
        while (Frame().IsDrawing() && !deadline.hasExpired())
            QTest::qWait(50);
        ASSERT_FALSE(Frame().IsDrawing());
        // The host paints its window once the command is over.
        QTest::qWait(700);
    }

    std::unique_ptr<CCorbeldeskApp> m_app;
    QProcess m_host;
};

} // namespace

TEST_F(HostScreenTest, EachDrawIsADrawingOfItsOwnAndAlike)
{
    ASSERT_EQ(Frame().LoadGltFile(Wide(Sample())), 1);
    QToolButton* draw = DrawButton();
    ASSERT_NE(draw, nullptr);
    ASSERT_TRUE(draw->isEnabled());

    QTest::mouseClick(draw, Qt::LeftButton);
    EXPECT_TRUE(Frame().IsDrawing());
    EXPECT_FALSE(draw->isEnabled()) << "the button is off while the host draws";
    Screen().save(QStringLiteral(CORBEL_SCREEN_DIR "/drawing.png"));
    QTest::mouseClick(draw, Qt::LeftButton);
    QTest::mouseClick(draw, Qt::LeftButton);
    WaitForTheDraw();
    EXPECT_TRUE(draw->isEnabled());
    const CString firstStatus = Frame().GetStatusBar().GetPaneText(0);
    EXPECT_EQ(firstStatus.Left(5), CString(L"绘图完成："));
    const QJsonObject first = m_app->m_HostDriver.QueryDocument();
    EXPECT_EQ(first.value("document").toString(), QStringLiteral("Drawing1.dwg"));
    const QImage one = Screen();
    one.save(QStringLiteral(CORBEL_SCREEN_DIR "/first.png"));

    QTest::mouseClick(draw, Qt::LeftButton);
    WaitForTheDraw();
    const QJsonObject second = m_app->m_HostDriver.QueryDocument();
    EXPECT_EQ(second.value("document").toString(), QStringLiteral("Drawing2.dwg")) << "the presses while drawing were taken";
    EXPECT_EQ(second.value("entities").toInt(), first.value("entities").toInt()) << "drawn into the first drawing";
    EXPECT_EQ(Frame().GetStatusBar().GetPaneText(0),
              CString(L"绘图完成：Drawing2.dwg，共 ") + std::to_wstring(first.value("entities").toInt()).c_str() + L" 个图元");
    const QImage two = Screen();
    two.save(QStringLiteral(CORBEL_SCREEN_DIR "/second.png"));

    // The host in front, beside the editor, its drawing area the same sheets in the same places
    // both times: the middle of its window, below the tabs and above the command line.
    const QRect host = HostWindow();
    ASSERT_GT(host.width(), 400) << "the host's window is not on the screen";
    // Beside the editor, not over it: the screen has room right of the editor's window.
    const QRect editor = Frame().GetOuterWidget()->window()->frameGeometry();
    EXPECT_FALSE(host.intersects(editor)) << "host at " << host.x() << "," << host.y() << " " << host.width() << "x"
                                          << host.height() << ", editor right edge " << editor.right();
    const QRect drawing(host.left() + host.width() / 10, host.top() + host.height() / 4, host.width() * 8 / 10,
                        host.height() * 2 / 5);
    const QImage area = one.copy(drawing);
    int ink = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            ink += qGray(area.pixel(x, y)) < 200;
    EXPECT_GT(ink, area.width() * area.height() / 200) << "no drawing in the host's window";
    EXPECT_TRUE(area == two.copy(drawing)) << "the second drawing differs on the screen";
}

// A design the plug-in cannot draw (its middle height 0), drawn while the editor is in front:
// the host comes to the front with the plug-in's reason on its command line, keeps no drawing
// for it, and the editor's status bar gives the reason.
TEST_F(HostScreenTest, ADrawThatDrawsNothingSaysSo)
{
    CBent_PierInfo design;
    CBent_BasicGeometry geometry;
    ASSERT_EQ(ReadDesign(Sample(), design, geometry), 1);
    geometry.dMiddleHeight = 0.0;
    ASSERT_EQ(WriteDesign(m_dir / "flat.glt", design, geometry), 1);
    ASSERT_EQ(Frame().LoadGltFile(Wide(m_dir / "flat.glt")), 1);
    Frame().GetWidget()->activateWindow();
    Frame().GetWidget()->raise();
    QTest::qWait(300);
    ASSERT_TRUE(ActiveWindowTitle().startsWith(QStringLiteral("Veltra"))) << ActiveWindowTitle().toStdString();
    QTest::mouseClick(DrawButton(), Qt::LeftButton);
    WaitForTheDraw();
    EXPECT_EQ(Frame().GetStatusBar().GetPaneText(0), L"绘图结束，未生成图形：中部高度错误，无法绘制盖梁");
    EXPECT_EQ(ActiveWindowTitle(), QStringLiteral("cadhost - Drawing1.dwg"));
    EXPECT_EQ(m_app->m_HostDriver.QueryDocument().value("entities").toInt(), 0);
    Screen().save(QStringLiteral(CORBEL_SCREEN_DIR "/nothing-drawn.png"));
}
