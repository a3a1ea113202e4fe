/*
 * Builds a screen's controls from a table of ControlRow records and applies a ScreenRow's caption,
 * border, size, placement and colour to the screen. PlaceRows first checks every name, then builds
 * each row by kind, applying the colours and flags that kind takes, then the font, auto-size and
 * state flags common to all controls, and indexes the results by name in the returned Form. A
 * colour field equal to kNoColour leaves the control's own colour.
 */
#include "ui/form.h"

#include <QSet>
#include <stdexcept>
#include <string>

#include "ui/controls.h"
#include "ui/option_button.h"
#include "ui/screen.h"
#include "ui/text_box.h"

namespace ui {

namespace {

bool Has(const ControlRow& row, RowFlag flag) {
  return (row.flags & flag) != 0;
}

bool HasColour(std::uint32_t bgr) {
  return bgr != kNoColour;
}

Label* PlaceLabel(Screen* screen, const ControlRow& row) {
  auto* label = new Label(screen, row.name, row.twips, row.caption);
  if (HasColour(row.fore)) label->SetForeColor(row.fore);
  if (HasColour(row.back)) label->SetBackColor(row.back);
  if (Has(row, kTransparent)) label->SetTransparent(true);
  if (Has(row, kBorder)) label->SetBorder(true);
  if (Has(row, kCentre)) label->SetAlignment(Align::Center);
  // Centre and Right both set the alignment; with both flags Right wins, being applied last.
  if (Has(row, kRight)) label->SetAlignment(Align::Right);
  if (Has(row, kWordWrap)) label->SetWordWrap(true);
  return label;
}

CommandButton* PlaceButton(Screen* screen, const ControlRow& row) {
  auto* button = new CommandButton(screen, row.name, row.twips, row.caption);
  if (HasColour(row.back)) button->SetBackColor(row.back);
  if (Has(row, kDefault)) button->SetDefault(true);
  if (Has(row, kWordWrap)) button->SetWordWrap(true);
  return button;
}

OptionButton* PlaceOption(Screen* screen, const ControlRow& row) {
  auto* option = new OptionButton(screen, row.name, row.twips, row.caption);
  if (HasColour(row.fore)) option->SetForeColor(row.fore);
  if (HasColour(row.back)) option->SetBackColor(row.back);
  return option;
}

TextBox* PlaceTextBox(Screen* screen, const ControlRow& row) {
  auto* box = new TextBox(screen, row.name, row.twips, row.caption);
  if (HasColour(row.fore)) box->SetForeColor(row.fore);
  if (HasColour(row.back)) box->SetBackColor(row.back);
  return box;
}

Image* PlaceImage(Screen* screen, const ControlRow& row) {
  // For images the caption field carries the picture name.
  auto* image = new Image(screen, row.name, row.twips, row.caption);
  if (HasColour(row.back)) image->SetBackColor(row.back);
  if (Has(row, kBorder)) image->SetBorder(true);
  return image;
}

Shape* PlaceShape(Screen* screen, const ControlRow& row) {
  auto* shape = new Shape(screen, row.name, row.twips, row.shape);
  shape->SetFillStyle(row.fill);
  if (HasColour(row.fore)) shape->SetBorderColor(row.fore);
  if (row.lineWidth > 0) shape->SetBorderWidth(row.lineWidth);
  if (HasColour(row.back)) shape->SetFillColor(row.back);
  // For shapes, back is the fill colour and shapeBack the colour behind the shape, opaque unless
  // the row is flagged transparent.
  if (HasColour(row.shapeBack)) {
    shape->SetBackColor(row.shapeBack);
    shape->SetBackOpaque(!Has(row, kTransparent));
  }
  return shape;
}

Line* PlaceLine(Screen* screen, const ControlRow& row) {
  // The rectangle holds the line's two ends. QRect::bottomRight is x+width-1, y+height-1, so a
  // rect at (100, 200) sized 50 by 10 gives a line from (100, 200) to (149, 209).
  const QPoint from = row.twips.topLeft();
  const QPoint to = row.twips.bottomRight();
  auto* line = new Line(screen, row.name, from.x(), from.y(), to.x(), to.y());
  if (HasColour(row.fore)) line->SetColor(row.fore);
  if (row.lineWidth > 0) line->SetBorderWidth(row.lineWidth);
  return line;
}

Timer* PlaceTimer(Screen* screen, const ControlRow& row) {
  return new Timer(screen, row.name, row.interval, !Has(row, kDisabled));
}

Control* PlaceOne(Screen* screen, const ControlRow& row) {
  switch (row.kind) {
    case Kind::Label:
      return PlaceLabel(screen, row);
    case Kind::Button:
      return PlaceButton(screen, row);
    case Kind::Option:
      return PlaceOption(screen, row);
    case Kind::TextBox:
      return PlaceTextBox(screen, row);
    case Kind::Image:
      return PlaceImage(screen, row);
    case Kind::Shape:
      return PlaceShape(screen, row);
    case Kind::Line:
      return PlaceLine(screen, row);
    case Kind::Timer:
      return PlaceTimer(screen, row);
  }
  return nullptr;
}

void CheckNames(Screen* screen, std::span<const ControlRow> rows) {
  QSet<QString> seen;
  for (const ControlRow& row : rows) {
    // A null name counts as empty and is rejected.
    const QString name = QString::fromUtf8(row.name ? row.name : "");
    if (name.isEmpty()) throw std::invalid_argument("a control row without a name");
    // Names already on the screen are refused too, so a second table cannot reuse them; all checks
    // run before any control is built, so a bad table adds nothing to the screen.
    if (seen.contains(name) || screen->FindControl(name)) {
      throw std::invalid_argument("two controls named " + name.toStdString());
    }
    seen.insert(name);
  }
}

void PlaceScreen(Screen* screen, const ScreenRow& row) {
  switch (row.place) {
    case Place::Centre:
      screen->CenterInDesign();
      return;
    case Place::At:
      screen->SetPosition(row.at.x(), row.at.y());
      return;
    case Place::Inside:
      screen->SetPositionInside(row.at.x(), row.at.y());
      return;
    case Place::Fill:
      screen->FillDesignArea();
      return;
  }
}

}  // namespace

void ApplyScreenRow(Screen* screen, const ScreenRow& row) {
  // The row must name this screen; a mismatch throws before any setting changes.
  if (screen->Name() != QString::fromUtf8(row.name ? row.name : "")) {
    throw std::invalid_argument("the screen row of " + std::string(row.name ? row.name : "") +
                                " given to " + screen->Name().toStdString());
  }
  screen->SetCaption(QString::fromUtf8(row.caption));
  screen->SetBorder(row.border);
  // A filled screen takes its size from the design area; the other placements set the client size
  // first so centring and positioning use the new size.
  if (row.place != Place::Fill) screen->SetClientSize(row.twips.width(), row.twips.height());
  PlaceScreen(screen, row);
  screen->SetBackColor(row.back);
}

Control* Form::Find(const QString& name) const {
  const auto it = controls_.find(name);
  // nullptr for a name not placed by this form.
  return it == controls_.end() ? nullptr : it->second;
}

Form PlaceRows(Screen* screen, std::span<const ControlRow> rows) {
  CheckNames(screen, rows);
  Form form;
  for (const ControlRow& row : rows) {
    Control* control = PlaceOne(screen, row);
    // Zero or fewer points keep the default font size.
    if (row.points > 0) control->SetFontSize(row.points);
    if (Has(row, kPlain)) control->SetFontBold(false);
    if (Has(row, kItalic)) control->SetFontItalic(true);
    // Sized to its text in its own font, so after the font.
    if (auto* label = dynamic_cast<Label*>(control); label && Has(row, kAutoSize)) {
      label->SetAutoSize(true);
    }
    if (Has(row, kHidden)) control->SetVisible(false);
    // Timers already took kDisabled as their start state in PlaceTimer.
    if (Has(row, kDisabled) && row.kind != Kind::Timer) control->SetEnabled(false);
    if (Has(row, kClickThrough)) control->SetMouseTransparent(true);
    // Names were checked unique, so each entry is new.
    form.controls_[control->Name()] = control;
  }
  return form;
}

}  // namespace ui
