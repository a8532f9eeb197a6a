#pragma once

// The colours the drawing tests paint and read back, as the screen's pixels hold them.

#include <QColor>

inline const QRgb white = qRgb(255, 255, 255);
inline const QRgb red = qRgb(255, 0, 0);
inline const QRgb green = qRgb(0, 255, 0);
inline const QRgb blue = qRgb(0, 0, 255);
inline const QRgb black = qRgb(0, 0, 0);
