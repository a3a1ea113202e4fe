// The break-in at Wenbury's weapon shop: the shout in the singular for a
// party of one, and the way out into the rain and the cave.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <vector>

#include "app/main_menu.h"
#include "continuation_fixture.h"
#include "state/game_state.h"
#include "story/opening_screens.h"
#include "support/text_fit.h"
#include "ui/controls.h"
#include "ui/menu_bar.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"

namespace qmtest {
namespace {

using qm::Game;

// This is the shout exactly as Label2 must show it. The patch test also searches this text for the
// stretches that the patch labels cover.
const QString kShout =
    "     Just as you step out of the War Blade Weapon Shop, a man wearing a red cloak comes "
    "running from across the street.  He points at you and shouts, \"That's them!  Guards, "
    "sieze them!  They are the ones who broke my window!\"";

// These are the four labels laid over the shout. They are visible together only for a party of
// one.
const char* kPatches[] = {"HimOrHer", "Label4", "Label5", "Label6"};

class BreakinTest : public StoryFightTest {
 protected:
  // Shows the break-in screen by name, then pumps events so its load handlers have run before the
  // test reads it.
  ui::Screen* OpenBreakin() {
    ui::Screen* s = ui::Screens().Show("BreakinScreen");
    Pump();
    return s;
  }
  // Dereferences Find's result without a check, so the break-in screen must already be open when
  // this is called.
  ui::Label* LabelOf(const char* name) {
    return ui::Screens().Find("BreakinScreen")->Find<ui::Label>(name);
  }
  // Wenbury as the party leaves the War Blade for the first time.
  void LeaveTheShopInWenbury() {
    // Town 1 with both break-in flags set. Showing the town with these values is what brings up
    // the break-in screen, as the rain test checks.
    Game().TownNumber = 1;
    Game().BreakinArmed = 1;
    Game().BreakinPending = 1;
    ui::Screens().Show("GenericTown");
    Pump();
  }
};

TEST_F(BreakinTest, DesignAndTexts) {
  ui::Screen* s = OpenBreakin();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Caption(), "Uh Oh!");
  // Design sizes here are in twips, and BackColor is compared as a raw colour value.
  EXPECT_EQ(s->ClientSizeTw(), QSize(7455, 5835));
  EXPECT_EQ(s->BackColor(), 0x00FFFF80u);
  EXPECT_EQ(LabelOf("Label2")->Caption(), kShout);
  EXPECT_EQ(LabelOf("Label2")->FontSize(), 12);
  EXPECT_EQ(LabelOf("Label3")->Caption(),
            "      Although you actually did not break the window,  the guards refuse to listen "
            "to your protest.  You are dragged to the city gates.  \"Two days of exile from the "
            "city ought to make you think twice about commiting such a foolish act again, \" "
            "shouts one guard.");
  EXPECT_EQ(Caption("BreakinScreen", "Command1"), "Continue");
  EXPECT_EQ(s->Find<ui::Image>("BrokenWindow")->DesignRect(), QRect(3840, 360, 3135, 2535));
  // Each control has its own design rectangle and point size, and all of them must be bold.
  // SCOPED_TRACE names the failing control.
  const struct {
    const char* control;
    QRect twips;
    double points;
  } design[] = {
      {"Label2", {120, 180, 3615, 2655}, 12},
      {"Label3", {90, 2925, 3615, 2775}, 12},
      {"Command1", {4200, 5040, 2535, 615}, 18},
  };
  for (const auto& d : design) {
    SCOPED_TRACE(d.control);
    const ui::Control* c = s->FindControl(d.control);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->DesignRect(), d.twips);
    EXPECT_EQ(c->FontSize(), d.points);
    EXPECT_TRUE(c->FontBold());
  }
  // Both long labels must hold their whole text at scale 1 and at scale 2. The scale is set on the
  // shared screen manager before each check.
  for (double scale : {1.0, 2.0}) {
    ui::Screens().SetScaleFactor(scale);
    for (const char* name : {"Label2", "Label3"}) {
      SCOPED_TRACE(QString("%1 at %2").arg(name).arg(scale).toStdString());
      EXPECT_TRUE(TextFitsLabel(*LabelOf(name)));
    }
  }
}

TEST_F(BreakinTest, APartyOfOneIsShoutedAtInTheSingular) {
  // The two rows differ only in the second field, 0 for Tobin and 1 for Mira. That field is what
  // turns "him!" into "her!" for a lone member.
  const MemberRow man = {7, 0, 10, "Tobin", 15, 12, 20, 20, 3, 4};
  const MemberRow woman = {7, 1, 10, "Mira", 15, 12, 20, 20, 3, 4};
  // Each case lists its party, whether the four patches show, and the HimOrHer caption. With two
  // members the patches stay hidden, yet HimOrHer still reads "him!".
  const struct {
    const char* what;
    std::vector<MemberRow> party;
    bool patched;
    const char* himOrHer;
  } cases[] = {
      {"a lone man", {man}, true, "him!"},
      {"a lone woman", {woman}, true, "her!"},
      {"two", {woman, man}, false, "him!"},
      {"a woman leading two", {woman, man}, false, "him!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset closes every screen, so each case opens the break-in afresh and reads the party as it
    // is now.
    ui::Screens().Reset();
    SetParty(g(), c.party);
    OpenBreakin();
    for (const char* name : kPatches) {
      EXPECT_EQ(LabelOf(name)->Visible(), c.patched) << name;
      // A visible patch must be opaque, so the shout's own letters under it do not show through.
      EXPECT_TRUE(LabelOf(name)->autoFillBackground()) << name;  // opaque
    }
    EXPECT_EQ(LabelOf("HimOrHer")->Caption(), c.himOrHer);
    // The other three captions stay the same for every party. Label6 is empty, so it only blanks
    // what lies beneath it.
    EXPECT_EQ(LabelOf("Label4")->Caption(), "the one!");
    EXPECT_EQ(LabelOf("Label5")->Caption(), "at's");
    EXPECT_EQ(LabelOf("Label6")->Caption(), "");
  }
}

// Each patch lies over its stretch of the shout as the shout is drawn, and
// over no other letter of it, at scale 1 and 2.
TEST_F(BreakinTest, EachPatchCoversItsWordAndNoOther) {
  // With a lone woman all four patches are shown and are placed over the shout.
  SetParty(g(), {{7, 1, 10, "Mira", 15, 12, 20, 20, 3, 4}});
  OpenBreakin();
  // Each stretch is a needle, which occurrence of it, and the offset and length of the letters
  // covered. For example, Label5 starts 2 letters into "They are" and covers 6 letters, "ey are".
  // Label6 covers only the "s" of "ones".
  const struct {
    const char* patch;
    const char* needle;
    int occurrence;
    int from, length;
  } stretches[] = {
      {"Label4", "them!", 1, 0, 5},
      {"HimOrHer", "them!", 2, 0, 5},
      {"Label5", "They are", 1, 2, 6},
      {"Label6", "ones", 1, 3, 1},
  };
  for (double scale : {1.0, 2.0}) {
    ui::Screens().SetScaleFactor(scale);
    ui::Label* shout = LabelOf("Label2");
    const QString text = shout->text();
    // CharRects gives one rectangle per character of the label's text, in the label's own
    // coordinates. The assert makes index i line up with text[i].
    const std::vector<QRectF> chars = CharRects(*shout);
    ASSERT_EQ(chars.size(), static_cast<size_t>(text.size()));
    // The patched "them!" ends its line: "the one!" is wider.
    const QStringList lines = WrappedLines(*shout);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
      return l.endsWith("\"That's them!");
    })) << lines.join(" / ").toStdString();
    for (const auto& s : stretches) {
      SCOPED_TRACE(QString("%1 at %2").arg(s.patch).arg(scale).toStdString());
      qsizetype at = -1;
      // Finds the n-th occurrence by searching from one past the previous hit. Because `at` starts
      // at -1, the first search begins at index 0.
      for (int k = 0; k < s.occurrence; ++k) at = text.indexOf(s.needle, at + 1);
      ASSERT_GE(at, 0);
      at += s.from;
      const QRectF patch = QRectF(LabelOf(s.patch)->geometry());
      const QPointF offset = shout->geometry().topLeft();
      for (qsizetype i = 0; i < text.size(); ++i) {
        // Spaces are skipped because they draw nothing, and a space may lie under a patch without
        // counting.
        if (text[i].isSpace()) continue;
        // Letter rectangles are shifted by the shout's top-left corner, so they share the parent
        // coordinates that the patch geometry uses.
        const QRectF letter = chars[static_cast<size_t>(i)].translated(offset);
        if (i >= at && i < at + s.length) {
          // Half a pixel of slack on each side absorbs rounding between the fractional letter
          // boxes and the whole-pixel patch geometry.
          EXPECT_TRUE(patch.adjusted(-0.5, -0.5, 0.5, 0.5).contains(letter))
              << "letter " << i << " '" << text[i].toLatin1() << "' is not covered";
        } else {
          const QRectF both = patch.intersected(letter);
          // An overlap narrower or shorter than one pixel does not count as covering, so a patch
          // edge that only touches a neighbouring letter still passes.
          EXPECT_TRUE(both.width() < 1 || both.height() < 1)
              << "letter " << i << " '" << text[i].toLatin1() << "' is covered";
        }
      }
      // The patch's own word fits inside it.
      ui::Label* p = LabelOf(s.patch);
      EXPECT_LE(p->fontMetrics().horizontalAdvance(p->text()), p->width());
      // And it stays on the screen's text side, clear of the picture.
      EXPECT_LE(p->geometry().right(),
                ui::Screens().Find("BreakinScreen")->Find<ui::Image>("BrokenWindow")->x());
    }
  }
}

TEST_F(BreakinTest, ContinueLeadsIntoTheRainWithTheTownHeldUntilTheCave) {
  LeaveTheShopInWenbury();
  ASSERT_TRUE(Visible("BreakinScreen"));
  // Showing the break-in clears both flags, so leaving the shop again does not bring the scene
  // back.
  EXPECT_EQ(Game().BreakinPending, 0);
  EXPECT_EQ(Game().BreakinArmed, 0);
  // While the break-in is up, the town stays on screen but takes no input.
  EXPECT_FALSE(ui::Screens().TakesInput("GenericTown"));

  // The hourglass is up as the rain's screen comes into view (its
  // activation puts the arrow back).
  ui::SetPointer(ui::Pointer::Arrow);
  std::vector<ui::Pointer> pointerAtRain;
  // Records the pointer each time GenericScreen is shown. The pointer is set to the arrow first,
  // so a recorded hourglass can only come from the Continue click. The connection is dropped
  // afterwards so later shows are not recorded.
  const auto shown = QObject::connect(&ui::Screens(), &ui::ScreenManager::Shown,
                                      [&pointerAtRain](const QString& name) {
                                        if (name == "GenericScreen")
                                          pointerAtRain.push_back(ui::CurrentPointer());
                                      });
  Click("BreakinScreen", "Command1");
  Pump();
  QObject::disconnect(shown);
  EXPECT_EQ(pointerAtRain, std::vector<ui::Pointer>{ui::Pointer::Hourglass});
  EXPECT_FALSE(Open("BreakinScreen"));
  // The Continue click leaves GenericEvent at 1, and the generic screen then carries the rain
  // caption and text.
  EXPECT_EQ(Game().GenericEvent, 1);
  ASSERT_TRUE(Visible("GenericScreen"));
  EXPECT_EQ(ui::Screens().Find("GenericScreen")->Caption(), "It's Raining!");
  EXPECT_EQ(Caption("GenericScreen", "GENERICLABEL"),
            "Just as you are thrown out of the city, the sky opens up and a steady rain begins.  "
            "Unfortunately, you are locked out of the city and are unable to get back inside to "
            "take cover.  The closest city is miles away.  Your only option is to take cover in a "
            "nearby cave.");
  EXPECT_EQ(ui::Screens().Find("GenericScreen")->Find<ui::Label>("GENERICLABEL")->FontSize(), 12);
  // The town is still shown under the rain screen and still ignores input. Only the rain screen
  // takes clicks until the cave opens.
  EXPECT_TRUE(Visible("GenericTown"));
  EXPECT_FALSE(ui::Screens().TakesInput("GenericTown"));
  EXPECT_TRUE(ui::Screens().TakesInput("GenericScreen"));

  Click("GenericScreen", "Command1");
  Pump();
  // After the rain's Continue, Maze is the only screen left in the stacking order. The cave place
  // is (2,1), facing 1, with the rain flag on.
  EXPECT_EQ(ui::Screens().StackingOrder(), QStringList{"Maze"});
  EXPECT_EQ(Game().CaveX, 2);
  EXPECT_EQ(Game().CaveY, 1);
  EXPECT_EQ(Game().CaveFacing, 1);
  EXPECT_EQ(Game().CaveRaining, 1);
}

// Both clicks run in one handler before any pump. A single show of GenericScreen proves that the
// second click did nothing.
TEST_F(BreakinTest, ContinueActsOnceAnOpening) {
  LeaveTheShopInWenbury();
  auto* next = ui::Screens().Find("BreakinScreen")->Find<ui::CommandButton>("Command1");
  ASSERT_NE(next, nullptr);
  ui::RunHandler([&] {
    next->Click();
    next->Click();
  });
  Pump();
  EXPECT_EQ(Shows("GenericScreen"), 1);
  EXPECT_FALSE(Open("BreakinScreen"));
  EXPECT_FALSE(ui::Screens().TakesInput("GenericTown"));
}

// From the main menu's "Quick Start" by clicks: the weapon shop, the
// break-in, the rain, the cave; a won Ugh fight's "Continue" brings the
// voice in the cave.
TEST_F(BreakinTest, FromQuickStartToTheVoiceInTheCave) {
  // The key chord is sent to the main menu's Command4 before the Quick Start item is clicked. The
  // test relies on that item's Click returning true afterwards.
  ui::Screens().Show("MainMenu");
  Pump();
  auto* menu = ui::Screens().Find<qm::MainMenu>("MainMenu");
  ASSERT_NE(menu, nullptr);
  QKeyEvent chord(QEvent::KeyPress, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  QCoreApplication::sendEvent(menu->FindControl("Command4")->Widget(), &chord);
  ASSERT_TRUE(menu->Menu()->Click("mnuQuickStart"));
  Pump();
  ASSERT_TRUE(Visible("GenericTown"));
  // Quick Start leaves BreakinArmed set, so leaving the War Blade the first time brings up the
  // break-in.
  EXPECT_EQ(Game().BreakinArmed, 1);

  Click("GenericTown", "WEAPON");
  Pump();
  ASSERT_TRUE(Visible("Warblade"));
  Click("Warblade", "Command1");  // "Leave the Shop"
  Pump();
  ASSERT_TRUE(Visible("BreakinScreen"));
  EXPECT_FALSE(Open("Warblade"));
  EXPECT_FALSE(ui::Screens().TakesInput("GenericTown"));
  // Two members: the shout stands as written.
  EXPECT_FALSE(LabelOf("Label4")->Visible());

  Click("BreakinScreen", "Command1");
  Pump();
  Click("GenericScreen", "Command1");
  Pump();
  ASSERT_TRUE(Visible("Maze"));
  EXPECT_FALSE(Open("GenericTown"));
  EXPECT_EQ(Game().CaveRaining, 1);

  // The cave's door in the rain, as the cave starts it.
  ui::RunHandler([] {
    ui::Screens().Hide("Maze");
    qm::BattleStart ugh =
        Scripted({"Ugh", Game().PartySize + 1, (Game().PartySize + 1) * 10, 0, 0, 3, 5}, 1, "Ugh");
    qm::StartBattle(ugh);
    ui::Screens().Close("Maze");
  });
  Pump();
  // Seed 11 fixes the fight's rolls, so WinTheFight wins the same way every run.
  services.random.ThenSeeded(11);
  WinTheFight();
  // The win clears the rain flag before Continue. Continue then opens TalkToZalbor and leaves
  // neither the reward screen nor the battle screen open.
  EXPECT_EQ(Game().CaveRaining, 0);
  Continue();
  ASSERT_TRUE(Visible("TalkToZalbor"));
  EXPECT_EQ(ui::Screens().Find("TalkToZalbor")->Caption(), "Inside the Cave");
  EXPECT_FALSE(Open("RewardScreen"));
  EXPECT_FALSE(Open("BattleScreen"));
}

}  // namespace
}  // namespace qmtest
