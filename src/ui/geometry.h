// Design units: places and sizes in twips (15 to a pixel of the 640x480
// design area), fonts in points, colours as blue-green-red values.
#pragma once

#include "ui/widget_layer.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <cstdint>

namespace ui {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kDesignWidthTw = 9600;
inline constexpr int kDesignHeightTw = 7200;

// Twips to device-independent pixels at scale factor f.
int TwipsToPixels(int twips, double f);
QRect TwipsToPixels(const QRect& twips, double f);

// A blue-green-red value as the original wrote it (&H00BBGGRR&).
QColor BgrColor(std::uint32_t bgr);

// The game's face: Liberation Sans bold at the given point size, scaled.
// Points are mapped at 96 dpi times f, as pixels, so the size does not depend
// on the screen's own dpi.
QFont GameFont(double points, double f, bool bold = true, bool italic = false);

// The largest factor at which the design area fits into size (letterboxed).
double FitFactor(const QSize& available);

}  // namespace ui
