/*
 * Computes where the host's window frame goes so it sits beside the editor's frame instead of over
 * it. It takes the side with room for kMinWidth, narrows the frame to fit, and keeps it on the
 * screen.
 */
#include "WindowBeside.h"

#include <algorithm>

QRect WindowBeside::place(const QRect& own, const QRect& other, const QRect& screen)
{
    if (other.isEmpty() || !own.intersects(other))
        return own;
    // Room counts whole pixel columns, since QRect::right() is the last column inside the frame:
    // with other.right() at 999 and screen.right() at 1919, there are 920 free columns, from 1000
    // to 1919.
    const int rightRoom = screen.right() - other.right();
    const int leftRoom = other.left() - screen.left();
    QRect placed = own;
    if (rightRoom >= kMinWidth) {
        placed.setWidth(std::min(own.width(), rightRoom));
        placed.moveLeft(other.right() + 1);
    } else if (leftRoom >= kMinWidth) {
        placed.setWidth(std::min(own.width(), leftRoom));
        placed.moveRight(other.left() - 1);
    } else {
        return own;
    }
    // The height is capped at the screen height first, so the clamp's upper bound below never
    // falls under screen.top().
    placed.setHeight(std::min(own.height(), screen.height()));
    // The top is clamped so the whole frame stays on the screen. On a screen whose top is 0 and
    // bottom is 1079, an 800-high frame can start at row 280 at most, so an editor top of 500
    // gives a top of 280.
    placed.moveTop(std::clamp(other.top(), screen.top(), screen.bottom() + 1 - placed.height()));
    return placed;
}
