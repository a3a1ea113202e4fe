# The item rules: no widgets, no screens.
qm_rules(
  item_catalog.cpp item_catalog.h
  item_codes.h)
