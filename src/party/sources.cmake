# The party's rules: no widgets, no screens.
qm_rules(
  party_preparation.cpp party_preparation.h
  premade_characters.cpp premade_characters.h
  roll_stats.cpp roll_stats.h)
