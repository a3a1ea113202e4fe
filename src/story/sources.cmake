# The story's rules (no widgets), built into qm_rules. One list a chapter.

# The generic story screen and the continuation after victory.
qm_rules(generic_rules.cpp continuation_rules.cpp)


# The cave.


# The dungeon maze and its level files.


# The break-in and the wizard's test.


# Harkus and the well.


# Reznick's bargain.
qm_rules(reznick_rules.cpp reznick_rules.h)


# The War Blade office.
qm_rules(evil_ending_rules.cpp evil_ending.h office_rules.cpp office_rules.h)


# The wizard's history and the pledge.


# The Borck army, Kaizar and the Vorn weapons.


# Slynndar and the endings.


# Golconda's Keep.

