// A journey on the world map: walks of the marker, road encounter checks,
// messages and story fights, run one single step per tick of the layer's
// timers so every step is drawn. Fights are waited for without nesting event
// loops: the journey pauses and resumes when the battle is over. The map
// gives it hooks; no window is involved here.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "combat/battle_start.h"
#include "ui/services.h"
#include "world/walker.h"

namespace qm {

struct GameState;

// What the journey needs from the map.
struct JourneyHooks {
  std::function<void(Point)> moved;      // the marker moved: draw it
  std::function<void(bool)> setEnabled;  // the map takes input or not
  std::function<bool()> alive;           // the map is still open
  // Starts a battle and calls done once it and its reward screen are over.
  std::function<void(const BattleStart&, std::function<void(bool lost)> done)> fight;
};

class Journey {
 public:
  // Milliseconds between two single steps.
  static constexpr int kStepMs = 25;

  Journey(GameState& g, JourneyHooks hooks, Point marker);
  ~Journey();
  Journey(const Journey&) = delete;
  Journey& operator=(const Journey&) = delete;

  // Building the journey, in order.
  void Walk(const StepList& steps);  // its E steps are road encounter checks
  void Message(const QString& text, const ui::Title& title = QString());
  void Fight(const BattleStart& start);  // the map is disabled during it
  void Then(std::function<void()> action);

  // Runs the journey; the first step comes with the first tick.
  void Start();
  bool Running() const { return running_; }
  bool Finished() const { return finished_; }
  Point Marker() const { return marker_; }
  int Moves() const { return moves_; }

 private:
  struct Op;
  void Tick();
  // Runs ops until one single move was made (true) or the journey paused or
  // ended (false).
  bool RunUntilMoved();
  void RunCheck();
  void RunFight(const BattleStart& start);
  void Resume(bool lost);
  void Schedule();
  void StopTimer();
  void Abort();

  GameState& g_;
  JourneyHooks hooks_;
  Point marker_;
  std::vector<Op> ops_;
  size_t op_ = 0;
  std::unique_ptr<Walker> walker_;
  int timer_ = 0;
  int moves_ = 0;
  bool running_ = false;
  bool finished_ = false;
  bool paused_ = false;
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace qm

namespace qm {

// A journey along a route: its steps and checks, then TownNumber becomes the
// destination and arrived runs (the map snaps the marker and opens the
// arrival dialog).
void PlanTravel(Journey& journey, GameState& g, const Route& route, std::function<void()> arrived);

}  // namespace qm
