// What the user is still typing when a command comes: a cell of a table or a field of a form
// goes into the design before the command reads it, or the command stops on the form's refusal
// with the box and the focus on what was typed. Nothing typed is dropped without a word.
#include "CBentCapFormRBView.h"
#include "CButton.h"
#include "CEdit.h"
#include "DesignFileTestSupport.h"
#include "EditorCommands.h"
#include "FormsTestSupport.h"
#include "GridDefs.h"

#include <QApplication>
#include <QTest>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class UnfinishedEditTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        m_copy = m_dir / "typed.glt";
        fs::copy_file(Sample(), m_copy);
        ASSERT_EQ(m_frame->LoadGltFile(Wide(m_copy)), 1);
        m_frame->ShowWindow(SW_SHOW);
        QApplication::setActiveWindow(m_frame->GetWidget());
        // The window's activation settles before the user starts typing.
        Settle();
    }

    static void Settle()
    {
        for (int round = 0; round < 4; ++round)
            QApplication::processEvents();
    }

    // The top-plate bars of the first pier, with the text typed into their first editable cell
    // and no key that ends the edit; the cell's address.
    CCellID TypeIntoBarCell(const QString& text)
    {
        EXPECT_TRUE(Choose(111));
        CGridCtrl& grid = *Current<CBentCapFormRBView>()->GetGridCtrl();
        CCellID cell;
        for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount() && !cell.IsValid(); ++row)
            for (int col = grid.GetFixedColumnCount(); col < grid.GetColumnCount() && !cell.IsValid(); ++col)
                if (grid.IsCellEditable(row, col) && grid.GetCell(row, col)->numberCheck)
                    cell = CCellID(row, col);
        EXPECT_TRUE(cell.IsValid());
        TypeIntoCell(grid, cell, text);
        return cell;
    }

    // The text typed into the cell of the shown grid, with no key that ends the edit.
    static void TypeIntoCell(CGridCtrl& grid, CCellID cell, const QString& text)
    {
        grid.SetFocusCell(cell);
        grid.SetFocus();
        QTest::keyClicks(grid.GetWidget(), text.left(1));
        CWnd* field = grid.GetDlgItem(IDC_INPLACE_CONTROL);
        EXPECT_NE(field, nullptr);
        if (field)
            QTest::keyClicks(field->GetWidget(), text.mid(1));
        Settle();
    }

    CString Title() const
    {
        CString title;
        m_frame->GetWindowText(title);
        return title;
    }

    // The cell as the form shows it after the saved file was read again.
    CString CellAfterReopening(CCellID cell)
    {
        EXPECT_TRUE(Choose(0));
        EXPECT_EQ(m_frame->LoadGltFile(Project().m_strPath), 1);
        EXPECT_TRUE(Choose(111));
        return Current<CBentCapFormRBView>()->GetGridCtrl()->GetItemText(cell.row, cell.col);
    }

    fs::path m_copy;
};

} // namespace

TEST_F(UnfinishedEditTest, SaveAndSaveAsTakeTheCellBeingTyped)
{
    for (const UINT command : {ID_FILE_SAVE_PROJECT, ID_FILE_SAVE_PROJECT_AS}) {
        if (command == ID_FILE_SAVE_PROJECT_AS)
            m_dialogs->QueueFileName(Wide(m_dir / "typed-as.glt"));
        const CCellID cell = TypeIntoBarCell(command == ID_FILE_SAVE_PROJECT ? "345" : "456");
        m_frame->SendMessage(WM_COMMAND, command);
        Settle();
        EXPECT_EQ(Project().m_nModified, 0) << command;
        EXPECT_EQ(CellAfterReopening(cell), command == ID_FILE_SAVE_PROJECT ? CString(L"345") : CString(L"456"))
            << command;
    }
}

TEST_F(UnfinishedEditTest, SwitchingFormsAndClosingTakeTheCellBeingTyped)
{
    const CCellID cell = TypeIntoBarCell("345");
    ASSERT_TRUE(Choose(200));
    EXPECT_EQ(Project().m_nModified, 1);
    ASSERT_TRUE(Choose(111));
    EXPECT_EQ(Current<CBentCapFormRBView>()->GetGridCtrl()->GetItemText(cell.row, cell.col), CString(L"345"));

    // The close prompt knows of a change typed into a cell just now.
    TypeIntoBarCell("678");
    m_boxes->SetAnswerForCaption(L"保存文件", IDCANCEL);
    m_frame->SendMessage(WM_CLOSE);
    ASSERT_NE(m_frame->GetSafeHwnd(), nullptr);
    EXPECT_EQ(BoxTexts().back().rfind(L"[保存文件]", 0), 0u);
    EXPECT_EQ(Current<CBentCapFormRBView>()->GetGridCtrl()->GetItemText(cell.row, cell.col), CString(L"678"));
}

// The draw command ends the cell edit first: the typed number is in the design, marked modified.
TEST_F(UnfinishedEditTest, TheDrawCommandTakesTheCellBeingTyped)
{
    const CCellID cell = TypeIntoBarCell("345");
    m_frame->SendMessage(WM_COMMAND, ID_DRAW_IN_ACAD);
    Settle();
    EXPECT_EQ(Current<CBentCapFormRBView>()->GetGridCtrl()->GetItemText(cell.row, cell.col), CString(L"345"));
    EXPECT_EQ(Project().m_nModified, 1);
}

// An ended cell edit marks the design modified and the title shows it, without leaving the form.
TEST_F(UnfinishedEditTest, AnEndedCellEditMarksTheDesignAtOnce)
{
    TypeIntoBarCell("345");
    CWnd* field = Current<CBentCapFormRBView>()->GetGridCtrl()->GetDlgItem(IDC_INPLACE_CONTROL);
    ASSERT_NE(field, nullptr);
    QTest::keyClick(field->GetWidget(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(Project().m_nModified, 1);
    EXPECT_NE(Title().Find(L'*'), -1) << Title().GetString();
}

// The bar commands of the tool bar take no focus, so the cell edit is still open when they come:
// the typed number goes into the bar on its row before the bars are sorted or added to, and a
// refused text stops the command with the edit going on.
TEST_F(UnfinishedEditTest, BarCommandsTakeTheCellBeingTypedIntoItsOwnBar)
{
    // The first pier's top-plate bars by their left and right distances: out of order by the
    // left one, each known by its right one.
    const std::vector<std::pair<double, double>> bars = {{30, 1}, {10, 2}, {20, 3}};
    auto barsOfThePier = [this] {
        std::vector<std::pair<double, double>> held;
        const auto& steels = Design().GetMainFace().GetSupports()[0].GetLPPSteels();
        for (INT_PTR i = 0; i < steels.GetSize(); ++i)
            held.emplace_back(steels[i].GetLeftDistance(), steels[i].GetRightDistance());
        return held;
    };
    // A bar added copies the last one.
    const struct {
        UINT command;
        int bar;  // whose right distance is typed
        const char* typed;
        std::vector<std::pair<double, double>> after;
        bool refused;
    } cases[] = {
        {ID_SORT_STEEL, 0, "345", {{10, 2}, {20, 3}, {30, 345}}, false},
        {ID_ADD_STEEL, 2, "345", {{30, 1}, {10, 2}, {20, 345}, {20, 345}}, false},
        {ID_SORT_STEEL, 0, "12x", bars, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Choose(0));
        auto& steels = Design().GetMainFace().GetSupports()[0].GetLPPSteels();
        steels.RemoveAll();
        for (const auto& [left, right] : bars) {
            CBent_LPPSteel bar;
            bar.SetLeftDistance(left);
            bar.SetRightDistance(right);
            steels.Add(bar);
        }
        ASSERT_TRUE(Choose(111));
        CGridCtrl& grid = *Current<CBentCapFormRBView>()->GetGridCtrl();
        TypeIntoCell(grid, CCellID(grid.GetFixedRowCount() + c.bar, 2), c.typed);
        const size_t boxes = BoxTexts().size();
        m_frame->SendMessage(WM_COMMAND, c.command);
        Settle();
        EXPECT_EQ(barsOfThePier(), c.after) << c.typed;
        ASSERT_EQ(BoxTexts().size(), boxes + (c.refused ? 1 : 0)) << c.typed;
        EXPECT_EQ(grid.GetDlgItem(IDC_INPLACE_CONTROL) != nullptr, c.refused) << c.typed;
        if (c.refused) {
            EXPECT_NE(BoxTexts().back().find(L"请输入一个数字。"), std::wstring::npos);
            // Esc puts the first text back, so the next case starts from a closed edit.
            QTest::keyClick(grid.GetDlgItem(IDC_INPLACE_CONTROL)->GetWidget(), Qt::Key_Escape);
            Settle();
        }
    }
}

// A cell that holds no number stops the save: the box, the edit going on, the file as it was.
TEST_F(UnfinishedEditTest, ACellThatHoldsNoNumberStopsTheSave)
{
    const std::string before = Bytes(m_copy);
    const size_t boxes = BoxTexts().size();
    TypeIntoBarCell("12x");
    m_frame->SendMessage(WM_COMMAND, ID_FILE_SAVE_PROJECT);
    Settle();
    ASSERT_EQ(BoxTexts().size(), boxes + 1);
    EXPECT_NE(BoxTexts().back().find(L"请输入一个数字。"), std::wstring::npos);
    EXPECT_EQ(Bytes(m_copy), before);
    CGridCtrl& grid = *Current<CBentCapFormRBView>()->GetGridCtrl();
    ASSERT_NE(grid.GetDlgItem(IDC_INPLACE_CONTROL), nullptr);
    EXPECT_EQ(CWnd::GetFocus(), grid.GetDlgItem(IDC_INPLACE_CONTROL));
}

// A value the form refuses stops the saves before anything is written or replaced: Save and
// Save As at once, New, Open and Close when the user still wants the changes (Cancel, or Yes,
// which refuses the value again). The field keeps the focus and the form its other edits.
TEST_F(UnfinishedEditTest, ARefusedFieldStopsTheSaves)
{
    const std::string before = Bytes(m_copy);
    ASSERT_TRUE(Choose(200));
    // The stirrup symmetry is stored only when the form is committed.
    CButton& stirrupsSymmetric = ControlOf<CButton>(m_frame->GetCurrentForm(), 1011);
    CEdit& weld = ControlOf<CEdit>(m_frame->GetCurrentForm(), 1004);
    const int ticked = stirrupsSymmetric.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    stirrupsSymmetric.Click();
    weld.SetWindowText(L"abc");
    const struct {
        UINT command;
        int answer;  // to the save prompt; 0: no prompt
        std::vector<std::wstring> boxes;
    } cases[] = {
        {ID_FILE_SAVE_PROJECT, 0, {L"请输入一个数字。"}},
        {ID_FILE_SAVE_PROJECT_AS, 0, {L"请输入一个数字。"}},
        {ID_FILE_NEW, IDCANCEL, {L"请输入一个数字。", L"将文件改动保存到"}},
        {ID_FILE_OPEN, IDCANCEL, {L"请输入一个数字。", L"将文件改动保存到"}},
        {ID_APP_EXIT, IDCANCEL, {L"请输入一个数字。", L"将文件改动保存到"}},
        {ID_APP_EXIT, IDYES, {L"请输入一个数字。", L"将文件改动保存到", L"请输入一个数字。"}},
        {ID_FILE_NEW, IDYES, {L"请输入一个数字。", L"将文件改动保存到", L"请输入一个数字。"}},
    };
    for (const auto& c : cases) {
        if (c.answer)
            m_boxes->SetAnswerForCaption(L"保存文件", c.answer);
        const size_t boxes = BoxTexts().size();
        m_frame->SendMessage(WM_COMMAND, c.command);
        ASSERT_NE(m_frame->GetSafeHwnd(), nullptr) << c.command;
        ASSERT_EQ(BoxTexts().size(), boxes + c.boxes.size()) << c.command;
        for (size_t i = 0; i < c.boxes.size(); ++i)
            EXPECT_NE(BoxTexts()[boxes + i].find(c.boxes[i]), std::wstring::npos) << c.command << " " << i;
        EXPECT_TRUE(m_dialogs->Dialogs().empty()) << c.command;
        EXPECT_EQ(CWnd::GetFocus(), &weld) << c.command;
        EXPECT_EQ(TextOf(weld), CString(L"abc")) << c.command;
        EXPECT_EQ(stirrupsSymmetric.GetCheck(), ticked) << c.command;
        EXPECT_EQ(Project().m_strPath, Wide(m_copy)) << c.command;
    }
    EXPECT_EQ(Bytes(m_copy), before);
    // Mended, the save takes the whole form.
    weld.SetWindowText(L"8");
    m_frame->SendMessage(WM_COMMAND, ID_FILE_SAVE_PROJECT);
    EXPECT_EQ(Project().m_nModified, 0);
    ASSERT_EQ(m_frame->LoadGltFile(Wide(m_copy)), 1);
    EXPECT_EQ(Design().GetSectionStirrupsSymmetric(), ticked == BST_CHECKED ? 1 : 0);
    EXPECT_EQ(Design().GetMoreInfo().GetWeldWidth(), 8);
}

// No to the save prompt throws away what was typed, a value the form refuses included: New
// starts afresh and Close closes, the file as it was.
TEST_F(UnfinishedEditTest, ANoToTheSavePromptDropsARefusedField)
{
    const std::string before = Bytes(m_copy);
    m_boxes->SetAnswerForCaption(L"保存文件", IDNO);
    for (const UINT command : {ID_FILE_NEW, ID_APP_EXIT}) {
        ASSERT_TRUE(Choose(200));
        CEdit& weld = ControlOf<CEdit>(m_frame->GetCurrentForm(), 1004);
        weld.SetWindowText(L"abc");
        m_frame->SendMessage(WM_COMMAND, command);
        if (command == ID_FILE_NEW) {
            ASSERT_NE(m_frame->GetSafeHwnd(), nullptr);
            EXPECT_TRUE(Project().m_strPath.IsEmpty());
            EXPECT_EQ(Project().m_nModified, 0);
            EXPECT_NE(TextOf(ControlOf<CEdit>(m_frame->GetCurrentForm(), 1004)), CString(L"abc"));
        }
    }
    EXPECT_EQ(m_frame->GetSafeHwnd(), nullptr);
    EXPECT_EQ(Bytes(m_copy), before);
}

// A cell that holds no number is dropped with the rest on No: the new design's bars are not
// written by the edit that was open.
TEST_F(UnfinishedEditTest, ANoToTheSavePromptDropsARefusedCell)
{
    TypeIntoBarCell("12x");
    m_boxes->SetAnswerForCaption(L"保存文件", IDNO);
    m_frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    Settle();
    EXPECT_NE(BoxTexts().back().find(L"将文件改动保存到"), std::wstring::npos);
    EXPECT_TRUE(Project().m_strPath.IsEmpty());
    CGridCtrl& grid = *Current<CBentCapFormRBView>()->GetGridCtrl();
    EXPECT_EQ(grid.GetDlgItem(IDC_INPLACE_CONTROL), nullptr);
    EXPECT_EQ(Project().m_nModified, 0);
}
