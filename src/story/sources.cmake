# The story's rules (no widgets), built into qm_rules. One list a chapter.

# The generic story screen and the continuation after victory.
qm_rules(generic_rules.cpp continuation_rules.cpp)


# The cave.
qm_rules(cave_rules.cpp cave_rules.h)


# The dungeon maze and its level files.


# The break-in and the wizard's test.


# Harkus and the well.


# Reznick's bargain.


# The War Blade office.


# The wizard's history and the pledge.
qm_rules(wizard_history_rules.cpp wizard_history_rules.h)


# The Borck army, Kaizar and the Vorn weapons.
qm_rules(borck_rules.cpp borck_rules.h)


# Slynndar and the endings.
qm_rules(slynndar_rules.cpp slynndar_rules.h)


# Golconda's Keep.

