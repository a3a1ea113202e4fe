// Saved games at the story's stages, made by the game itself: the good
// ending's walk is played from the main menu and, as it passes each stage,
// the game is saved by the game's own writer (the one behind the options
// window's "Save Game"). The files live in tests/fixtures/saves/; walks start
// from them with Walk::StartFrom. When the saved-game format or the story
// changes, write them afresh:
//   QM_UPDATE_GOLDEN=1 ./build/tests/test_story --gtest_filter='StorySaves.*'
// (then read the difference in git before committing it).
#pragma once

#include <QString>
#include <QStringList>
#include <span>

namespace qmtest {

struct StorySave {
  const char* file;   // under tests/fixtures/saves/
  const char* after;  // the start of the walk's transcript line that marks the stage
};

// The stages in the order the good ending passes them.
std::span<const StorySave> StorySaves();

struct StorySavesMade {
  bool ok = false;    // the walk took every step and every stage was saved
  QStringList saved;  // the files written, in order
  QString why;        // what went wrong, when not ok
};

// Plays the good ending's walk and saves the game at each stage into the
// folder (which must exist), each file under its own name.
StorySavesMade MakeStorySaves(const QString& folder);

}  // namespace qmtest
