// An option (radio) button. The option buttons of one screen form one group:
// choosing one clears the others.
#pragma once

#include "ui/widget_layer.h"

#include <QRadioButton>
#include <cstdint>
#include <functional>

#include "ui/colours.h"
#include "ui/control.h"

namespace ui {

class OptionButton : public QRadioButton, public Control {
  Q_OBJECT
 public:
  OptionButton(Screen* screen, const QString& name, const QRect& twips,
               const QString& caption = {});
  QWidget* Widget() override { return this; }

  void SetCaption(const QString& caption);
  const QString& Caption() const { return caption_; }
  void SetForeColor(std::uint32_t bgr);
  void SetBackColor(std::uint32_t bgr);

  bool Value() const { return isChecked(); }
  // As in the original, choosing the option from code (false to true) runs
  // its click handler too. Setting false clears it without a click.
  void SetValue(bool value);

  QString Text() const override { return caption_; }
  // Chooses the option as the player would (nothing on a hidden or
  // disabled one).
  void Click() override;
  // Runs whenever the option becomes the chosen one.
  std::function<void()> onClick;

 private:
  void UpdateStyle();

  QString caption_;
  std::uint32_t fore_ = 0;
  std::uint32_t back_ = kGrey;
};

}  // namespace ui
