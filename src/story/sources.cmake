# The story's rules (no widgets), built into qm_rules. One list a chapter.

# The generic story screen and the continuation after victory.
qm_rules(generic_rules.cpp continuation_rules.cpp)


# The cave.
qm_rules(facing.cpp facing.h cave_rules.cpp cave_rules.h)


# The dungeon maze and its level files.
qm_rules(level_file.cpp level_file.h dungeon_rules.cpp dungeon_rules.h level_check.cpp level_check.h)


# The break-in and the wizard's test.
qm_rules(wizard_rules.cpp)


# Harkus and the well.
qm_rules(harkus_rules.cpp)


# Reznick's bargain.
qm_rules(reznick_rules.cpp reznick_rules.h)


# The War Blade office.
qm_rules(evil_ending_rules.cpp evil_ending.h office_rules.cpp office_rules.h)


# The wizard's history and the pledge.
qm_rules(wizard_history_rules.cpp wizard_history_rules.h)


# The Borck army, Kaizar and the Vorn weapons.
qm_rules(borck_rules.cpp borck_rules.h)


# Slynndar and the endings.
qm_rules(slynndar_rules.cpp slynndar_rules.h)
