# The item rules: no widgets, no screens.
qm_rules(
  inventory_rules.cpp inventory_rules.h
  shop_rules.cpp shop_rules.h
  item_services.cpp item_services.h
  scroll_rules.cpp scroll_rules.h)
