# The battle's rules: no widgets, no screens. The battle benchmark runs on
# them alone.
qm_rules(
  battle_panel.cpp battle_panel.h
  battle_report.h
  battle_rules.cpp battle_rules.h
  box_report.cpp box_report.h
  call_animal.cpp call_animal.h
  fight_data.cpp fight_data.h
  heal_party.cpp heal_party.h
  monster_names.cpp monster_names.h
  opponents.cpp opponents.h
  reward_rules.cpp reward_rules.h
  rolls.cpp rolls.h
  special_powers.cpp special_powers.h
  spell_casting.cpp spell_casting.h
  spell_table.cpp spell_table.h)
