// The nine hidden start points: the party, the story fields, the gold, the
// place and the screen each one opens.
#include "app/start_points.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "app/game.h"
#include "app/main_menu.h"
#include "state/item_codes.h"
#include "state/state_test_fields.h"
#include "support/screen_driver.h"
#include "ui/menu_bar.h"

namespace qm {
namespace {

using qmtest::Pump;

// Fields start at this value so a field a start point leaves alone shows.
constexpr double kUntouched = -1;

// One row per start point, in menu order: each number is the value the field must hold after the
// start point runs, and U marks a field it must leave alone. A partySize of 3 means the golem
// joins the two premade members.
struct Expected {
  const char* caption;
  double partySize, gold;
  double townNumber, breakinArmed, caveX, caveY, caveFacing, caveRaining;
  double wizardQuest, wellQuest, sardonisQuest, reznickDeal;
  double mainQuestStage, chickenFlight, borckCampOutcome;
  const char* screen;
};

// Short alias so each row fits; a field still reading -1 afterwards was never written.
constexpr double U = kUntouched;

// Written out from the rules of each entry, not from the code's table.
constexpr Expected kExpected[kStartPointCount] = {
    {"&Quick Start", 2, 110, 1, 1, U, U, U, U, U, U, U, U, U, U, U, "GenericTown"},
    {"Start at &Zalbor's Cave", 2, 110, 1, 0, 2, 1, 1, 1, U, U, U, U, U, U, U, "Maze"},
    {"Start at &Harkus's Shop", 2, 110, 6, 0, U, U, U, 0, 1, U, U, U, U, U, U, "HarkusWeapons"},
    {"Start in the &Well", 2, 110, 6, 0, U, U, U, 0, 1, 1, U, U, U, U, U, "Dam"},
    {"Start on Quest &Two", 2, 110, 1, U, U, U, U, U, 2, 2, 0, U, U, U, U, "GenericTown"},
    {"Start at Zalbor's Cave - Quest Th&ree", 2, 110, 1, 1, 2, 1, 1, 0, 2, 2, 2, 1, U, U, U,
     "Maze"},
    {"Start in Guggldy&zow", 3, 1000, 12, 1, 2, 1, 1, 0, 2, 2, 2, 1, 1, U, U, "MapScreen"},
    {"Start after the Heart of Dram&ere", 3, 1000, 1, 1, 2, 1, 1, 0, 2, 2, 2, 1, 1, U, 1,
     "BorckArmy"},
    {"Start on &Kintukki", 3, 1000, 1, 1, 2, 1, 1, 0, 2, 2, 2, 1, 5, 1, 1, "MapScreen"},
};

// A state with every story field at kUntouched and a party of five added
// earlier, with hit points, packs and gear.
void MakeDirtyState(GameState& g) {
  // Reset first, so every field outside the list below starts from its default.
  g = GameState{};
  // Pointer-to-member list: one loop writes the same thirteen story fields that ExpectFields
  // checks, besides party size and gold.
  for (double GameState::*f :
       {&GameState::TownNumber, &GameState::BreakinArmed, &GameState::CaveX, &GameState::CaveY,
        &GameState::CaveFacing, &GameState::CaveRaining, &GameState::WizardQuest,
        &GameState::WellQuest, &GameState::SardonisQuest, &GameState::ReznickDeal,
        &GameState::MainQuestStage, &GameState::ChickenFlight, &GameState::BorckCampOutcome}) {
    g.*f = kUntouched;
  }
  // Five is larger than any start party (2 or 3), so a start point that fails to set PartySize
  // shows.
  g.PartySize = 5;
  // All six slots are filled, slot 6 included, so ExpectParty catches any slot above the new party
  // still holding these values.
  for (int k = 1; k <= 6; ++k) {
    PartyMember& m = g.Member(k);
    m.Name = QStringLiteral("Old%1").arg(k);
    m.Race = 7;
    m.Class = 10;
    m.MaxHP = 30;
    m.HP = 30;
    m.Weapon = 3;
    m.Armor = 5;
    m.Item = {1, 2, 3, 4, 5};
    m.Trainings = 2;
    m.SpecialUses = 1;
  }
}

// Exact equality on doubles is intended: every expected value is a small whole number or -1.
void ExpectFields(const GameState& g, const Expected& e) {
  EXPECT_EQ(g.PartySize, e.partySize);
  EXPECT_EQ(g.PartyGold, e.gold);
  EXPECT_EQ(g.TownNumber, e.townNumber);
  EXPECT_EQ(g.BreakinArmed, e.breakinArmed);
  EXPECT_EQ(g.CaveX, e.caveX);
  EXPECT_EQ(g.CaveY, e.caveY);
  EXPECT_EQ(g.CaveFacing, e.caveFacing);
  EXPECT_EQ(g.CaveRaining, e.caveRaining);
  EXPECT_EQ(g.WizardQuest, e.wizardQuest);
  EXPECT_EQ(g.WellQuest, e.wellQuest);
  EXPECT_EQ(g.SardonisQuest, e.sardonisQuest);
  EXPECT_EQ(g.ReznickDeal, e.reznickDeal);
  EXPECT_EQ(g.MainQuestStage, e.mainQuestStage);
  EXPECT_EQ(g.ChickenFlight, e.chickenFlight);
  EXPECT_EQ(g.BorckCampOutcome, e.borckCampOutcome);
}

// The checks shared by the two premade members. The name doubles as the trace label, so a failure
// says which member it concerns.
void ExpectTitan(const PartyMember& m, const char* name, double cls, double str, double dex,
                 double weapon, double armor) {
  SCOPED_TRACE(name);
  EXPECT_EQ(m.Name, QString::fromLatin1(name));
  EXPECT_EQ(m.Sex, 0);
  EXPECT_EQ(m.Race, 12);
  EXPECT_EQ(m.Class, cls);
  EXPECT_EQ(m.Strength, str);
  EXPECT_EQ(m.Dexterity, dex);
  EXPECT_EQ(m.Intelligence, 22);
  EXPECT_EQ(m.Charisma, 20);
  EXPECT_EQ(m.MaxHP, 50);
  EXPECT_EQ(m.HP, 50);
  EXPECT_EQ(m.SpecialUses, 1);
  EXPECT_EQ(m.SpellPoints, 20);
  EXPECT_EQ(m.MaxSpellPoints, 20);
  EXPECT_EQ(m.Weapon, weapon);
  EXPECT_EQ(m.Armor, armor);
}

// Checks the premade pair and, when golem is true, Magnus in slot 3; every slot above the party
// must equal a default PartyMember.
void ExpectParty(const GameState& g, bool golem) {
  ExpectTitan(g.Member(1), "M Brask", 13, 22, 15, kPsychoSword, kJacketOfPower);
  ExpectTitan(g.Member(2), "Tobin Carrow", 12, 16, 21, kTobinsMachete, kMedallionOfMayhem);
  // Premade: slots 3 to 6 must be empty. Golem: slots 4 to 6.
  const int firstEmpty = golem ? 4 : 3;
  if (golem) {
    const PartyMember& m = g.Member(3);
    EXPECT_EQ(m.Name, "Magnus");
    EXPECT_EQ(m.Sex, 0);
    EXPECT_EQ(m.Race, 13);
    EXPECT_EQ(m.Class, 14);
    EXPECT_EQ(m.Strength, 21);
    EXPECT_EQ(m.Dexterity, 13);
    EXPECT_EQ(m.Intelligence, 3);
    EXPECT_EQ(m.Charisma, 3);
    EXPECT_EQ(m.MaxHP, 48);
    EXPECT_EQ(m.HP, 48);
    EXPECT_EQ(m.Weapon, kVornMace);
    EXPECT_EQ(m.Armor, kScaleMail);
    EXPECT_EQ(m.SpellPoints, 0);
    EXPECT_EQ(m.SpecialUses, 0);
  }
  // Members added earlier do not linger above the new party.
  for (int k = firstEmpty; k <= 6; ++k) EXPECT_EQ(g.Member(k), PartyMember{}) << "slot " << k;
}

// Building the party writes the records' fields of the new members' slots
// and clears the slots above; nothing else of the slots changes. Each member
// joins through the working copy, which keeps the last one whole.
TEST(StartPoints, BuildingThePartyWritesTheRecordFieldsAndClearsTheSlotsAbove) {
  // Premade builds two members and Golem three; each case starts from its own filled state.
  for (const StartParty party : {StartParty::Premade, StartParty::Golem}) {
    const int size = party == StartParty::Golem ? 3 : 2;
    SCOPED_TRACE(size);
    GameState g;
    // Snapshot taken after filling, so ChangedFields can name exactly the fields BuildStartParty
    // wrote.
    qmtest::FillDistinct(g, 2);
    const GameState before = g;
    BuildStartParty(g, party);
    // For Golem the expected set is PartySize, ViewMaxHP, the working-copy fields, the record
    // fields of slots 1 to 3 and every field of slots 4 to kPartySlots.
    std::set<std::string> expected =
        qmtest::Union({{"PartySize", "ViewMaxHP"}, qmtest::WorkingCopyFields()});
    for (int k = 1; k <= size; ++k) expected.merge(qmtest::RecordSlotFields(k));
    for (int k = size + 1; k <= kPartySlots; ++k) expected.merge(qmtest::SlotFields(k));
    EXPECT_EQ(qmtest::ChangedFields(before, g), expected);
    // The working copy must end on slot `size`, the last member to join.
    EXPECT_TRUE(qmtest::WorkingCopyHoldsSlot(g, size));
  }
}

// Compares string contents, so kStartPoints must follow kExpected index by index.
TEST(StartPoints, TableMatchesTheMenuOrder) {
  for (int i = 0; i < kStartPointCount; ++i) {
    EXPECT_STREQ(kStartPoints[i].caption, kExpected[i].caption);
    EXPECT_STREQ(kStartPoints[i].screen, kExpected[i].screen);
  }
}

// Each start point gets its own fresh dirty state, so nothing one writes can carry into the next.
TEST(StartPoints, EachSetsItsPartyFieldsAndGold) {
  for (int i = 0; i < kStartPointCount; ++i) {
    SCOPED_TRACE(kExpected[i].caption);
    GameState g;
    MakeDirtyState(g);
    ApplyStartPoint(g, kStartPoints[i]);
    ExpectFields(g, kExpected[i]);
    ExpectParty(g, kExpected[i].partySize == 3);
  }
}

// Slot 2 must come through unchanged; slots 3 to 6 lose their name, hit points and pack.
TEST(StartPoints, ClearSlotsAboveEmptiesOnlyThoseSlots) {
  GameState g;
  MakeDirtyState(g);
  const PartyMember kept = g.Member(2);
  ClearSlotsAbove(g, 2);
  EXPECT_EQ(g.Member(2), kept);
  for (int k = 3; k <= 6; ++k) {
    EXPECT_EQ(g.Member(k).Name, "");
    EXPECT_EQ(g.Member(k).HP, 0);
    EXPECT_EQ(g.Member(k).MaxHP, 0);
    EXPECT_EQ(g.Member(k).Item, (std::array<double, 5>{}));
  }
}

// Each call draws one number and picks member 1 + floor(PartySize * r). Here 0.99 gives 1 +
// floor(2.97) = 3, "C"; 0.5 gives 2, "B", whose HP is 0, so the name is empty; 0.0 gives 1, "A".
// Every draw is seeded with 2500.25, half the clock's 5000.5. RandomMemberName is never written.
TEST(StartPoints, WellNameIsTheDrawnMemberWhenStanding) {
  qmtest::TestServices services;
  services.clock.now = 5000.5f;
  GameState g;
  g.PartySize = 3;
  g.RandomMemberName = "Someone";
  g.Member(1).Name = "A";
  g.Member(1).HP = 4;
  g.Member(2).Name = "B";
  g.Member(2).HP = 0;
  g.Member(3).Name = "C";
  g.Member(3).HP = 9;
  services.random.Queue({0.99, 0.5, 0.0});
  EXPECT_EQ(WellMessageName(g), "C");
  EXPECT_EQ(WellMessageName(g), "");  // member 2 is down
  EXPECT_EQ(WellMessageName(g), "A");
  EXPECT_EQ(services.random.Seeds(), (std::vector<double>{2500.25, 2500.25, 2500.25}));
  EXPECT_EQ(g.RandomMemberName, "Someone");
}

// Through the menu: the chord shows the Cheats menu, the entry closes the
// menu and opens its screen.
class StartPointScreens : public qmtest::ScreenTest {
 protected:
  // Starts from the dirty state so the menu path is held to the same fields as ApplyStartPoint.
  void SetUp() override {
    ScreenTest::SetUp();
    MakeDirtyState(Game());
    RegisterMenuScreens();
    ui::Screens().Window()->show();  // the menu bar takes clicks only when shown
  }
  // Opens MainMenu and sends Ctrl+Shift+F12 to Command4's widget, the chord that shows the Cheats
  // menu.
  MainMenu* ShowMenuWithCheats() {
    ui::Screens().Show("MainMenu");
    Pump();
    auto* menu = ui::Screens().Find<MainMenu>("MainMenu");
    QKeyEvent chord(QEvent::KeyPress, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    // sendEvent delivers the event at once, so the Cheats entries exist when this returns.
    QCoreApplication::sendEvent(menu->FindControl("Command4")->Widget(), &chord);
    return menu;
  }
};

// Screens are reset and the state dirtied again on every pass, so one entry's screens and fields
// cannot satisfy the next entry's checks.
TEST_F(StartPointScreens, EveryEntryOpensItsScreenAndClosesTheMenu) {
  for (int i = 0; i < kStartPointCount; ++i) {
    SCOPED_TRACE(kExpected[i].caption);
    ui::Screens().Reset();
    ui::Screens().Window()->show();
    MakeDirtyState(Game());
    if (kStartPoints[i].wellMessage) services.random.Queue(0.1);  // only the well draws
    MainMenu* menu = ShowMenuWithCheats();
    // Click fails when no entry of that name exists, and then this entry's checks stop.
    ASSERT_TRUE(menu->Menu()->Click(kStartPoints[i].menuName));
    Pump();
    EXPECT_FALSE(ui::Screens().IsOpen("MainMenu"));
    EXPECT_TRUE(ui::Screens().IsVisible(kExpected[i].screen));
    ExpectFields(Game(), kExpected[i]);
    ExpectParty(Game(), kExpected[i].partySize == 3);
    // The queued draw must be used up exactly: the well takes one draw and every other entry takes
    // none.
    EXPECT_EQ(services.random.Remaining(), 0u);
  }
}

// The Harkus entry opens the Saletes town hidden underneath, then the weapon shop on top of it as
// the active screen.
TEST_F(StartPointScreens, HarkusShopLoadsTownHiddenFirst) {
  MainMenu* menu = ShowMenuWithCheats();
  ASSERT_TRUE(menu->Menu()->Click("mnuHarkusShop"));
  Pump();
  EXPECT_TRUE(ui::Screens().IsOpen("Saletes"));
  EXPECT_FALSE(ui::Screens().IsVisible("Saletes"));
  const QStringList order = ui::Screens().StackingOrder();
  // Saletes must come before HarkusWeapons in the stacking order.
  EXPECT_LT(order.indexOf("Saletes"), order.indexOf("HarkusWeapons"));
  EXPECT_EQ(ui::Screens().Active(), "HarkusWeapons");
}

// The well entry shows its box after the water sound has played and before the Dam screen opens.
TEST_F(StartPointScreens, WellMessageComesWithWaterBeforeTheDam) {
  services.clock.now = 4000.0f;
  services.random.Queue(0.6);  // 1 + floor(2 * 0.6) = member 2
  // Starts true, so only the callback running while the box is open can make the check pass.
  bool damOpenDuringBox = true;
  int soundsDuringBox = 0;
  // Runs while the box is up and records what is open and how many sounds have played at that
  // moment.
  services.dialogs.whileOpen = [&](const qmtest::BoxRecord&) {
    damOpenDuringBox = ui::Screens().IsOpen("Dam");
    soundsDuringBox = static_cast<int>(services.sound.played.size());
  };
  MainMenu* menu = ShowMenuWithCheats();
  ASSERT_TRUE(menu->Menu()->Click("mnuWell"));
  Pump();
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  const qmtest::BoxRecord& box = services.dialogs.Boxes()[0];
  // Premade member 2 is Tobin Carrow, the member the 0.6 draw picks.
  EXPECT_EQ(box.text,
            "You immediatly hear the sound of water from behind this door.  Tobin Carrow realizes "
            "that this must be the way to the source of the well.");
  EXPECT_EQ(box.buttons, ui::Buttons::Ok);
  EXPECT_EQ(box.icon, ui::Icon::None);
  EXPECT_EQ(box.title, ui::Title(QStringLiteral("Observant, Aren't We?")));
  // Seed 2000.0 is half the clock's 4000.
  EXPECT_EQ(services.random.Seeds(), std::vector<double>{2000.0});
  EXPECT_FALSE(damOpenDuringBox);
  EXPECT_EQ(soundsDuringBox, 1);
  ASSERT_EQ(services.sound.played.size(), 1u);
  EXPECT_TRUE(services.sound.played[0].endsWith("WATER.WAV"));
  EXPECT_FALSE(ui::Screens().IsOpen("MainMenu"));
  EXPECT_TRUE(ui::Screens().IsVisible("Dam"));
}

}  // namespace
}  // namespace qm
