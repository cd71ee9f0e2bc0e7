// A command of a form that changes the design puts the "*" in the title at once, as a typed
// field does: a user who sees no mark believes there is nothing to save.
#include "CComboBox.h"
#include "CDialog.h"
#include "EditorCommands.h"
#include "FormsTestSupport.h"

#include <functional>

namespace {

class CommandModifiedMarkTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        OpenSample();
    }
    bool TitleMarked() const
    {
        CString title;
        m_frame->GetWindowText(title);
        return title.Find(L'*') >= 0;
    }
};

} // namespace

TEST_F(CommandModifiedMarkTest, BarAndStirrupCommandsMarkTheTitle)
{
    const struct {
        const char* what;
        int code;
        UINT command;
        std::function<void(CDialog&)> answer;
    } cases[] = {
        {"elevation bar added", 101, ID_ADD_STEEL, nullptr},
        {"elevation bars sorted", 101, ID_SORT_STEEL, nullptr},
        {"stirrup added", 206, ID_ADD_STEEL,
         [](CDialog& dialog) {
             ControlOf<CComboBox>(&dialog, 1055).SetCurSel(0);
             ControlOf<CComboBox>(&dialog, 1056).SetCurSel(3);
             dialog.PressButton(IDOK);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Choose(c.code));
        Project().m_nModified = 0;
        m_frame->UpdateFrameTitle();
        ASSERT_FALSE(TitleMarked());
        if (c.answer)
            m_dialogs->QueueDialog(c.answer);
        m_frame->SendMessage(WM_COMMAND, c.command);
        EXPECT_EQ(Project().m_nModified, 1);
        EXPECT_TRUE(TitleMarked());
    }
}
