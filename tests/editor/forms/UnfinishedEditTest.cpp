// What the user is still typing when a command comes: a cell of a table or a field of a form
// goes into the design before the command reads it, or the command stops on the form's refusal
// with the box and the focus on what was typed. Nothing typed is dropped without a word.
#include "CBentCapFormRBView.h"
#include "CEdit.h"
#include "EditorCommands.h"
#include "FormsTestSupport.h"
#include "GridDefs.h"

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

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
        grid.SetFocusCell(cell);
        grid.SetFocus();
        QTest::keyClicks(grid.GetWidget(), text.left(1));
        CWnd* field = grid.GetDlgItem(IDC_INPLACE_CONTROL);
        EXPECT_NE(field, nullptr);
        if (field)
            QTest::keyClicks(field->GetWidget(), text.mid(1));
        Settle();
        return cell;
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

// A form that refuses a field stops the file commands before anything is written, dropped or
// replaced; the field keeps the focus and the form its other edits.
TEST_F(UnfinishedEditTest, ARefusedFieldStopsTheFileCommands)
{
    const std::string before = Bytes(m_copy);
    ASSERT_TRUE(Choose(200));
    CButton& abutment = ControlOf<CButton>(m_frame->GetCurrentForm(), 1001);
    CEdit& weld = ControlOf<CEdit>(m_frame->GetCurrentForm(), 1004);
    abutment.Click();
    weld.SetWindowText(L"abc");
    for (const UINT command : {ID_FILE_SAVE_PROJECT, ID_FILE_SAVE_PROJECT_AS, ID_FILE_NEW, ID_FILE_OPEN, ID_APP_EXIT}) {
        const size_t boxes = BoxTexts().size();
        m_frame->SendMessage(WM_COMMAND, command);
        ASSERT_NE(m_frame->GetSafeHwnd(), nullptr) << command;
        ASSERT_EQ(BoxTexts().size(), boxes + 1) << command;
        EXPECT_NE(BoxTexts().back().find(L"请输入一个数字。"), std::wstring::npos) << command;
        EXPECT_TRUE(m_dialogs->Dialogs().empty()) << command;
        EXPECT_EQ(CWnd::GetFocus(), &weld) << command;
        EXPECT_EQ(abutment.GetCheck(), BST_CHECKED) << command;
        EXPECT_EQ(Project().m_strPath, Wide(m_copy)) << command;
    }
    EXPECT_EQ(Bytes(m_copy), before);
    // Mended, the save takes the whole form.
    weld.SetWindowText(L"8");
    m_frame->SendMessage(WM_COMMAND, ID_FILE_SAVE_PROJECT);
    EXPECT_EQ(Project().m_nModified, 0);
    ASSERT_EQ(m_frame->LoadGltFile(Wide(m_copy)), 1);
    EXPECT_EQ(Geometry().nAbutmentCap, 1);
}
