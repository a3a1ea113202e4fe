// The walks, one step a line. Routes through the cave: from its entrance in
// the rain to the wizard's door, and from the door (facing east) out of the
// exit hole.
#include "state/game_state.h"
#include "support/walks/story_walk.h"

namespace qmtest {

namespace {

using ui::Answer;

constexpr const char* kEntranceToDoor = "F F F R F L F F R F F L F F L F F F L F R F F";
constexpr const char* kDoorToExit = "F L F R F F F R F F R F F L F F R F L F F F F";

// "Start at Zalbor's Cave": the Ugh at the door, won, and the wizard asks.
void ToTheWizardsQuestion(StoryRun& r) {
  Walk& w = r.w;
  r.ToTheMainMenu();
  w.Cheat("Start at Zalbor's Cave");
  w.ExpectBox("no ordinary cave");
  w.ExpectScreen("Maze");
  w.Route("Maze", kEntranceToDoor);
  w.ExpectBox("you are their dinner!");
  w.Fight();
  w.Click("Continue");
  w.ExpectScreen("TalkToZalbor");
}

void D2(StoryRun& r) {
  Walk& w = r.w;
  ToTheWizardsQuestion(r);
  w.Click("\"To pillage, plunder and kill the weak.\"");
  w.Click("State Your Answer");
  r.ExpectDefeat();
}

void D3(StoryRun& r) {
  Walk& w = r.w;
  ToTheWizardsQuestion(r);
  w.Click("\"Purpose?  The only true purpose in life is to");
  w.Click("State Your Answer");
  r.ExpectDefeat();
}

// Glory and gold: the wizard sends the party away and his door stays shut.
void S1(StoryRun& r) {
  Walk& w = r.w;
  ToTheWizardsQuestion(r);
  w.Click("\"To seek glory and gold.\"");
  w.Click("State Your Answer");
  w.ExpectScreen("Maze");
  w.ExpectFlag("WizardQuest", 99);
  w.Route("Maze", "L L F");
  w.ExpectBox("You're not wanted there.");
  w.ExpectScreen("Maze");
  r.State("the door shut");
  w.Route("Maze", kDoorToExit);
  w.ExpectScreen("MapScreen");
  r.State("out of the cave");
}

constexpr StoryWalk kWalks[] = {
    {"d2", 2, D2},
    {"d3", 3, D3},
    {"s1", 101, S1},
};

}  // namespace

std::span<const StoryWalk> StoryWalks() {
  return kWalks;
}

}  // namespace qmtest
