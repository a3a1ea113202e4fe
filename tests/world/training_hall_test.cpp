// The training hall, physical training and ApplyTraining.
#include "world/training_hall.h"

#include "world/town_test_fixture.h"

namespace qm {
namespace {

// ---------------------------------------------------------------- the rule

struct TrainCase {
  // One row of the rule table: the label SCOPED_TRACE shows, the trainee's class, race and past
  // trainings, the kind asked for, the starting strength, dexterity and maximum hit points,
  // whether the training should take, and the single dialog text expected.
  const char* what;
  double cls;
  double race;
  double trainings;
  TrainingKind kind;
  double strength, dexterity, maxHP;
  bool trained;
  const char* text;
};

// Each refusal is checked before the next. A class 14 member is refused with the golem text even
// at five trainings, so the class check comes before the count. Race 13 with class 10 still trains
// at strength 30, so the golem refusal follows the class, not the race. Four trainings train and
// five refuse. Race 5 stops at strength 9. Races 7 and 3 stop at dexterity 18, while race 4 goes
// past it. A maximum of 243 hit points refuses stamina.
TEST(ApplyTrainingTest, RulesInOrder) {
  const TrainCase cases[] = {
      {"golem", 14, 13, 0, TrainingKind::Strength, 10, 10, 50, false,
       "I'm sorry, Vorn Golems can't be trained."},
      {"golem with five", 14, 13, 5, TrainingKind::Stamina, 10, 10, 50, false,
       "I'm sorry, Vorn Golems can't be trained."},
      {"five trainings", 10, 7, 5, TrainingKind::Strength, 10, 10, 50, false,
       "I'm sorry, you have already trained 5 times.  I can't help you now."},
      {"four trainings", 10, 7, 4, TrainingKind::Strength, 10, 10, 50, true,
       "Through weight training, you managed to add 1 point to your strength."},
      {"sprite at 9", 10, 5, 0, TrainingKind::Strength, 9, 10, 50, false,
       "You have already attained your maximum strength."},
      {"sprite at 10", 10, 5, 0, TrainingKind::Strength, 10, 10, 50, true,
       "Through weight training, you managed to add 1 point to your strength."},
      {"golem race strength", 10, 13, 0, TrainingKind::Strength, 30, 10, 50, true,
       "Through weight training, you managed to add 1 point to your strength."},
      {"human dexterity 18", 10, 7, 0, TrainingKind::Dexterity, 10, 18, 50, false,
       "You have already attained your maximum dexterity."},
      {"gnome dexterity 18", 10, 3, 0, TrainingKind::Dexterity, 10, 18, 50, false,
       "You have already attained your maximum dexterity."},
      {"halfling dexterity 18", 10, 4, 0, TrainingKind::Dexterity, 10, 18, 50, true,
       "Through various exercises, you managed to add 1 point to your dexterity."},
      {"stamina at 243", 10, 7, 0, TrainingKind::Stamina, 10, 10, 243, false,
       "You have already reached your maximum hit points."},
  };
  // Each row gets fresh services and a fresh state, so no dialog text or pending flag carries from
  // one row into the next.
  for (const TrainCase& c : cases) {
    SCOPED_TRACE(c.what);
    qmtest::TestServices services;
    GameState g;
    g.PartyGold = 100;
    // Member 2 rather than 1, so the rules must act on the member CopyTrainee was given.
    PartyMember& m = g.Member(2);
    m.Class = c.cls;
    m.Race = c.race;
    m.Trainings = c.trainings;
    m.Strength = c.strength;
    m.Dexterity = c.dexterity;
    m.MaxHP = c.maxHP;
    // Sets the kind's pending flag through the offer's member pointer, as the hall does after the
    // price question is answered Yes.
    g.*(OfferOf(c.kind).pending) = 1;
    // CopyTrainee must come first: ApplyTraining judges the copied class, race and trainings, not
    // the member directly.
    CopyTrainee(g, 2);
    ApplyTraining(g);
    EXPECT_EQ(services.dialogs.Texts(), QStringList({c.text}));
    // A training that takes adds one to the count and charges the offer's price. A refusal changes
    // neither.
    EXPECT_EQ(m.Trainings, c.trainings + (c.trained ? 1 : 0));
    EXPECT_EQ(g.PartyGold, 100 - (c.trained ? OfferOf(c.kind).price : 0));
    EXPECT_EQ(m.Strength, c.strength + (c.trained && c.kind == TrainingKind::Strength ? 1 : 0));
    EXPECT_EQ(m.Dexterity, c.dexterity + (c.trained && c.kind == TrainingKind::Dexterity ? 1 : 0));
    // All three pending flags are cleared whatever the outcome.
    EXPECT_EQ(g.TrainStrength + g.TrainDexterity + g.TrainStamina, 0);
  }
}

// Each race's caps in the hall, as the design gives them: strength as the
// victory reward's table, dexterity the hall's own.
TEST(ApplyTrainingTest, EveryRaceStopsAtItsOwnCaps) {
  // Twelve races, each with its strength and dexterity cap.
  const struct {
    double race;
    double strength;
    double dexterity;
  } races[] = {
      {1, 20, 17}, {2, 18, 19}, {3, 18, 18}, {4, 17, 22},  {5, 9, 20},   {6, 18, 22},
      {7, 18, 18}, {8, 22, 17}, {9, 19, 18}, {10, 20, 20}, {11, 22, 22}, {12, 22, 22},
  };
  // Trains one stat from the given value and reports whether the training took, seen as Trainings
  // reaching 1. The other stat sits at 10.
  const auto trains = [](double race, TrainingKind kind, double value) {
    qmtest::TestServices services;
    GameState g;
    g.PartyGold = 100;
    PartyMember& m = g.Member(1);
    m.Class = 10;
    m.Race = race;
    m.Strength = kind == TrainingKind::Strength ? value : 10;
    m.Dexterity = kind == TrainingKind::Dexterity ? value : 10;
    m.MaxHP = 50;
    g.*(OfferOf(kind).pending) = 1;
    CopyTrainee(g, 1);
    ApplyTraining(g);
    return m.Trainings == 1;
  };
  // At each cap the training is refused, and one below it trains. For race 4, strength 17 refuses
  // and 16 trains; dexterity 22 refuses and 21 trains.
  for (const auto& r : races) {
    SCOPED_TRACE(testing::Message() << "race " << r.race);
    EXPECT_FALSE(trains(r.race, TrainingKind::Strength, r.strength));
    EXPECT_TRUE(trains(r.race, TrainingKind::Strength, r.strength - 1));
    EXPECT_FALSE(trains(r.race, TrainingKind::Dexterity, r.dexterity));
    EXPECT_TRUE(trains(r.race, TrainingKind::Dexterity, r.dexterity - 1));
  }
}

// Clock 22000 gives the single reseed 22000 / 2.2 = 10000. Two queued sixes add 12, so 242 becomes
// 254. The cap of 243 is therefore checked on the value before the roll. Only MaxHP grows; HP
// stays at 7. All 50 gold goes as the fee.
TEST(ApplyTrainingTest, StaminaRollsTwoDiceAfterAReseed) {
  qmtest::TestServices services;
  services.clock.now = 22000;
  GameState g;
  g.PartyGold = 50;
  g.Member(1).MaxHP = 242;
  g.Member(1).HP = 7;
  g.TrainStamina = 1;
  CopyTrainee(g, 1);
  services.random.QueueRoll(6, 6);
  services.random.QueueRoll(6, 6);
  ApplyTraining(g);
  ASSERT_EQ(services.random.Seeds().size(), 1u);
  EXPECT_FLOAT_EQ(services.random.Seeds()[0], 22000.0f / 2.2f);
  EXPECT_EQ(services.dialogs.Texts(),
            QStringList({"Through various aerobic exercises and some weight training, you "
                         "managed to add 12 hit points to your maximum."}));
  EXPECT_EQ(g.Member(1).MaxHP, 254);
  EXPECT_EQ(g.Member(1).HP, 7);
  EXPECT_EQ(g.PartyGold, 0);
  EXPECT_EQ(g.Member(1).Trainings, 1);
}

// The pending flag is set but the party holds 24 gold, one short of strength's 25. The fee is
// checked again here: nothing is charged, the stat stays and the flag is still cleared.
TEST(ApplyTrainingTest, GoldIsCheckedAgainBeforeTheFee) {
  qmtest::TestServices services;
  GameState g;
  g.PartyGold = 24;
  g.Member(1).Strength = 10;
  g.Member(1).Race = 7;
  g.TrainStrength = 1;
  CopyTrainee(g, 1);
  ApplyTraining(g);
  EXPECT_EQ(services.dialogs.Texts(),
            QStringList({"I'm sorry.  You don't have enough gold for strength training."}));
  EXPECT_EQ(g.PartyGold, 24);
  EXPECT_EQ(g.Member(1).Strength, 10);
  EXPECT_EQ(g.TrainStrength, 0);
}

// CurClass starts at 14, the class the rules refuse, so the test proves CopyTrainee overwrites it
// with the member's class alongside race, trainings, maximum hit points and the current member.
TEST(ApplyTrainingTest, ThePickerCopiesTheClassToo) {
  GameState g;
  g.CurClass = 14;
  g.Member(3) = PartyMember{};
  g.Member(3).Class = 10;
  g.Member(3).Race = 2;
  g.Member(3).Trainings = 2;
  g.Member(3).MaxHP = 40;
  CopyTrainee(g, 3);
  EXPECT_EQ(g.CurClass, 10);
  EXPECT_EQ(g.CurRace, 2);
  EXPECT_EQ(g.PickedTrainings, 2);
  EXPECT_EQ(g.ViewMaxHP, 40);
  EXPECT_EQ(g.CurrentMember, 3);
}

// ---------------------------------------------------------------- the screens

class HallTest : public TownTest {
 protected:
  // Four trainable members and 100 gold. The party enters town 1 and opens the hall through
  // TRAINING. Dialogs are cleared so each test sees only its own texts.
  void SetUp() override {
    TownTest::SetUp();
    TrainableParty();
    Enter(1);
    Click("GenericTown", "TRAINING");
    services.dialogs.Clear();
  }
};

// Opening physical training stops the hall taking input. A No to the 25-gold question answers
// "Very well, then.", opens no picker and leaves the flag unset. With 49 gold, stamina's 50 is
// refused before any question.
TEST_F(HallTest, PriceQuestionsAndRefusal) {
  Click("TrainingHall", "Command5");
  EXPECT_TRUE(Visible("PhysicalTraining"));
  EXPECT_FALSE(ui::Screens().TakesInput("TrainingHall"));
  services.dialogs.QueueNo();
  Click("PhysicalTraining", "Command1");
  EXPECT_EQ(Texts(), QStringList({"It will cost you 25 gold pieces for the use of the "
                                  "facilities.  Do you wish to train?",
                                  "Very well, then."}));
  EXPECT_FALSE(Open("characterlist3"));
  EXPECT_EQ(Game().TrainStrength, 0);
  Game().PartyGold = 49;
  services.dialogs.Clear();
  Click("PhysicalTraining", "Command3");
  EXPECT_EQ(Texts(), QStringList({"I'm sorry.  You don't have enough gold for stamina "
                                  "improvement."}));
}

// Yes opens the picker with the flag set. With four members, the fourth button shows and the fifth
// is hidden; button 2 carries member 2's name. Cancel clears the flag and gives input back.
// Dexterity for member 2 then takes 12 to 13, leaves strength alone and takes 100 to 80, a price
// of 20. Closing physical training makes the hall active again.
TEST_F(HallTest, StrengthCancelledThenDexterityTrainsDexterity) {
  Click("TrainingHall", "Command5");
  services.dialogs.QueueYes();
  Click("PhysicalTraining", "Command1");
  EXPECT_TRUE(Visible("characterlist3"));
  EXPECT_FALSE(ui::Screens().TakesInput("PhysicalTraining"));
  EXPECT_EQ(Game().TrainStrength, 1);
  EXPECT_TRUE(IsShown("characterlist3", "Command4"));
  EXPECT_FALSE(IsShown("characterlist3", "Command5"));
  EXPECT_EQ(Caption("characterlist3", "Command2"), "Bo");
  Click("characterlist3", "Command7");
  EXPECT_EQ(Game().TrainStrength, 0);
  EXPECT_TRUE(ui::Screens().TakesInput("PhysicalTraining"));
  services.dialogs.QueueYes();
  Click("PhysicalTraining", "Command2");
  Click("characterlist3", "Command2");
  EXPECT_EQ(Game().Member(2).Dexterity, 13);
  EXPECT_EQ(Game().Member(2).Strength, 12);
  EXPECT_EQ(Game().PartyGold, 80);
  EXPECT_FALSE(Open("characterlist3"));
  Click("PhysicalTraining", "Command5");
  EXPECT_FALSE(Open("PhysicalTraining"));
  EXPECT_TRUE(ui::Screens().TakesInput("TrainingHall"));
  EXPECT_EQ(ui::Screens().Active(), "TrainingHall");
}

// Mock combat resets the current member from 4 to 1 and marks a kind 1 fight. The 0.0 draw settles
// the goblins' number. Fleeing with MockBattleLost set returns input to the hall and clears that
// flag.
TEST_F(HallTest, MockCombatSetsTheBattleFieldsAndBlocksTheHall) {
  ReadyToFight();
  Game().CurrentMember = 4;
  Click("TrainingHall", "Command4");
  EXPECT_EQ(Game().CurrentMember, 1);
  EXPECT_EQ(Game().InCombat, 1);
  EXPECT_EQ(Game().BattleKind, 1);
  EXPECT_TRUE(Visible("ChooseOpponent"));
  EXPECT_FALSE(ui::Screens().TakesInput("TrainingHall"));
  // The chooser starts the practice fight; the hall takes no input while
  // it lasts.
  services.random.Queue(0.0);  // the goblins' number
  Click("ChooseOpponent", "Command1");
  EXPECT_FALSE(Open("ChooseOpponent"));
  ASSERT_TRUE(Visible("BattleScreen"));
  EXPECT_EQ(Caption("BattleScreen", "MonsterName"), "Goblins");
  EXPECT_FALSE(ui::Screens().TakesInput("TrainingHall"));
  Game().MockBattleLost = 1;
  services.dialogs.QueueYes();  // "Are you sure you want your party to flee?"
  services.random.Queue(0.0);
  Click("BattleScreen", "Flee");
  EXPECT_FALSE(Open("BattleScreen"));
  EXPECT_TRUE(ui::Screens().TakesInput("TrainingHall"));
  EXPECT_EQ(ui::Screens().Active(), "TrainingHall");
  EXPECT_EQ(Game().MockBattleLost, 0);
}

// Inventory clears InCombat but keeps BattleKind. Exit clears both, says goodbye and returns to
// the town.
TEST_F(HallTest, InventoryAndExitClearTheBattleFields) {
  Game().InCombat = 1;
  Game().BattleKind = 1;
  Click("TrainingHall", "Command2");
  EXPECT_EQ(Game().InCombat, 0);
  EXPECT_EQ(Game().BattleKind, 1);
  EXPECT_TRUE(Visible("INVECHAR"));
  Click("INVECHAR", "Command7");
  Game().InCombat = 1;
  Click("TrainingHall", "Command3");
  EXPECT_EQ(Game().InCombat, 0);
  EXPECT_EQ(Game().BattleKind, 0);
  EXPECT_EQ(Texts(), QStringList({"Goodbye!  Come again!"}));
  EXPECT_TRUE(Visible("GenericTown"));
  EXPECT_FALSE(Open("TrainingHall"));
}

// Both screens show the trainer picture, and the strength button's caption carries the 25-gold
// price.
TEST_F(HallTest, ThanksReplyAndTheTrainerPicture) {
  Click("TrainingHall", "Command1");
  EXPECT_EQ(Texts(), QStringList({"Oh, you are very welcome.  May your battle skills serve you "
                                  "well."}));
  EXPECT_EQ(Caption("TrainingHall", "Trainer"), "Trainer");
  Click("TrainingHall", "Command5");
  EXPECT_EQ(Caption("PhysicalTraining", "Trainer"), "Trainer");
  EXPECT_EQ(Caption("PhysicalTraining", "Command1"), "Strength Training        - 25 gold pieces");
}

}  // namespace
}  // namespace qm
