// The two "Character List" pickers: characterlist names the member who gets
// the item an open inventory trades; characterlist2 the member who gets a
// shop's purchase, or gives the purchase up.
#pragma once

#include <cstdint>

#include "ui/form.h"
#include "ui/screen.h"

namespace qm {

// The shared design: six member buttons, hidden until the load shows one per
// member, captioned with the members' names.
class CharacterListPicker : public ui::Screen {
  Q_OBJECT
 public:
  explicit CharacterListPicker(const ui::ScreenRow& screenRow);
  void OnLoad() override;

 protected:
  virtual void Pick(int k) = 0;
};

// The trade picker. It moves the item of the slot the inventory selected
// into the first empty pack slot of the member picked; the inventory's own
// member cannot be picked.
class TradePicker : public CharacterListPicker {
  Q_OBJECT
 public:
  TradePicker();
  void OnLoad() override;

 protected:
  void Pick(int k) override;

 private:
  int slot_ = 0;
};

// The purchase picker. It keeps the code bought (ItemInHand at its load) and
// gives it to the member picked, or forfeits it on "Cancel Sale".
class PurchasePicker : public CharacterListPicker {
  Q_OBJECT
 public:
  PurchasePicker();
  void OnLoad() override;
  double Bought() const { return code_; }

 protected:
  void Pick(int k) override;

 private:
  void CancelSale();
  double code_ = 0;
};

}  // namespace qm
