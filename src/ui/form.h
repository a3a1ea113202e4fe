// A screen's controls as rows of a table, placed by one builder.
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

#include <QRect>
#include <QString>
#include <cstdint>
#include <map>
#include <span>

#include "ui/colours.h"
#include "ui/shapes.h"

namespace ui {

class Control;
class Screen;

enum class Kind { Label, Button, Option, TextBox, Image, Shape };

// Flags of a row; combine them with |.
enum RowFlag : unsigned {
  kHidden = 1u << 0,       // not visible
  kDisabled = 1u << 1,     // takes no input
  kTransparent = 1u << 2,  // a label that shows what lies below it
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
  QRect twips;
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
};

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
