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

// The pointer moved onto the middle of a widget from afar, so that the widget sees it enter.
inline std::string pointerEntering(const QWidget& widget)
{
    return "mousemove 1000 700 sleep 0.05 " + pointerTo(widget, widget.rect().center()) + " sleep 0.05";
}

inline void clickEntering(const QWidget& widget)
{
    ASSERT_TRUE(xdotool(pointerEntering(widget) + " click 1"));
}

inline void doubleClickEntering(const QWidget& widget)
{
    ASSERT_TRUE(xdotool(pointerEntering(widget) + " click --repeat 2 --delay 80 1"));
}

// Keys by their X names ("Right", "Escape", "a"), pressed and released one after the other.
inline void pressKeys(const std::string& names)
{
    ASSERT_TRUE(xdotool("key --delay 60 " + names));
}

}
