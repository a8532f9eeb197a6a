#pragma once

// Mouse and keys given through the X server, as a user gives them: they reach the window that the
// window manager gave the input, and the widget under the pointer.

#include <QPoint>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace runwindow::test {

// Runs xdotool with the arguments; false when it failed.
inline bool xdotool(const std::string& arguments)
{
    return std::system(("xdotool " + arguments).c_str()) == 0;
}

// The pointer at the middle of widget, coming from afar so that the widget sees it enter.
inline std::string pointerOn(const QWidget& widget)
{
    const QPoint at = widget.mapToGlobal(widget.rect().center());
    return "mousemove 1000 700 sleep 0.05 mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " sleep 0.05";
}

inline void clickOn(const QWidget& widget)
{
    ASSERT_TRUE(xdotool(pointerOn(widget) + " click 1"));
}

inline void doubleClickOn(const QWidget& widget)
{
    ASSERT_TRUE(xdotool(pointerOn(widget) + " click --repeat 2 --delay 80 1"));
}

// Keys by their X names ("Right", "Escape", "a"), pressed and released one after the other.
inline void pressKeys(const std::string& names)
{
    ASSERT_TRUE(xdotool("key --delay 60 " + names));
}

}
