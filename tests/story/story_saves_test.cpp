// The saved games at the story's stages (tests/fixtures/saves/, made by
// support/walks/story_saves): each is the game's own, loads as the player
// loads one, holds what the story says holds at its stage, and plays on from
// there to the next landmark. A damaged copy is refused and the game goes on
// as it was.
#include "support/walks/story_saves.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QTemporaryDir>
#include <ostream>
#include <utility>
#include <vector>

#include "state/game_state.h"
#include "support/golden.h"
#include "support/screen_driver.h"
#include "support/walks/story_walk.h"
#include "ui/control.h"
#include "ui/screen_manager.h"

namespace qmtest {
namespace {

using ui::Answer;

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The good ending, played once: it plays to its end as its transcript says,
// and at each stage it saves the very bytes of the stage's file.
// QM_UPDATE_GOLDEN=1 writes the transcript and the files afresh instead.
TEST(StorySaves, TheGoodEndingPlaysAsItsTranscriptSaysAndSavesEachStageByteForByte) {
  const bool updating = qEnvironmentVariable("QM_UPDATE_GOLDEN") == QLatin1String("1");
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = updating ? FixturePath(QStringLiteral("saves")) : dir.path();
  const GoodEndingPlayed played = PlayGoodEndingSavingStages(folder);
  EXPECT_TRUE(played.walk.ok);
  EXPECT_TRUE(played.walk.golden.empty()) << played.walk.golden;
  ASSERT_TRUE(played.why.isEmpty()) << played.why.toStdString();
  ASSERT_EQ(played.saved.size(), StorySaveFiles().size());
  if (updating) return;
  for (const QString& name : StorySaveFiles()) {
    const QByteArray now = Bytes(dir.filePath(name));
    if (now == Bytes(FixturePath(QStringLiteral("saves/") + name))) continue;
    // The first line that differs, as the golden compare shows it.
    QStringList lines = QString::fromUtf8(now).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    const GoldenResult differs =
        CompareWithGolden(lines, FixturePath(QStringLiteral("saves/") + name));
    ADD_FAILURE() << name.toStdString() << " is not what the game saves at its stage: "
                  << (differs.same ? std::string("the line ends differ") : differs.message);
  }
}

// From each stage on to the next landmark of the story.

// To Saletes, cursed, and Harkus has words for the wizard's envoys.
void ToHarkus(StoryRun& r) {
  Walk& w = r.w;
  r.Travel({"Carrowsville", "Saletes"});
  w.Click("Enter Saletes");
  w.ExpectFlag("SaletesVisited", 1);
  w.Click("Harkus's Weapons");
  w.Click("Talk to Harkus");
  w.ExpectScreen("TalkWithHarkus");
}

// Median's War Blade office: the manager asked for, the Borck Warrior.
void IntoTheOffice(StoryRun& r) {
  Walk& w = r.w;
  r.Travel({"Carrowsville", "Median"});
  w.Click("Enter Median");
  w.Answer(Answer::Yes);
  w.Click("War Blade Main Office");
  w.ExpectScreen("Office");
  w.Click("Ask to speak with Mr. WarBlade");
  w.ExpectFlag("StoryEvent", 22);
  r.FightAndContinue();
  w.ExpectScreen("Office");
}

// Kintukki flies the party to Slynndar's castle, where he stays.
void ToTheCastleByChicken(StoryRun& r) {
  ToTheCastle(r);
  r.w.ExpectFlag("ChickenFlight", 2);
}

struct Flag {
  const char* name;
  double value;
};

struct Stage {
  const char* file;
  QPoint marker;  // where the party stands on the map: its place's marker position
  std::vector<Flag> flags;
  std::vector<std::pair<const char*, const char*>> names;
  void (*onward)(StoryRun& r);
};

// What holds at each stage, by the story's own values: the quest flags, the
// story event, the party and the place (its number and marker position).
const Stage kStages[] = {
    {"wizard_test.GAM",
     {5535, 1905},
     {{"TownNumber", 1},
      {"PartySize", 3},
      {"WizardQuest", 1},
      {"WellQuest", 0},
      {"CaveRaining", 0},
      {"BreakinArmed", 0},
      {"HarpQuest", 0},
      {"MainQuestStage", 0}},
     {{"Member1Name", "Ksarb"}, {"Member2Name", "M Brask"}, {"Member3Name", "Tobin Carrow"}},
     ToHarkus},
    {"well_quest.GAM",
     {3840, 3030},
     {{"TownNumber", 6},
      {"WizardQuest", 1},
      {"WellQuest", 1},
      {"SaletesVisited", 1},
      {"HarpQuest", 3},
      {"HarpistFreed", 1}},
     {},
     DownTheWell},
    {"well_cleared.GAM",
     {3840, 3030},
     {{"TownNumber", 6},
      {"WizardQuest", 1},
      {"WellQuest", 2},
      {"SlavesFreed", 1},
      {"StoryEvent", 0},
      {"SardonisQuest", 0}},
     {},
     ToTheInduction},
    {"reznick.GAM",
     {3675, 2100},
     {{"TownNumber", 3},
      {"WizardQuest", 2},
      {"SardonisQuest", 1},
      {"ReznickDeal", 1},
      {"StoryEvent", 0},
      {"MainQuestStage", 0}},
     {},
     IntoTheOffice},
    {"pledged.GAM",
     {5535, 1905},
     {{"TownNumber", 1},
      {"PartySize", 4},
      {"SardonisQuest", 2},
      {"MainQuestStage", 1},
      {"Member4Race", 13},
      {"Member4Class", 14},
      {"Member4MaxHP", 48}},
     {{"Member4Name", "Magnus"}},
     ToTheBorckCamp},
    {"kaizar_pact.GAM",
     {1680, 2130},
     {{"TownNumber", 12}, {"PartySize", 4}, {"MainQuestStage", 3}},
     {},
     ToTheForge},
    {"castle_risen.GAM",
     {4500, 2055},
     {{"TownNumber", 2}, {"MainQuestStage", 5}, {"ChickenFlight", 0}},
     {},
     ToTheCastleByChicken},
};

void PrintTo(const Stage& stage, std::ostream* out) {
  *out << stage.file;
}

class StorySaveTest : public ::testing::TestWithParam<Stage> {};

TEST_P(StorySaveTest, LoadsAtItsStageAndPlaysOnToTheNextLandmark) {
  const Stage& stage = GetParam();
  StoryRun r(QString::fromUtf8(stage.file));
  r.world.services.random.ThenSeeded(20261214);
  Walk& w = r.w;
  w.StartFrom(QString::fromUtf8(stage.file));
  w.ExpectBox("Game Loaded Successfully!");
  w.ExpectScreen("MapScreen");
  for (const Flag& flag : stage.flags) w.ExpectFlag(flag.name, flag.value);
  for (const auto& [field, name] : stage.names) w.ExpectFlag(field, QString::fromUtf8(name));
  const ui::Control* marker = ControlOf("MapScreen", "You");
  w.Expect(QStringLiteral("the party's marker on its place"),
           marker && marker->DesignRect().topLeft() == stage.marker);
  stage.onward(r);
  EXPECT_TRUE(w.Ok());
}

INSTANTIATE_TEST_SUITE_P(Stages, StorySaveTest, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<Stage>& info) {
                           return QString::fromUtf8(info.param.file).chopped(4).toStdString();
                         });

// The Dragonpoint that Harkus presents after the well is in a pack.
TEST(StorySaves, TheDragonpointIsCarriedAfterTheWell) {
  StoryRun r(QStringLiteral("well_cleared.GAM"));
  r.w.StartFrom(QStringLiteral("well_cleared.GAM"));
  ASSERT_TRUE(r.w.Ok());
  int carried = 0;
  for (int k = 1; k <= qm::Game().PartySize; ++k) {
    for (int j = 1; j <= qm::kPackSlots; ++j) carried += qm::Game().Member(k).Pack(j) == 5.6;
  }
  EXPECT_EQ(carried, 1);
}

// The saved game with one byte of line `line` (from 1) turned into `to`
// (its first byte, or its line end when atEnd).
QByteArray WithByte(QByteArray bytes, int line, char to, bool atEnd = false) {
  qsizetype at = 0;
  for (int k = 1; k < line; ++k) at = bytes.indexOf("\r\n", at) + 2;
  if (atEnd) at = bytes.indexOf("\r\n", at) + 1;
  bytes[at] = to;
  return bytes;
}

struct Damage {
  const char* what;
  QByteArray (*make)(const QByteArray& good);
  const char* why;  // the fault the box names
};

// Median's office reached with Reznick's bargain struck: the party goes into
// Carrowsville and tries to load damaged copies of that very game. Each is
// refused with a box naming the fault, the game stays as it was, and the
// party plays on.
TEST(StorySaves, ADamagedCopyIsRefusedAndTheGameGoesOnAsItWas) {
  const Damage damages[] = {
      {"cut off halfway", [](const QByteArray& b) { return b.left(b.size() / 2); },
       "lines where a saved game has 152."},
      {"the party size 3 flipped to 7", [](const QByteArray& b) { return WithByte(b, 3, '7'); },
       "the party size on line 3 is 7, not a number from 0 to 6."},
      {"the party size flipped to a letter",
       [](const QByteArray& b) { return WithByte(b, 3, 's'); },
       "line 3 should hold a number but reads \"s\"."},
      {"the gold flipped to a letter", [](const QByteArray& b) { return WithByte(b, 16, 'v'); },
       "line 16 should hold a number but reads \"v"},
      {"the place number's line end flipped",
       [](const QByteArray& b) { return WithByte(b, 1, '*', true); },
       "it has 151 lines where a saved game has 152."},
  };
  StoryRun r(QStringLiteral("damaged copies"));
  r.world.services.random.ThenSeeded(20261214);
  Walk& w = r.w;
  w.StartFrom(QStringLiteral("reznick.GAM"));
  r.Travel({"Carrowsville"});
  w.Click("Enter Carrowsville");
  w.Press("GenericTown", "Image2");
  w.ExpectScreen("Options");
  ASSERT_TRUE(w.Ok());
  const QByteArray good = Bytes(FixturePath(QStringLiteral("saves/reznick.GAM")));
  ASSERT_FALSE(good.isEmpty());
  const qm::GameState before = qm::Game();
  const QString damaged = r.world.GamePath() + QStringLiteral("/SAVE/damaged.GAM");
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damage.make(good));
    file.close();
    w.Enter("damaged");
    w.Click("Load Game");
    w.ExpectBox(QStringLiteral("The saved game \"%1\" cannot be loaded: ").arg(damaged));
    const auto& boxes = r.world.services.dialogs.Boxes();
    const QString said = boxes.empty() ? QString() : boxes.back().text;
    w.Expect(QStringLiteral("the box says: ") + QString::fromUtf8(damage.why),
             said.contains(QString::fromUtf8(damage.why)) &&
                 said.endsWith(QStringLiteral("Nothing has been changed.")));
    w.Expect("the game as it was", qm::Game() == before);
    w.ExpectScreen("Options");
  }
  w.Click("Return to Game");
  w.ExpectScreen("GenericTown");
  w.Click("Out of the Town");
  w.ExpectScreen("MapScreen");
  w.ExpectFlag("ReznickDeal", 1);
  EXPECT_TRUE(w.Ok());
}

}  // namespace
}  // namespace qmtest
