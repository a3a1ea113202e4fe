// A screen's design as rows of a table: one row for the screen itself, one
// row per control, each applied by one call.
//
// The screen row says what the design says of the window: its name, caption,
// border, client size in twips, where it goes and its back colour:
//
//   const ui::ScreenRow kTavern = {.name = screen::kTavern, .caption = "The Tavern",
//                                  .border = ui::Border::FixedDialog,
//                                  .twips = {7350, 5625}, .back = ui::kTeal};
//   Tavern::Tavern() : ui::Screen(kTavern.name) { ui::ApplyScreenRow(this, kTavern); ... }
//
// Each row says what the design says of one control: its kind, name,
// rectangle in twips, caption, font and colours, and a few flags. A screen
// lists its rows once and places them in its constructor:
//
//   const ui::ControlRow kRows[] = {
//       {.kind = ui::Kind::Label, .name = "Label1", .twips = {240, 2040, 4095, 615},
//        .caption = "What can I get ya?", .points = 13.5, .back = ui::kCyan,
//        .flags = ui::kBorder | ui::kCentre},
//       {.kind = ui::Kind::Button, .name = "Command1", .twips = {240, 3000, 6870, 495},
//        .caption = "Leave", .points = 12, .flags = ui::kDefault},
//       {.kind = ui::Kind::Image, .name = "Pic", .twips = {4440, 120, 2760, 2745},
//        .caption = "Gullus"},  // an image's caption is its picture's name
//   };
//   ui::Form form = ui::PlaceRows(this, kRows);
//   form.Get<ui::CommandButton>("Command1")->onClick = [this] { Leave(); };
//
// Left out, a field keeps the layer's default: font 8.25 points bold, the
// control's own colours, visible and enabled. Handlers are set on the
// controls the builder returns (or later through Screen::Find).
#pragma once

#include "ui/widget_layer.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <map>
#include <span>

#include "ui/colours.h"
#include "ui/screen.h"
#include "ui/shapes.h"

namespace ui {

class Control;
class Screen;

// Where a screen goes in the design area (the backdrop).
enum class Place {
  Centre,  // centred
  At,      // its outer frame's top-left corner at the row's point
  Inside,  // at the point, moved up just enough to stay inside the design area
  Fill,    // the whole design area, without a border (its size is the area's)
};

struct ScreenRow {
  const char* name = "";  // a name of state/screen_names.h
  const char* caption = "";
  Border border = Border::FixedSingle;
  QSize twips{};  // the client area
  Place place = Place::Centre;
  QPoint at{};  // At and Inside
  std::uint32_t back = kGrey;
};

// Gives the screen its row's caption, border, size, place and back colour. A
// row of another screen's name is a mistake in the table: it throws
// std::invalid_argument and changes nothing.
void ApplyScreenRow(Screen* screen, const ScreenRow& row);

// A timer row: its rectangle is unused, .interval gives the interval in
// milliseconds and kDisabled leaves it stopped. A line row: its ends are the
// rectangle's top-left and bottom-right corners, .fore its colour.
enum class Kind { Label, Button, Option, TextBox, Image, Shape, Line, Timer };

// Flags of a row; combine them with |.
enum RowFlag : unsigned {
  kHidden = 1u << 0,       // not visible
  kDisabled = 1u << 1,     // takes no input
  kTransparent = 1u << 2,  // a label (or a shape's back) that shows what lies below it
  kBorder = 1u << 3,       // a label or image with a border
  kCentre = 1u << 4,       // a label's text centred
  kRight = 1u << 5,        // a label's text to the right
  kWordWrap = 1u << 6,     // a label's or a button's text wraps
  kAutoSize = 1u << 7,     // a label sized to its text
  kDefault = 1u << 8,      // the screen's default button (Enter presses it)
  kPlain = 1u << 9,        // not bold (the layer's font is bold)
  kItalic = 1u << 10,
  kClickThrough = 1u << 11,  // the mouse goes through to what lies below
};

// A colour the row leaves as the control's own.
inline constexpr std::uint32_t kNoColour = 0xFFFFFFFFu;

struct ControlRow {
  Kind kind = Kind::Label;
  const char* name = "";
  QRect twips{};
  // The caption (label, button, option), the text (text box) or the
  // picture's name (image).
  const char* caption = "";
  double points = 0;  // font size; 0 keeps the layer's 8.25
  // Text colour (label, option, text box), or a shape's outline.
  std::uint32_t fore = kNoColour;
  // Back colour (label: makes it opaque; button, option, text box, image),
  // or a shape's fill.
  std::uint32_t back = kNoColour;
  unsigned flags = 0;
  // Shapes only.
  ShapeKind shape = ShapeKind::Rectangle;
  FillStyle fill = FillStyle::Transparent;
  // A shape's own back, painted behind a hatched fill (left out: none); with
  // kTransparent the colour is kept for later and nothing is painted yet.
  std::uint32_t shapeBack = kNoColour;
  // Timers only.
  int interval = 0;
  // A line's or shape's outline width in pixels of the design area (0 keeps
  // the layer's 1).
  int lineWidth = 0;
};

// A command button's row, the commonest row, in one call.
constexpr ControlRow ButtonRow(const char* name, QRect twips, const char* caption,
                               double points = 0, unsigned flags = 0) {
  return {.kind = Kind::Button,
          .name = name,
          .twips = twips,
          .caption = caption,
          .points = points,
          .flags = flags};
}

// A boxed label's row: bordered, on its back colour, its text centred unless
// other flags are given.
constexpr ControlRow BoxedLabelRow(const char* name, QRect twips, const char* caption,
                                   double points, std::uint32_t back, unsigned flags = kCentre) {
  return {.name = name,
          .twips = twips,
          .caption = caption,
          .points = points,
          .back = back,
          .flags = kBorder | flags};
}

// The controls a builder placed, by name. They belong to the screen and live
// as long as it does.
class Form {
 public:
  Control* Find(const QString& name) const;
  // The control as its own class; nullptr when the name is not on the form
  // or the control is of another class.
  template <typename T>
  T* Get(const QString& name) const {
    return dynamic_cast<T*>(Find(name));
  }
  int Count() const { return static_cast<int>(controls_.size()); }

 private:
  friend Form PlaceRows(Screen* screen, std::span<const ControlRow> rows);
  std::map<QString, Control*> controls_;
};

// Builds one control per row on the screen, in the rows' order (which is
// also the tab order). A row with an empty name, or a name already on the
// screen, is a mistake in the table: it throws std::invalid_argument before
// anything is placed.
Form PlaceRows(Screen* screen, std::span<const ControlRow> rows);

}  // namespace ui
