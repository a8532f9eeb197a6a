#pragma once

// The X server's pointer, wheel and keys driven as a user drives them, through xdotool.

#include <QPoint>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace qaros::test {

inline bool xdotool(const std::string& arguments)
{
    return std::system(("xdotool " + arguments).c_str()) == 0;
}

// The pointer moved onto a point of a widget, as "mousemove" arguments.
inline std::string pointerTo(const QWidget& widget, QPoint at)
{
    const QPoint place = widget.mapToGlobal(at);
    return "mousemove " + std::to_string(place.x()) + " " + std::to_string(place.y());
}

// A left click in the middle of a widget, by the X server's pointer.
inline void clickOn(const QWidget& widget)
{
    EXPECT_TRUE(xdotool(pointerTo(widget, widget.rect().center()) + " click 1"));
}

}
