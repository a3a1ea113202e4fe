// Every code a member can meet in a pack slot: the catalogue's items and the
// empty slot.
#pragma once

#include <vector>

#include "state/item_catalog.h"
#include "state/item_codes.h"

namespace qmtest {

inline std::vector<double> PackCodes() {
  std::vector<double> codes{qm::kEmptySlot};
  for (const qm::CatalogItem& item : qm::ItemCatalog()) codes.push_back(item.code);
  return codes;
}

}  // namespace qmtest
