// The battle harness: a party and a monster group from table rows, a fight
// started through StartBattle, rolls and clicks scripted (also while a
// starter waits), played to its end. A script that runs out fails the test
// instead of hanging.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "combat/battle_report.h"
#include "combat/battle_start.h"
#include "state/game_state.h"
#include "support/screen_driver.h"

namespace qmtest {

struct MemberRow {
  double race;
  double sex;
  double cls;
  QString name;
  double strength;
  double dexterity;
  double maxHP;
  double hp;
  double armor;
  double weapon;
  double specialUses = 0;
  double spellPoints = 0;
};

// Slots 1 to rows.size() from the rows (intelligence and charisma 10),
// PartySize set to match; the other slots are emptied.
void SetParty(qm::GameState& g, const std::vector<MemberRow>& rows);

// A plain human warrior, the one member of most fights in the tests.
inline const MemberRow kHero = {7, 0, 10, "Hero", 15, 12, 20, 20, 3, 4};

// Records what a battle rule tells; answers questions from a queue (a
// question with none queued fails the test and answers No).
class RecordingReport : public qm::BattleReport {
 public:
  void Tell(const qm::BattleEvent& event) override { events.push_back(event); }
  bool Ask(const QString& text, const ui::Title& title) override;
  bool Abandoned() const override { return false; }
  // "text|title" of each message, "(none)" standing for no title.
  QStringList Messages() const;
  std::vector<int> Sounds() const;
  std::vector<qm::BattleEvent> Of(qm::BattleEvent::Kind kind) const;
  std::vector<qm::BattleEvent> events;
  std::deque<bool> answers;
  QStringList asked;
};

// "text|title" of a message, "(none)" standing for no title.
QString MessageLine(const QString& text, const ui::Title& title);
// The boxes shown so far as "text|title" lines.
QStringList BoxLines(const TestServices& services);

// A fight of the given kind and story code against the group.
qm::BattleStart Scripted(const qm::MonsterGroupSpec& group, double storyEvent = 0,
                         const QString& picture = "Goblin");

// Starts the fight through StartBattle and lets its activation run.
void StartFight(const qm::BattleStart& start);

// Registers "Road": a bare screen the tests start their fights from and go
// back to, as the road does.
void RegisterRoad();

// Clicks queued to run from the event loop, one per turn of the loop, while
// a starter waits for the given screens. When the script runs out while one
// of them is still visible, the test fails and the program is ended, so
// every wait unwinds instead of hanging.
class ClickScript {
 public:
  explicit ClickScript(const QStringList& waitedFor = {"BattleScreen", "RewardScreen"});
  ClickScript& Then(const QString& screen, const QString& control);
  // Posts the first click; the rest follow one by one.
  void Start();
  bool Done() const { return steps_.empty(); }
  bool RanOut() const { return ranOut_; }

 private:
  void Step();
  struct Click {
    QString screen;
    QString control;
  };
  QStringList waitedFor_;
  std::deque<Click> steps_;
  bool ranOut_ = false;
  QObject context_;  // posted steps die with the script
};

// Clicks control on the battle screen until the fight is over; fails the
// test after maxClicks. Returns the number of clicks.
int PlayToEnd(const QString& control = "Attack", int maxClicks = 100);

// The file names of the sounds played so far ("HIT.WAV", ...).
QStringList SoundFiles(const TestServices& services);

// A battle fixture: the game's screens registered, a fresh game state, the
// clock at 36000 seconds past midnight.
class BattleTest : public ScreenTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  qm::GameState& g();
  // Writes the battle screen to QM_SCREENSHOT_DIR/name.png when set.
  void Screenshot(const QString& screen, const QString& name);
};

}  // namespace qmtest
