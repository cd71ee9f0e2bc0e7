// The bar forms' context menu opens wherever the user right-clicks the form: on its table, on
// its sketch and on its background.
#include "FormsTestSupport.h"

#include <QApplication>
#include <QContextMenuEvent>

// Each entry pairs a form's category with the control id of its sketch; for each form the menu is
// opened once on the sketch control and once on the form's own widget.
TEST_F(FormsTest, TheBarFormsContextMenuOpensFromTheSketchAndTheBackground)
{
    OpenSample();
    const struct {
        int category;
        UINT sketch;
    } forms[] = {{101, 1073}, {206, 1024}};
    for (const auto& form : forms) {
        ASSERT_TRUE(Choose(form.category));
        CWnd* view = m_frame->GetCurrentForm();
        QWidget* places[] = {FindControl(view, form.sketch)->GetWidget(), view->GetWidget()};
        for (QWidget* place : places) {
            const QPoint at(3, 3);
            const QPoint screen = place->mapToGlobal(at);
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, screen);
            // The count is read before one menu answer is queued. If it is back to this count
            // after the event, a menu opened and used up that answer.
            const std::size_t menus = m_dialogs->PendingAnswers();
            m_dialogs->QueueMenuCommand(0);
            QApplication::sendEvent(place, &click);
            EXPECT_EQ(m_dialogs->PendingAnswers(), menus) << form.category << " " << (place == view->GetWidget());
            // The menu must open at the click's screen point, which is the local (3,3) mapped
            // through the widget, not at the local point.
            EXPECT_EQ(m_dialogs->LastMenuPosition().x, screen.x()) << form.category;
            EXPECT_EQ(m_dialogs->LastMenuPosition().y, screen.y()) << form.category;
        }
    }
}
