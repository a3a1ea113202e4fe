# The story's rules (no widgets), built into qm_rules. One list a chapter.

# The generic story screen and the continuation after victory.
qm_rules(story_rules_placeholder.cpp)


# The cave.


# The dungeon maze and its level files.


# The break-in and the wizard's test.


# Harkus and the well.
qm_rules(harkus_rules.cpp)


# Reznick's bargain.


# The War Blade office.


# The wizard's history and the pledge.


# The Borck army, Kaizar and the Vorn weapons.


# Slynndar and the endings.


# Golconda's Keep.
qm_rules(golconda_rules.cpp)

