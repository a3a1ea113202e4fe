/*
 * Helpers for the battle and story tests. They turn recorded dialog boxes and battle events into
 * "text|title" lines, fill party slots from rows, and build and start scripted fights. They also
 * feed clicks from the event loop, and the BattleTest fixture resets the game state around each
 * test. RecordingReport implements the battle report by collecting told events and answering
 * questions from its queue. ClickScript posts its steps as zero-delay timers owned by its own
 * QObject, so pending steps go away with the script. When its clicks run out while a waited-for
 * screen is still visible, it fails the test and ends the program so each wait unwinds.
 */
#include "support/battle_harness.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QTimer>
#include <memory>

#include "app/game.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qmtest {

QString MessageLine(const QString& text, const ui::Title& title) {
  // When the title is unset the line reads "text|(none)"; a set but empty title gives "text|".
  return text + "|" + (title ? *title : QStringLiteral("(none)"));
}

QStringList BoxLines(const TestServices& services) {
  QStringList lines;
  // Lines keep the order the boxes were recorded in.
  for (const BoxRecord& box : services.dialogs.Boxes()) lines << MessageLine(box.text, box.title);
  return lines;
}

bool RecordingReport::Ask(const QString& text, const ui::Title& title) {
  // The question is recorded before the queue is checked, so an unexpected one still shows in
  // asked. Answers are taken front first.
  asked << MessageLine(text, title);
  if (answers.empty()) {
    ADD_FAILURE() << "Unexpected question: " << text.toStdString();
    return false;
  }
  const bool yes = answers.front();
  answers.pop_front();
  return yes;
}

QStringList RecordingReport::Messages() const {
  QStringList lines;
  for (const qm::BattleEvent& e : Of(qm::BattleEvent::Kind::Message))
    lines << MessageLine(e.text, e.title);
  return lines;
}

std::vector<int> RecordingReport::Sounds() const {
  std::vector<int> sounds;
  for (const qm::BattleEvent& e : Of(qm::BattleEvent::Kind::Sound)) sounds.push_back(e.sound);
  return sounds;
}

std::vector<qm::BattleEvent> RecordingReport::Of(qm::BattleEvent::Kind kind) const {
  std::vector<qm::BattleEvent> out;
  for (const qm::BattleEvent& e : events) {
    // Matching events are copied out in the order they were told.
    if (e.kind == kind) out.push_back(e);
  }
  return out;
}

void SetParty(qm::GameState& g, const std::vector<MemberRow>& rows) {
  // Every slot is cleared first so members from an earlier party never linger. Rows then fill
  // slots from 1 upward; for example, two rows give slots 1 and 2 and PartySize 2.
  for (int k = 1; k <= qm::kPartySlots; ++k) g.Member(k) = qm::PartyMember{};
  int k = 0;
  for (const MemberRow& row : rows) {
    qm::PartyMember& m = g.Member(++k);
    m.Race = row.race;
    m.Sex = row.sex;
    m.Class = row.cls;
    m.Name = row.name;
    m.Strength = row.strength;
    m.Dexterity = row.dexterity;
    m.Intelligence = 10;
    m.Charisma = 10;
    m.MaxHP = row.maxHP;
    m.HP = row.hp;
    m.Armor = row.armor;
    m.Weapon = row.weapon;
    m.SpecialUses = row.specialUses;
    m.SpellPoints = row.spellPoints;
    // Maximum spell points start equal to the current ones.
    m.MaxSpellPoints = row.spellPoints;
  }
  g.PartySize = k;
}

qm::BattleStart Scripted(const qm::MonsterGroupSpec& group, double storyEvent,
                         const QString& picture) {
  qm::BattleStart start;
  // Every scripted fight gets kind 2.
  start.kind = 2;
  start.storyEvent = storyEvent;
  start.group = group;
  start.picture = picture;
  return start;
}

void RegisterRoad() {
  // The factory builds a new bare 3000 by 2000 screen each time "Road" is shown.
  ui::Screens().Register("Road", [] {
    auto road = std::make_unique<ui::Screen>("Road");
    road->SetClientSize(3000, 2000);
    return road;
  });
}

void StartFight(const qm::BattleStart& start) {
  ui::RunHandler([&] { qm::StartBattle(start); });
  // The pump lets the battle's activation run before the test goes on.
  Pump();
}

ClickScript& ClickScript::Then(const QString& screen, const QString& control) {
  steps_.push_back({screen, control});
  return *this;
}

ClickScript::ClickScript(const QStringList& waitedFor) : waitedFor_(waitedFor) {}

void ClickScript::Start() {
  // The zero-delay timer makes the first click happen once the event loop turns, for example
  // inside a starter's wait.
  QTimer::singleShot(0, &context_, [this] { Step(); });
}

void ClickScript::Step() {
  if (ui::ProgramEnding()) return;
  if (!steps_.empty()) {
    const Click next = steps_.front();
    steps_.pop_front();
    // Pending activations are delivered first so the target screen is ready when clicked.
    ui::Screens().DeliverActivations();
    qmtest::Click(next.screen, next.control);
    // The next step is posted only while clicks remain. After the last click, the wait check below
    // follows at once, with no further turn of the loop.
    if (!steps_.empty()) {
      QTimer::singleShot(0, &context_, [this] { Step(); });
      return;
    }
  }
  // Nothing more to click: the wait must be over by now.
  for (const QString& screen : waitedFor_) {
    // Screens already hidden are skipped. The first one still visible marks the script as run out,
    // fails the test and ends the program.
    if (ui::ProgramEnding() || !ui::Screens().IsVisible(screen)) continue;
    ranOut_ = true;
    ADD_FAILURE() << "The click script ran out while a starter still waits for "
                  << screen.toStdString();
    ui::EndProgram();
    return;
  }
}

int PlayToEnd(const QString& control, int maxClicks) {
  int clicks = 0;
  while (ui::Screens().IsVisible("BattleScreen") && !ui::ProgramEnding()) {
    // On reaching maxClicks (100 by default), the failure is reported and the loop stops;
    // otherwise the return value is the number of clicks the fight took.
    if (clicks == maxClicks) {
      ADD_FAILURE() << "The fight did not end after " << maxClicks << " clicks";
      break;
    }
    ui::Screens().DeliverActivations();
    Click("BattleScreen", control);
    ++clicks;
  }
  return clicks;
}

QStringList SoundFiles(const TestServices& services) {
  QStringList names;
  // Only the file name is kept, with directories dropped.
  for (const QString& path : services.sound.played) names << QFileInfo(path).fileName();
  return names;
}

void BattleTest::SetUp() {
  ScreenTest::SetUp();
  // The program-ending flag is cleared and the game state replaced before SetUpGame, so no earlier
  // test's ending or state carries over.
  ui::ResetProgramEnding();
  qm::Game() = qm::GameState{};
  qm::SetUpGame();
  ui::Screens().Window()->show();  // option buttons take clicks only when shown
  services.clock.now = 36000.0f;
}

void BattleTest::TearDown() {
  ScreenTest::TearDown();
  // This clears the flag and state again after teardown, so the next test starts clean.
  ui::ResetProgramEnding();
  qm::Game() = qm::GameState{};
}

qm::GameState& BattleTest::g() {
  return qm::Game();
}

void BattleTest::Screenshot(const QString& screen, const QString& name) {
  const QString dir = qEnvironmentVariable("QM_SCREENSHOT_DIR");
  // Nothing is written when the variable is unset or the screen is unknown.
  if (dir.isEmpty()) return;
  ui::Screen* s = ui::Screens().Find(screen);
  if (!s) return;
  QDir().mkpath(dir);
  // The window is resized to its design area before the grab.
  ui::Screens().Window()->resize(ui::Screens().Window()->DesignArea()->size());
  s->grab().save(dir + "/" + name + ".png");
}

}  // namespace qmtest
