// Where the host's window goes when the editor brings it forward: beside the editor's window
// where the screen has room, so that the drawing does not hide the design it was drawn from.
#pragma once

#include <QRect>

class WindowBeside {
public:
    // The narrowest the host's window is made to fit beside the editor.
    static constexpr int kMinWidth = 480;

    // The frame for `own` (the host's window frame) that keeps clear of `other` (the editor's):
    // right of it, else left of it, as wide as it was or as the room there allows, top aligned
    // with `other` and within `screen`. `own` unchanged when it does not overlap `other`, or
    // neither side has kMinWidth of room.
    static QRect place(const QRect& own, const QRect& other, const QRect& screen);
};
