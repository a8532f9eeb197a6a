#pragma once

// What the control skins do alike: finding their controls on a window, the "NO" tag, cutting a
// skin picture into state images and the events they answer while hidden.

#include "tarvel/store_dc.h"

#include <QImage>

#include <cstdint>
#include <vector>

class QWidget;

namespace tarvel {

// True when the widget's class name, or that of a class it derives from, contains the text.
bool ClassNameContains(const QWidget* widget, const char* text);

// Controls tagged "NO" (exactly) are left alone.
bool IsTaggedNo(const QWidget* widget);

// The window's controls in its own order, whatever container holds them.
std::vector<QWidget*> ControlsOf(QWidget* window);

// Width of one state of a strip of states (rounded, halves to even).
int StateWidth(int pictureWidth, int states);

// Cuts the store into states images of stateWidth x the store's height, image i from x = i * stateWidth.
std::vector<QImage> BuildStateImages(const StoreDc& store, int states, int stateWidth);

// Events that a skin swallows without drawing while its control is hidden. Geometry, style and
// focus events still reach a hidden control: Qt sends them while showing and hiding it.
bool SwallowedWhileHidden(std::int32_t eventType);

}
