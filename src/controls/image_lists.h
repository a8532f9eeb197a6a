#pragma once

// The shared icon lists of the system: 120 small icons of 16 x 16 pixels and
// 150 large ones of 32 x 32, taken by 1-based index. Each index keeps its
// icon; the host window may replace entries with pictures of its own.

#include <QImage>

namespace controls {

constexpr int smallIconCount = 120;
constexpr int largeIconCount = 150;

// The icon of that index; a null image outside 1..count.
QImage smallIcon(int index);
QImage largeIcon(int index);

void setSmallIcon(int index, const QImage& icon);
void setLargeIcon(int index, const QImage& icon);

}
