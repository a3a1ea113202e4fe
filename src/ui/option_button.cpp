/*
 * Wraps a Qt radio button as a game control: the constructor parents it to the screen's client
 * area, registers it with the screen and turns each switch to checked into a call of onClick.
 * Colours are kept as BGR values and pushed into the palette by UpdateStyle after each change.
 */
#include "ui/option_button.h"

#include "ui/geometry.h"
#include "ui/screen.h"

namespace ui {

OptionButton::OptionButton(Screen* screen, const QString& name, const QRect& twips,
                           const QString& caption)
    : QRadioButton(screen->Client()), Control(screen, name, twips) {
  setObjectName(name);
  setAutoExclusive(true);  // siblings on the client area form the group
  SetCaption(caption);
  UpdateStyle();
  connect(this, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Fire(onClick);
  });
  screen->AddControl(this);
}

void OptionButton::SetCaption(const QString& caption) {
  caption_ = caption;
  setText(caption);
  QString plain = caption;
  // The accessible name drops every '&', so a caption such as "&Yes" is read as "Yes".
  setAccessibleName(plain.remove('&'));
}

void OptionButton::SetForeColor(std::uint32_t bgr) {
  fore_ = bgr;
  UpdateStyle();
}

void OptionButton::SetBackColor(std::uint32_t bgr) {
  back_ = bgr;
  UpdateStyle();
}

void OptionButton::SetValue(bool value) {
  if (value) {
    setChecked(true);
    return;
  }
  // An exclusive group refuses to clear its checked button; lift that
  // for the moment.
  setAutoExclusive(false);
  setChecked(false);
  setAutoExclusive(true);
}

void OptionButton::Click() {
  if (isVisible() && isEnabled()) click();
}

void OptionButton::UpdateStyle() {
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, BgrColor(fore_));
  pal.setColor(QPalette::Window, BgrColor(back_));
  setPalette(pal);
  setAutoFillBackground(true);
  update();
}

}  // namespace ui
