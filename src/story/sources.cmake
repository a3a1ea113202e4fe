# The story's rules (no widgets), built into qm_rules. One list a chapter.

# The generic story screen and the continuation after victory.
qm_rules(story_rules_placeholder.cpp)


# The cave.


# The dungeon maze and its level files.


# The break-in and the wizard's test.


# Harkus and the well.


# Reznick's bargain.


# The War Blade office.


# The wizard's history and the pledge.


# The Borck army, Kaizar and the Vorn weapons.
qm_rules(borck_rules.cpp borck_rules.h)


# Slynndar and the endings.
qm_rules(slynndar_rules.cpp slynndar_rules.h)


# Golconda's Keep.

