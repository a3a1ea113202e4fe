# The world's rules: no widgets, no screens.
qm_rules(
  arrival.cpp arrival.h
  inn_training_rules.cpp inn_training_rules.h
  journey.cpp journey.h
  map_story.cpp map_story.h
  tavern_rules.cpp tavern_rules.h
  town_hall_rules.cpp town_hall_rules.h
  town_rules.cpp town_rules.h
  walker.cpp walker.h
  world_model.cpp world_model.h)
