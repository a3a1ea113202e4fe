# The story's rules (no widgets), built into qm_rules. One list a chapter.

# The generic story screen and the continuation after victory.
qm_rules(generic_rules.cpp continuation_rules.cpp)


# The cave.


# The dungeon maze and its level files.


# The break-in and the wizard's test.
qm_rules(wizard_rules.cpp)


# Harkus and the well.


# Reznick's bargain.


# The War Blade office.


# The wizard's history and the pledge.


# The Borck army, Kaizar and the Vorn weapons.


# Slynndar and the endings.


# Golconda's Keep.

