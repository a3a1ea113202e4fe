/*
 * Turns the design's units into what the widget layer draws with: twips to pixels at a scale
 * factor, blue-green-red values to colours, point sizes to pixel-sized fonts, and the window's
 * size to the factor the screens are drawn at.
 */
#include "ui/geometry.h"

#include <algorithm>
#include <cmath>

namespace ui {

// Rounds to the nearest pixel: 240 twips at f = 1.5 gives 240 * 1.5 / 15 = 24.
int TwipsToPixels(int twips, double f) {
  return static_cast<int>(std::lround(twips * f / kTwipsPerPixel));
}

// Edges are rounded rather than the size, so rectangles that share an edge in twips share it in
// pixels. {240, 2040, 4095, 615} at f = 1 gives left 16 and right 4335 / 15 = 289, a width of 273.
QRect TwipsToPixels(const QRect& twips, double f) {
  const int left = TwipsToPixels(twips.x(), f);
  const int top = TwipsToPixels(twips.y(), f);
  const int right = TwipsToPixels(twips.x() + twips.width(), f);
  const int bottom = TwipsToPixels(twips.y() + twips.height(), f);
  return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

// The low byte is red: 0x00FF0000 gives pure blue.
QColor BgrColor(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

QFont GameFont(double points, double f, bool bold, bool italic) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setBold(bold);
  font.setItalic(italic);
  // 8.25 points at f = 1 gives 8.25 * 96 / 72 = 11 pixels, and never less than 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * f))));
  return font;
}

// A 1280x960 window gives fx = 1280 * 15 / 9600 = 2 and fy = 2, so 2. The factor is never below
// 0.25.
double FitFactor(const QSize& available) {
  const double fx = available.width() * double(kTwipsPerPixel) / kDesignWidthTw;
  const double fy = available.height() * double(kTwipsPerPixel) / kDesignHeightTw;
  return std::max(0.25, std::min(fx, fy));
}

}  // namespace ui
