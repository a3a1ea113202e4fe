#include "ui/form.h"

#include <QSet>
#include <stdexcept>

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
  if (Has(row, kRight)) label->SetAlignment(Align::Right);
  if (Has(row, kWordWrap)) label->SetWordWrap(true);
  if (Has(row, kAutoSize)) label->SetAutoSize(true);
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
  auto* image = new Image(screen, row.name, row.twips, row.caption);
  if (HasColour(row.back)) image->SetBackColor(row.back);
  if (Has(row, kBorder)) image->SetBorder(true);
  return image;
}

Shape* PlaceShape(Screen* screen, const ControlRow& row) {
  auto* shape = new Shape(screen, row.name, row.twips, row.shape);
  shape->SetFillStyle(row.fill);
  if (HasColour(row.fore)) shape->SetBorderColor(row.fore);
  if (HasColour(row.back)) shape->SetFillColor(row.back);
  return shape;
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
  }
  return nullptr;
}

void CheckNames(Screen* screen, std::span<const ControlRow> rows) {
  QSet<QString> seen;
  for (const ControlRow& row : rows) {
    const QString name = QString::fromUtf8(row.name ? row.name : "");
    if (name.isEmpty()) throw std::invalid_argument("a control row without a name");
    if (seen.contains(name) || screen->FindControl(name)) {
      throw std::invalid_argument("two controls named " + name.toStdString());
    }
    seen.insert(name);
  }
}

}  // namespace

Control* Form::Find(const QString& name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

Form PlaceRows(Screen* screen, std::span<const ControlRow> rows) {
  CheckNames(screen, rows);
  Form form;
  for (const ControlRow& row : rows) {
    Control* control = PlaceOne(screen, row);
    if (row.points > 0) control->SetFontSize(row.points);
    if (Has(row, kPlain)) control->SetFontBold(false);
    if (Has(row, kItalic)) control->SetFontItalic(true);
    if (Has(row, kHidden)) control->SetVisible(false);
    if (Has(row, kDisabled)) control->SetEnabled(false);
    if (Has(row, kClickThrough)) control->SetMouseTransparent(true);
    form.controls_[control->Name()] = control;
  }
  return form;
}

}  // namespace ui
