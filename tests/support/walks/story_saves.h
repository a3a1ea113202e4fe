// Saved games at the story's stages, made by the game itself: the good
// ending's walk is played from the main menu and, as each of its stretches
// ends at a stage, the game is saved by the game's own writer (the one behind
// the options window's "Save Game"). The same run's transcript is the good
// ending's, so the long walk is played once for both. The files live in
// tests/fixtures/saves/; walks start from them with Walk::StartFrom. When the
// saved-game format or the story changes, write them afresh:
//   QM_UPDATE_GOLDEN=1 ./build/tests/test_story --gtest_filter='StorySaves.*'
// (then read the difference in git before committing it).
#pragma once

#include <QString>
#include <QStringList>

#include "support/walks/story_walk.h"

namespace qmtest {

// The saved games of the stages, in the order the good ending passes them.
QStringList StorySaveFiles();

struct GoodEndingPlayed {
  WalkResult walk;    // the good ending's transcript, compared with its file
  QStringList saved;  // the saved games written, in order
  QString why;        // what went wrong with the saves ("" when every stage was saved)
};

// Plays the good ending once, comparing its transcript with its file (with
// QM_UPDATE_GOLDEN=1 written instead), and saves the game at each stage
// into the folder (which must exist), each file under its own name.
GoodEndingPlayed PlayGoodEndingSavingStages(const QString& folder);

}  // namespace qmtest
