/*
 * Runs a queued list of ops, one visible step per timer tick. Walk, Message, Fight and Then append
 * ops, and Start schedules the first tick. Each Tick runs ops until the marker moves once, the
 * journey pauses for a fight, or the list ends. A fight pauses the journey, and Resume continues
 * it from the fight's done callback. Timer and fight callbacks hold weak copies of token_, which
 * expire when the Journey is destroyed, so callbacks that come late do nothing.
 */
#include "world/journey.h"

#include "state/game_state.h"

namespace qm {

struct Journey::Op {
  enum class Kind { Walk, Message, Fight, Then } kind;
  StepList steps{};
  QString text;
  ui::Title title;
  std::optional<BattleStart> battle;
  std::function<void()> action;
};

Journey::Journey(GameState& g, JourneyHooks hooks, Point marker)
    : g_(g), hooks_(std::move(hooks)), marker_(marker) {}

Journey::~Journey() {
  StopTimer();
}

void Journey::Walk(const StepList& steps) {
  ops_.push_back({Op::Kind::Walk, steps, {}, {}, {}, {}});
}

void Journey::Message(const QString& text, const ui::Title& title) {
  ops_.push_back({Op::Kind::Message, {}, text, title, {}, {}});
}

void Journey::Fight(const BattleStart& start) {
  ops_.push_back({Op::Kind::Fight, {}, {}, {}, start, {}});
}

void Journey::Then(std::function<void()> action) {
  ops_.push_back({Op::Kind::Then, {}, {}, {}, {}, std::move(action)});
}

void Journey::Start() {
  if (running_ || finished_) return;
  running_ = true;
  Schedule();
}

void Journey::Schedule() {
  StopTimer();
  std::weak_ptr<int> alive = token_;
  // Captures this; the weak token keeps the callback from touching a destroyed Journey.
  timer_ = ui::Svc().timers->Start(kStepMs, [this, alive] {
    if (!alive.expired()) Tick();
  });
}

void Journey::StopTimer() {
  if (timer_ > 0) ui::Svc().timers->Stop(timer_);
  timer_ = 0;
}

void Journey::Tick() {
  // One tick at a time: a box opened by this tick must not let the next
  // tick in.
  StopTimer();
  if (!running_) return;
  if (RunUntilMoved()) Schedule();
}

bool Journey::RunUntilMoved() {
  while (running_ && !paused_) {
    // Running past the last op ends the journey and marks it finished.
    if (op_ >= ops_.size()) {
      running_ = false;
      finished_ = true;
      return false;
    }
    Op& op = ops_[op_];
    switch (op.kind) {
      case Op::Kind::Walk: {
        // Each walk op builds its Walker from the marker as it stands. The Walker is reset when
        // the walk ends, so the next walk starts fresh.
        if (!walker_) walker_ = std::make_unique<Walker>(op.steps, marker_);
        const Walker::Event e = walker_->Next();
        if (e == Walker::Event::Moved) {
          marker_ = walker_->Marker();
          ++moves_;
          hooks_.moved(marker_);
          return true;
        }
        if (e == Walker::Event::Check) {
          RunCheck();
          break;
        }
        walker_.reset();
        ++op_;
        break;
      }
      case Op::Kind::Message: {
        ++op_;
        std::weak_ptr<int> alive = token_;
        // op_ has already moved on, so the message never shows twice. If the Journey was destroyed
        // while the box was open, the expired token stops any further member access.
        ui::MsgBox(op.text, ui::Buttons::Ok, ui::Icon::None, op.title);
        if (alive.expired()) return false;
        if (!hooks_.alive()) Abort();
        break;
      }
      case Op::Kind::Fight: {
        ++op_;
        RunFight(*op.battle);
        break;
      }
      case Op::Kind::Then: {
        ++op_;
        // On the last op the journey is marked finished before the action runs. The action is
        // copied first because running it may destroy the journey or change ops_, either of which
        // would free op.
        const bool last = op_ >= ops_.size();
        if (last) {
          running_ = false;
          finished_ = true;
        }
        std::weak_ptr<int> alive = token_;
        std::function<void()> action = op.action;
        action();
        if (alive.expired()) return false;
        if (!last && !hooks_.alive()) Abort();
        break;
      }
    }
  }
  return false;
}

void Journey::RunCheck() {
  hooks_.setEnabled(false);
  if (!RollRoadEncounter()) {
    hooks_.setEnabled(true);
    return;
  }
  // A road encounter is a fight with zero kind and story event and no scripted group.
  g_.BattleKind = 0;
  g_.StoryEvent = 0;
  RunFight(BattleStart{0, 0, std::nullopt, QString()});
}

void Journey::RunFight(const BattleStart& start) {
  hooks_.setEnabled(false);
  paused_ = true;
  std::weak_ptr<int> alive = token_;
  hooks_.fight(start, [this, alive](bool lost) {
    if (!alive.expired()) Resume(lost);
  });
}

void Journey::Resume(bool lost) {
  // A done call that arrives when not paused, or after an abort, is ignored.
  if (!paused_ || !running_) return;
  paused_ = false;
  // A lost fight or a map closed meanwhile ends the journey untouched.
  if (lost || g_.GameOver == 1 || !hooks_.alive()) {
    Abort();
    return;
  }
  hooks_.setEnabled(true);
  Schedule();
}

void Journey::Abort() {
  running_ = false;
  paused_ = false;
  StopTimer();
}

}  // namespace qm

namespace qm {

void PlanTravel(Journey& journey, GameState& g, const Route& route, std::function<void()> arrived) {
  journey.Walk(route.steps);
  journey.Then([&g, to = route.to, arrived = std::move(arrived)] {
    g.TownNumber = to;
    arrived();
  });
}

}  // namespace qm
