// The good ending played by a party of six: the golem finds no room at the
// pledge, and the story goes on to its end without him.
#include "support/walks/six_walk.h"

#include "app/start_points.h"
#include "files/saved_game.h"
#include "state/game_state.h"

namespace qmtest {

namespace {

// The two pre-made characters of the third quest's start and four more made
// from them, saved on the way to the pledge and loaded from the main menu.
void LoadAPartyOfSix(StoryRun& r) {
  Walk& w = r.w;
  {
    qm::GameState g;
    for (const qm::StartPoint& point : qm::kStartPoints) {
      if (QString::fromUtf8(point.menuName) == QLatin1String("mnuQuestThree"))
        qm::ApplyStartPoint(g, point);
    }
    const char* names[] = {"Ardo", "Bera", "Cuth", "Dwin"};
    for (int k = 3; k <= qm::kPartySlots; ++k) {
      g.Member(k) = g.Member(k % 2 + 1);
      g.Member(k).Name = QString::fromUtf8(names[k - 3]);
    }
    g.PartySize = qm::kPartySlots;
    const QString path = r.world.GamePath() + QStringLiteral("/SAVE/six.GAM");
    w.Expect("a party of six saved", qm::WriteSavedGameFile(path, g).ok);
  }
  r.ToTheMainMenu();
  w.Click("Load a Saved Game");
  w.Pick("CHOOSEGAME", "FILLIST", "six.GAM");
  w.Click("OK");
  w.ExpectBox("Game Loaded Successfully!");
  w.ExpectScreen("MapScreen");
  w.ExpectFlag("PartySize", 6);
}

// The wizard's study and his history, then the pledge: no room for Magnus.
void PledgeWithoutMagnus(StoryRun& r) {
  Walk& w = r.w;
  BackToTheHistory(r);
  w.ExpectScreen("Zalbor4");
  w.Click(kThePledge);
  w.ExpectBox("there is no room in it for Magnus.");
  w.ExpectScreen("MapScreen");
  w.ExpectFlag("PartySize", 6);
  w.ExpectFlag("MainQuestStage", 1);
  w.Expect("nobody but the six", qm::Game().Member(6).Name == QLatin1String("Dwin"));
  r.State("pledged without Magnus");
}

// The six Vorn weapons, in the order Harkus asks the members.
constexpr const char* kVornForSix[] = {"Vorn Long Sword", "Vorn Mace",        "Vorn Dagger",
                                       "Vorn Battle Axe", "Vorn Morningstar", "Vorn Spear"};

// Harkus forges a Vorn weapon for each of the six (the golem is not among
// them); each wields his.
void ForgeForSix(StoryRun& r) {
  Walk& w = r.w;
  w.Press("GenericTown", "LEAVE");
  ToTheForgeChoosing(r, kVornForSix);
  w.Expect("the sixth member is given a Vorn weapon", qm::Game().Member(6).Pack(5) == 7.9);
  w.ExpectScreen("HarkusWeapons");
  for (int k = 1; k <= 6; ++k) WieldInTheShop(r, r.Member(k), kVornForSix[k - 1]);
  OutOfTheForge(r);
}

// Slynndar laughs off no blow: every member's weapon is a Vorn weapon.
void SmashTheStoneWithSixVornWeapons(StoryRun& r) {
  const auto& boxes = r.world.services.dialogs.Boxes();
  const size_t before = boxes.size();
  SmashTheStone(r);
  bool laughed = false;
  for (size_t k = before; k < boxes.size(); ++k) {
    laughed = laughed || boxes[k].text.contains(QStringLiteral("Those aren't Vorn weapons!"));
  }
  r.w.Expect("no blow is laughed off", !laughed);
}

// The castle rises, Kintukki flies the party in, the stone is smashed at
// once and Slynndar falls.
void GoodEndingForSix(StoryRun& r) {
  LoadAPartyOfSix(r);
  PledgeWithoutMagnus(r);
  KaizarsPact(r);
  ForgeForSix(r);
  TheCastleRises(r);
  ToSlynndar(r);
  SmashTheStoneWithSixVornWeapons(r);
}

}  // namespace

const StoryWalk& GoodEndingForSixWalk() {
  static const StoryWalk walk{"good-ending-six", 36, GoodEndingForSix};
  return walk;
}

}  // namespace qmtest
