// Where the host's window goes when the editor brings it forward: beside the editor's window
// where the screen has room, never over it when it can be helped.
#include "WindowBeside.h"

#include <gtest/gtest.h>

TEST(WindowBesideTest, TheHostKeepsClearOfTheEditorWhereThereIsRoom)
{
    const QRect screen(0, 0, 1600, 900);
    const QRect host(300, 127, 1000, 760);
    const struct {
        const char* what;
        QRect own;
        QRect editor;
        QRect placed;
    } cases[] = {
        // The reviewer's screen: the editor at the left, 961 wide; 638 pixels are free right of it.
        {"room on the right", host, QRect(1, 0, 961, 796), QRect(962, 0, 638, 760)},
        {"wide room keeps the width", QRect(100, 100, 500, 400), QRect(0, 20, 700, 600), QRect(700, 20, 500, 400)},
        {"room only on the left", host, QRect(500, 50, 700, 700), QRect(0, 50, 500, 760)},
        {"too tall for the screen", QRect(300, 0, 1000, 1000), QRect(0, 50, 900, 700), QRect(900, 0, 700, 900)},
        {"no overlap: left where it is", QRect(1000, 100, 500, 500), QRect(0, 0, 961, 796), QRect(1000, 100, 500, 500)},
        {"no room on either side", host, QRect(0, 0, 1600, 900), host},
        {"room short of the narrowest", host, QRect(400, 0, 800, 900), host},
        {"no editor frame given", host, QRect(), host},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WindowBeside::place(c.own, c.editor, screen), c.placed);
    }
}
