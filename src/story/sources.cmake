# The story's rules (no widgets): listed here, built into qm_rules.
qm_rules(
  story_rules_placeholder.cpp
)
