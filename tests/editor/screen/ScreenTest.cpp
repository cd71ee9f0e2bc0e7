// The editor as a person sees it on an X display: the sample design open, every category of
// the tree visited, the window painted and the screen grabbed. Each form's controls can be
// reached, each grid shows its lines and its cells' texts, the summary shows every line.
#include "CBentCapFormBSView.h"
#include "CBentCapFormPLView.h"
#include "CBentCapFormRBView.h"
#include "CEdit.h"
#include "CToolBar.h"
#include "EditorCommands.h"
#include "GridDefs.h"
#include "FormsTestSupport.h"
#include "MessageBoxDialog.h"
#include "SystemSettings.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

// The pale yellow of the forms' grid cells that take input; the button face of those that do not.
const QRgb kCellColour = qRgb(255, 255, 224);
QRgb ReadOnlyCellColour()
{
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  return qRgb(GetRValue(face), GetGValue(face), GetBValue(face));
}

// The texts of the cells whose value follows from others and takes no input: a mirrored
// distance and a derived pier spacing.
bool IsDerivedCellText(const CString& text) { return text == L"M" || text == L"自动"; }

bool Dark(QRgb pixel) { return qGray(pixel) < 128; }

// Lets the window handle what is pending: paint, relayout, deliver input.
void Settle()
{
  for (int round = 0; round < 5; ++round) {
    QApplication::processEvents();
    QTest::qWait(20);
  }
}

class ScreenTest : public FormsTest {
protected:
  void SetUp() override
  {
    FormsTest::SetUp();
    OpenSample();
    m_frame->ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame->GetWidget()));
    QDir().mkpath(CORBEL_SCREEN_DIR);
  }

  // Every item of the tree, depth first.
  std::vector<HTREEITEM> Items()
  {
    std::vector<HTREEITEM> items;
    CTreeCtrl& tree = m_frame->GetClassView().GetTreeCtrl();
    std::vector<HTREEITEM> pending{tree.GetRootItem()};
    while (!pending.empty()) {
      HTREEITEM item = pending.back();
      pending.pop_back();
      if (!item)
        continue;
      items.push_back(item);
      std::vector<HTREEITEM> children;
      for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
        children.push_back(child);
      pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return items;
  }

  // Shows the item's form, lets it paint, and keeps the screen under the build folder.
  QImage Visit(HTREEITEM item, int index)
  {
    CTreeCtrl& tree = m_frame->GetClassView().GetTreeCtrl();
    tree.SelectItem(item);
    QTest::qWait(150);
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    shot.save(QStringLiteral(CORBEL_SCREEN_DIR "/%1.png").arg(index, 2, 10, QLatin1Char('0')));
    return shot;
  }

  CArray<CBent_LPPSteel, const CBent_LPPSteel&>& TopPlateBars()
  {
    return Design().GetMainFace().GetSupports()[0].GetLPPSteels();
  }

  // The first pier's top-plate bars in their form, in the active window: three bars out of order
  // by their left distances 30, 10 and 20, with the right distances 1, 2 and 3.
  void ShowTopPlateBarsOutOfOrder()
  {
    m_frame->GetWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame->GetWidget())) << "the window manager activates the window";
    auto& steels = TopPlateBars();
    steels.RemoveAll();
    for (const auto& [left, right] : {std::pair{30.0, 1.0}, std::pair{10.0, 2.0}, std::pair{20.0, 3.0}}) {
      CBent_LPPSteel bar;
      bar.SetLeftDistance(left);
      bar.SetRightDistance(right);
      steels.Add(bar);
    }
    ASSERT_TRUE(Choose(111));
    Settle();
  }

  // The bars sorted by their left distances, the 345 typed into the first bar's right distance
  // still with that bar, now the last, in the data and in the grid.
  void ExpectSortedWithTheTypedNumber(CGridCtrl& grid)
  {
    auto& steels = TopPlateBars();
    ASSERT_EQ(steels.GetSize(), 3);
    EXPECT_EQ(steels[0].GetRightDistance(), 2);
    EXPECT_EQ(steels[1].GetRightDistance(), 3);
    EXPECT_EQ(steels[2].GetLeftDistance(), 30);
    EXPECT_EQ(steels[2].GetRightDistance(), 345);
    EXPECT_EQ(grid.GetItemText(grid.GetFixedRowCount() + 2, 2), CString(L"345"));
  }

  QScrollArea* FormArea() { return qobject_cast<QScrollArea*>(m_frame->GetCurrentForm()->GetOuterWidget()); }

  // Each shown control of the form lies inside the form, and the form scrolls where it is larger
  // than its pane.
  void ExpectControlsReachable(const std::wstring& label)
  {
    QScrollArea* area = FormArea();
    ASSERT_NE(area, nullptr) << label;
    QWidget* form = area->widget();
    for (QObject* child : form->children()) {
      auto* control = qobject_cast<QWidget*>(child);
      if (!control || control->isWindow() || !control->isVisibleTo(form))
        continue;
      EXPECT_TRUE(form->rect().contains(control->geometry())) << label;
    }
    const int hiddenHeight = form->height() - area->viewport()->height();
    EXPECT_GE(area->verticalScrollBar()->maximum(), hiddenHeight) << label;
    const int hiddenWidth = form->width() - area->viewport()->width();
    EXPECT_GE(area->horizontalScrollBar()->maximum(), hiddenWidth) << label;
  }

  // The grid painted on the screen: its cells in their colour, a line along the right edge of
  // its first editable column, and ink in every cell that holds text, all within the pane.
  void ExpectGridPainted(CGridCtrl& grid, const QImage& shot, const std::wstring& label)
  {
    QWidget* widget = grid.GetWidget();
    ASSERT_TRUE(widget->isVisible()) << label;
    const QRect pane(FormArea()->viewport()->mapToGlobal(QPoint(0, 0)), FormArea()->viewport()->size());
    const CCellRange unobstructed = grid.GetUnobstructedNonFixedCellRange();
    int cells = 0;
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row)
      for (int col = grid.GetFixedColumnCount(); col < grid.GetColumnCount(); ++col) {
        CRect rect;
        if (!unobstructed.InRange(row, col) || !grid.GetCellRect(row, col, &rect))
          continue;
        const QRect cell(widget->mapToGlobal(QPoint(rect.left, rect.top)), QSize(rect.Width(), rect.Height()));
        if (!pane.contains(cell) || grid.GetItemText(row, col).IsEmpty())
          continue;
        ++cells;
        const CString text = grid.GetItemText(row, col);
        const QRgb colour = IsDerivedCellText(text) ? ReadOnlyCellColour() : kCellColour;
        int ink = 0;
        int ground = 0;
        for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y)
          for (int x = cell.left() + 2; x < cell.right() - 1; ++x) {
            ink += Dark(shot.pixel(x, y));
            ground += shot.pixel(x, y) == colour;
          }
        EXPECT_GT(ink, 5) << label << " cell " << row << "," << col;
        EXPECT_GT(ground, 0) << label << " cell " << row << "," << col;
      }
    EXPECT_GT(cells, 0) << label << ": no cell with text inside the pane";
    CRect first;
    ASSERT_TRUE(grid.GetCellRect(grid.GetFixedRowCount(), grid.GetFixedColumnCount(), &first));
    const QPoint lineTop = widget->mapToGlobal(QPoint(first.right, first.top + 2));
    int line = 0;
    for (int y = lineTop.y(); y < lineTop.y() + first.Height() - 4; ++y)
      line += shot.pixel(lineTop.x(), y) != kCellColour && shot.pixel(lineTop.x(), y) != ReadOnlyCellColour();
    EXPECT_EQ(line, first.Height() - 4) << label << ": the grid line";
  }
};

} // namespace

TEST_F(ScreenTest, EveryCategoryShowsWhatItHolds)
{
  int index = 0;
  int grids = 0;
  CRect messages;
  m_frame->GetInfoView().GetWindowRect(&messages);
  for (HTREEITEM item : Items()) {
    const std::wstring label = m_frame->GetClassView().GetTreeCtrl().GetItemText(item).GetString();
    const QImage shot = Visit(item, index++);
    if (!m_frame->GetCurrentForm())
      continue;
    ExpectControlsReachable(label);
    CGridCtrl* grid = nullptr;
    if (auto* spacing = dynamic_cast<CBentCapFormPLView*>(m_frame->GetCurrentForm()))
      grid = spacing->GetGridCtrl();
    if (auto* bars = dynamic_cast<CBentCapFormRBView*>(m_frame->GetCurrentForm()))
      grid = bars->GetGridCtrl();
    if (grid) {
      ++grids;
      ExpectGridPainted(*grid, shot, label);
    }
  }
  EXPECT_GE(grids, 13);  // the pier spacings and the bar forms of the whole beam and each pier
  // The message pane keeps its height however many forms were shown above it.
  CRect after;
  m_frame->GetInfoView().GetWindowRect(&after);
  EXPECT_EQ(after.Height(), messages.Height());
}

TEST_F(ScreenTest, TheSummaryShowsEveryLine)
{
  ASSERT_TRUE(Choose(0));
  QTest::qWait(100);
  auto* summary = dynamic_cast<CBentCapFormBSView*>(m_frame->GetCurrentForm());
  ASSERT_NE(summary, nullptr);
  auto* text = qobject_cast<QLabel*>(FindControl(summary, 1024)->GetWidget());
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->text().contains(QStringLiteral("适用墩台")));
  EXPECT_GE(text->height(), text->heightForWidth(text->width()));
  // Scrolled to the end, the last line is in the pane.
  QScrollArea* area = FormArea();
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  QTest::qWait(50);
  const QPoint textBottom = text->mapTo(area->viewport(), QPoint(0, text->heightForWidth(text->width())));
  EXPECT_LE(textBottom.y(), area->viewport()->height());
  QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(CORBEL_SCREEN_DIR "/summary-end.png"));
}

namespace {

// Pixels of the part of the shot that pass the test.
template <class Test>
int CountIf(const QImage& shot, const QRect& part, Test test)
{
  int count = 0;
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x)
      count += test(shot.pixel(x, y)) ? 1 : 0;
  return count;
}

int Count(const QImage& shot, const QRect& part, QRgb colour)
{
  return CountIf(shot, part, [colour](QRgb pixel) { return pixel == colour; });
}

// The sketches' dimension colour, smoothed text included.
bool Yellowish(QRgb pixel) { return qRed(pixel) > 120 && qGreen(pixel) > 120 && qBlue(pixel) < 80; }

QRect ScreenRect(CWnd& wnd) { return QRect(wnd.GetWidget()->mapToGlobal(QPoint(0, 0)), wnd.GetWidget()->size()); }

// The number typed as the user types it: a click on the cell, its first digit, then the rest
// into the editor that digit opened; no key that ends the edit.
void TypeIntoCell(CGridCtrl& grid, int row, int col, const QString& text)
{
  CRect cell;
  ASSERT_TRUE(grid.GetCellRect(row, col, &cell));
  QTest::mouseClick(grid.GetWidget(), Qt::LeftButton, {}, QPoint(cell.CenterPoint().x, cell.CenterPoint().y));
  Settle();
  QTest::keyClicks(QApplication::focusWidget(), text.left(1));
  Settle();
  QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
  Settle();
}

} // namespace

// The user types a number into a cell of the first pier's top-plate bars and, without Enter,
// saves with Ctrl+S: the file holds the number and the title no modified mark.
TEST_F(ScreenTest, CtrlSDuringACellEditSavesTheTypedNumber)
{
  const std::filesystem::path copy = m_dir / "typed.glt";
  std::filesystem::copy_file(Sample(), copy);
  ASSERT_EQ(m_frame->LoadGltFile(Wide(copy)), 1);
  m_frame->GetWidget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame->GetWidget())) << "the window manager activates the window";
  ASSERT_TRUE(Choose(111));
  Settle();
  TypeIntoCell(*Current<CBentCapFormRBView>()->GetGridCtrl(), 1, 1, QStringLiteral("345"));
  QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(CORBEL_SCREEN_DIR "/typing-345.png"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(Project().m_nModified, 0);
  CString title;
  m_frame->GetWindowText(title);
  EXPECT_EQ(title.Find(L'*'), -1) << title.GetString();
  ASSERT_TRUE(Choose(0));
  ASSERT_EQ(m_frame->LoadGltFile(Wide(copy)), 1);
  ASSERT_TRUE(Choose(111));
  EXPECT_EQ(Current<CBentCapFormRBView>()->GetGridCtrl()->GetItemText(1, 1), CString(L"345"));
}

// The user types a number into the right distance of the first pier's first top-plate bar and,
// without Enter, presses the sort button of the tool bar, which takes no focus: the number stays
// with its bar, now the last one.
TEST_F(ScreenTest, SortFromTheToolBarKeepsTheTypedNumberWithItsBar)
{
  ASSERT_NO_FATAL_FAILURE(ShowTopPlateBarsOutOfOrder());
  CGridCtrl& grid = *Current<CBentCapFormRBView>()->GetGridCtrl();
  TypeIntoCell(grid, grid.GetFixedRowCount(), 2, QStringLiteral("345"));
  CToolBar& bar = m_frame->GetToolBar();
  auto* tools = qobject_cast<QToolBar*>(bar.GetWidget());
  ASSERT_NE(tools, nullptr);
  QWidget* sort = tools->widgetForAction(bar.GetButtonAction(bar.CommandToIndex(ID_SORT_STEEL)));
  ASSERT_NE(sort, nullptr);
  ASSERT_TRUE(sort->isEnabled());
  QTest::mouseClick(sort, Qt::LeftButton);
  Settle();
  QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(CORBEL_SCREEN_DIR "/sorted-345.png"));
  ExpectSortedWithTheTypedNumber(grid);
  EXPECT_EQ(grid.GetDlgItem(IDC_INPLACE_CONTROL), nullptr);
}

// A click on another category while the shown form holds a value it refuses: the box, and the
// highlight stays on the shown form's item; so for a click on a group.
TEST_F(ScreenTest, ARefusedClickKeepsTheHighlightOnTheShownForm)
{
  ASSERT_TRUE(Choose(201));
  Settle();
  ControlOf<CEdit>(m_frame->GetCurrentForm(), 203).SetWindowText(L"abc");
  CTreeCtrl& tree = m_frame->GetClassView().GetTreeCtrl();
  auto* widget = qobject_cast<QTreeWidget*>(tree.GetWidget());
  ASSERT_NE(widget, nullptr);
  auto itemRect = [&](int code) {
    auto* item = reinterpret_cast<QTreeWidgetItem*>(m_frame->GetClassView().FindItemByCode(tree.GetRootItem(), code));
    const QRect rect = widget->visualItemRect(item);
    return QRect(widget->viewport()->mapToGlobal(rect.topLeft()), rect.size());
  };
  const QRgb highlight = widget->palette().color(QPalette::Active, QPalette::Highlight).rgb();
  for (int code : {200, 1}) {
    if (code == 1)
      ControlOf<CEdit>(m_frame->GetCurrentForm(), 203).SetWindowText(L"180");
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->viewport()->mapFromGlobal(itemRect(code).center()));
    Settle();
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    shot.save(QStringLiteral(CORBEL_SCREEN_DIR "/refused-click-%1.png").arg(code));
    EXPECT_EQ(m_frame->GetCurrentCategory(), 201) << code;
    EXPECT_EQ(Count(shot, itemRect(code), highlight), 0) << code;
    EXPECT_GT(Count(shot, itemRect(201), highlight), 0) << code;
  }
  EXPECT_NE(BoxTexts().front().find(L"请输入一个数字。"), std::wstring::npos);
}

// The sketches keep what they draw inside their edges, for the sample and the abutment cap: the
// letters of the dimensions above the strengthening bars, and the cell row of the lowest
// panel of the skeleton arrangement with its line along the row's bottom.
TEST_F(ScreenTest, SketchesKeepTheirEdgeRowsInside)
{
  for (const char* name : {"sample.glt", "abutment.glt"}) {
    ASSERT_EQ(m_frame->LoadGltFile(Wide(std::filesystem::path(CORBEL_SOURCE_ROOT) / "examples" / name)), 1);
    ASSERT_TRUE(Choose(204));
    Settle();
    CWnd* strengthening = FindControl(m_frame->GetCurrentForm(), 1076);
    ASSERT_NE(strengthening, nullptr);
    QScrollArea* area = FormArea();
    area->ensureWidgetVisible(strengthening->GetWidget(), 0, 0);
    Settle();
    QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    shot.save(QStringLiteral(CORBEL_SCREEN_DIR "/strengthening-%1.png").arg(QLatin1String(name)));
    // The letters above the dimension line of the top bars: yellow above the line's row.
    const QRect sketch = ScreenRect(*strengthening);
    int lineRow = -1;
    for (int y = sketch.top(); y < sketch.top() + sketch.height() / 2 && lineRow < 0; ++y)
      if (CountIf(shot, QRect(sketch.left(), y, sketch.width(), 1), Yellowish) > sketch.width() / 4)
        lineRow = y;
    ASSERT_GT(lineRow, sketch.top()) << name;
    EXPECT_GT(CountIf(shot, QRect(sketch.left(), sketch.top(), sketch.width(), lineRow - 4 - sketch.top()), Yellowish),
              20)
        << name;

    ASSERT_TRUE(Choose(207));
    Settle();
    CWnd* skeleton = FindControl(m_frame->GetCurrentForm(), 1046);
    ASSERT_NE(skeleton, nullptr);
    shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    shot.save(QStringLiteral(CORBEL_SCREEN_DIR "/skeleton-%1.png").arg(QLatin1String(name)));
    // The lowest non-black row of the left half is a cell row's bottom line, not the sketch's
    // last row cut through the cells.
    const QRect left = ScreenRect(*skeleton).adjusted(0, 0, -ScreenRect(*skeleton).width() / 2, 0);
    int lowest = -1;
    for (int y = left.bottom(); y > left.top() && lowest < 0; --y)
      if (Count(shot, QRect(left.left(), y, left.width(), 1), qRgb(0, 0, 0)) < left.width() - 10)
        lowest = y;
    EXPECT_LT(lowest, left.bottom() - 2) << name;
    EXPECT_GT(lowest, left.top() + left.height() / 2) << name;
  }
}

// The main window opens with its title bar on the screen, under a window manager that frames it.
TEST_F(ScreenTest, TheMainWindowsTitleBarIsOnTheScreen)
{
  QWidget* window = m_frame->GetWidget();
  // A loaded machine may keep the window manager a while from framing the new window.
  const bool framed = QTest::qWaitFor([&] { return window->frameGeometry() != window->geometry(); }, 20000);
  Settle();
  ASSERT_TRUE(framed) << "the window manager frames the window";
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_GE(window->frameGeometry().top(), screen.top());
  EXPECT_GE(window->frameGeometry().left(), screen.left());
  EXPECT_GT(window->geometry().top(), window->frameGeometry().top());
}

// The number box of the forms is wide enough for its caption, as the window manager writes it
// in bold, beside the title bar's icon and its three buttons (each about as wide as the bar is
// high), so the caption shows whole.
TEST_F(ScreenTest, TheNumberBoxShowsItsWholeCaption)
{
  const auto request =
      MessageBoxRequest::Make(m_frame->m_hWnd, L"Corbeldesk", L"请输入一个数字。", MB_OK | MB_ICONEXCLAMATION);
  ASSERT_TRUE(request);
  int width = 0;
  int caption = 0;
  int titleBar = 0;
  // A loaded machine may keep the window manager a while from framing the box: look until it
  // is framed, or give up after 20 s and let the assertions say what was seen.
  QElapsedTimer waited;
  waited.start();
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box)
      return;
    if (box->frameGeometry() == box->geometry() && waited.elapsed() < 20000)
      return;
    poll.stop();
    Settle();
    QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(CORBEL_SCREEN_DIR "/number-box.png"));
    width = box->frameGeometry().width();
    QFont bold = box->font();
    bold.setBold(true);
    caption = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
    titleBar = box->geometry().top() - box->frameGeometry().top();
    box->close();
  });
  poll.start();
  AskWithMessageBox(*request, m_frame->GetWidget(), [](int) { return QStringLiteral("确定"); });
  ASSERT_GT(caption, 0);
  ASSERT_GT(titleBar, 0) << "the window manager frames the box";
  EXPECT_GE(width, caption + 6 * titleBar);
}

// A click on the cell already chosen opens its field with the caret after the text, nothing
// selected, so what is typed goes on the end; a click on another cell and typing replaces the
// text. The open field shows as a framed box with its caret, the difference the user sees.
TEST_F(ScreenTest, AClickOnTheChosenCellOpensItsFieldAtTheEnd)
{
  m_frame->GetWidget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame->GetWidget())) << "the window manager activates the window";
  ASSERT_TRUE(Choose(209));
  Settle();
  CGridCtrl& grid = *Current<CBentCapFormPLView>()->GetGridCtrl();
  const CString before = grid.GetItemText(1, 1);
  ASSERT_FALSE(before.IsEmpty());
  ASSERT_FALSE(IsDerivedCellText(before));
  CRect cell;
  ASSERT_TRUE(grid.GetCellRect(1, 1, &cell));
  const QPoint centre(cell.CenterPoint().x, cell.CenterPoint().y);
  QTest::mouseClick(grid.GetWidget(), Qt::LeftButton, {}, centre);
  Settle();
  EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1));
  EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "a first click opens no field";

  // Late enough after the first click to be no double click.
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  QTest::mouseClick(grid.GetWidget(), Qt::LeftButton, {}, centre);
  Settle();
  auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(field, nullptr) << "a click on the chosen cell opens its field";
  EXPECT_TRUE(field->isVisible());
  EXPECT_EQ(field->text(), QString::fromWCharArray(before.GetString()));
  EXPECT_FALSE(field->hasSelectedText());
  EXPECT_EQ(field->cursorPosition(), before.GetLength());
  QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(CORBEL_SCREEN_DIR "/chosen-cell-field.png"));
  QTest::keyClicks(field, QStringLiteral("5"));
  QTest::keyClick(field, Qt::Key_Return);
  Settle();
  EXPECT_EQ(grid.GetItemText(1, 1), before + L"5");

  // Another cell, then a number: the number is the whole text.
  ASSERT_FALSE(IsDerivedCellText(grid.GetItemText(1, 2)));
  TypeIntoCell(grid, 1, 2, QStringLiteral("230"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  Settle();
  EXPECT_EQ(grid.GetItemText(1, 2), CString(L"230"));
}

namespace {

// The pointer and the keys of the X server, as a person uses them: xdotool sends its events to
// the server, which hands them to the window under the pointer or with the focus, past the window
// manager, not into the program's own queue.
bool XDoTool(const QStringList& words)
{
  QProcess tool;
  tool.start(QStringLiteral("xdotool"), words);
  return tool.waitForFinished() && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

bool XClick(QPoint global)
{
  return XDoTool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
          QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")});
}

bool XType(const QString& text) { return XDoTool({QStringLiteral("type"), text}); }

// The events the X server delivers take their time: waits until the program has acted on them.
bool SettleUntil(const std::function<bool()>& done)
{
  const QDeadlineTimer deadline(3000);
  while (!done() && !deadline.hasExpired())
    Settle();
  return done();
}

} // namespace

// The tool bar clicked with the pointer of the X server, on the first pier's top-plate bars out of
// order: a number typed into a cell, then "钢筋排序" sorts the bars with the number on its bar;
// "绘图比例" opens its dialog. Clicks made inside the program reach a button whatever lies over it
// on the screen; these find it where the user sees it.
TEST_F(ScreenTest, TheToolBarTakesClicksOfTheXServer)
{
  ASSERT_NO_FATAL_FAILURE(ShowTopPlateBarsOutOfOrder());
  CToolBar& bar = m_frame->GetToolBar();
  auto* tools = qobject_cast<QToolBar*>(bar.GetWidget());
  ASSERT_NE(tools, nullptr);
  auto button = [&](UINT nID) {
    QWidget* shown = tools->widgetForAction(bar.GetButtonAction(bar.CommandToIndex(nID)));
    return shown ? shown->mapToGlobal(shown->rect().center()) : QPoint(-1, -1);
  };

  CGridCtrl& grid = *Current<CBentCapFormRBView>()->GetGridCtrl();
  CRect cell;
  ASSERT_TRUE(grid.GetCellRect(grid.GetFixedRowCount(), 2, &cell));
  ASSERT_TRUE(XClick(grid.GetWidget()->mapToGlobal(QPoint(cell.CenterPoint().x, cell.CenterPoint().y))));
  ASSERT_TRUE(SettleUntil([&] { return grid.GetFocusCell() == CCellID(grid.GetFixedRowCount(), 2); }));
  ASSERT_TRUE(XType(QStringLiteral("3")));
  ASSERT_TRUE(SettleUntil([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }));
  ASSERT_TRUE(XType(QStringLiteral("45")));
  ASSERT_TRUE(SettleUntil([] {
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return field && field->text() == QStringLiteral("345");
  }));
  ASSERT_TRUE(XClick(button(ID_SORT_STEEL)));
  EXPECT_TRUE(SettleUntil([&] { return TopPlateBars().GetSize() == 3 && TopPlateBars()[2].GetRightDistance() == 345; }));
  QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(CORBEL_SCREEN_DIR "/x-sorted-345.png"));
  ExpectSortedWithTheTypedNumber(grid);

  ASSERT_TRUE(XClick(button(ID_DRAW_SCALE)));
  EXPECT_TRUE(SettleUntil([&] { return !m_dialogs->Dialogs().empty(); }));
  EXPECT_EQ(m_dialogs->Dialogs(), std::vector<CString>{CString(L"绘图比例")});
  // The pointer leaves the window, so that no tool tip covers what the next test looks at.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  XDoTool({QStringLiteral("mousemove"), QString::number(screen.right()), QString::number(screen.bottom())});
}

// The elevation-bar form widens its sketch with the window: after the window is made smaller
// and larger again the screen shows the sketch as one drawn afresh at its new size, the bar
// and the columns under the outline, nothing of the earlier picture left.
TEST_F(ScreenTest, AResizedWindowShowsTheBarSketchDrawnAfreshAtItsNewSize)
{
  ASSERT_TRUE(Choose(103));
  Settle();
  auto* form = dynamic_cast<CBentCapFormRBView*>(m_frame->GetCurrentForm());
  ASSERT_NE(form, nullptr);
  CBentCapRebarSketch& sketch = form->GetSketch();
  QWidget* window = m_frame->GetWidget();
  for (const QSize size : {QSize(900, 700), QSize(1400, 900)}) {
    window->resize(size);
    Settle();
  }
  const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  shot.save(QStringLiteral(CORBEL_SCREEN_DIR "/bar-sketch-resized.png"));
  const QRect onScreen = ScreenRect(sketch);
  ASSERT_GT(onScreen.width(), 900);

  CBentCapRebarSketch fresh;
  fresh.m_nSupport = sketch.m_nSupport;
  fresh.m_nKind = sketch.m_nKind;
  fresh.m_nAbutment = sketch.m_nAbutment;
  fresh.m_nColumnCount = sketch.m_nColumnCount;
  fresh.m_pFont = sketch.m_pFont;
  fresh.Create(L"", WS_VISIBLE, CRect(0, 0, onScreen.width(), onScreen.height()), nullptr, 0);
  const QImage expected = fresh.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage shown = shot.copy(onScreen).convertToFormat(QImage::Format_RGB32);
  // The outline and the bar pixel for pixel; the axes' dash-dot pattern may start a pixel apart
  // in the window's backing store and is left out.
  const auto drawn = [](QRgb pixel) { return pixel == qRgb(255, 255, 255) || pixel == qRgb(255, 0, 0); };
  int differing = 0;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      differing += (drawn(expected.pixel(x, y)) || drawn(shown.pixel(x, y))) && expected.pixel(x, y) != shown.pixel(x, y);
  EXPECT_EQ(differing, 0);
  EXPECT_GT(Count(expected, expected.rect(), qRgb(255, 0, 0)), 300);
  EXPECT_GT(Count(expected, expected.rect(), qRgb(255, 255, 255)), 300);
  fresh.DestroyWindow();
}
