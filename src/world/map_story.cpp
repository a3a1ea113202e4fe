/*
 * Holds the map's story rules as plain functions of the game state, and only ShowStoryBox puts
 * anything on screen. Box texts follow the harp and Red Mage quest values. The chicken flight
 * counts its ticks in StoryEvent, enters the castle level through an entrance installed at run
 * time, and is marked flown by FinishFlight. The guided trip's remarks come by index, and the Red
 * Mage visit's outcome depends on town and quest state.
 */
#include "world/map_story.h"

#include "state/services.h"
#include "state/story_codes.h"
#include "ui/services.h"

namespace qm {

InfoBox StoryBoxFor(StoryBox box, const GameState& g) {
  switch (box) {
    case StoryBox::Castle:
      // HarpQuest 1 names the owner a thief; 2 or 3 a former thief; any other value an unknown
      // owner.
      if (g.HarpQuest == 1) return {"Golconda's Keep", "A small castle belonging to a thief."};
      if (g.HarpQuest == 2 || g.HarpQuest == 3) {
        return {"Golconda's Keep", "A small castle belonging to a former thief."};
      }
      return {"Castle", "A small castle belonging to an unknown owner."};
    case StoryBox::RedMage:
      if (g.RedMageQuest == 2) {
        return {"Castle of the Red Mage",
                "A large, ominous castle.  The former home of the Red Mage."};
      }
      return {"Castle of the Red Mage", "A large, ominous castle.  Home of the Red Mage."};
    case StoryBox::TobinHead:
      return {"", "Slynndar's Castle"};
  }
  // Reached only by a StoryBox value outside the three cases; it returns an empty title and text.
  return {};
}

void ShowStoryBox(StoryBox box, const GameState& g) {
  const InfoBox b = StoryBoxFor(box, g);
  ui::MsgBox(b.text, ui::Buttons::Ok, ui::Icon::None, b.title);
}

FlightStep AdvanceFlight(GameState& g) {
  FlightStep t;
  // The count is raised before the checks. StartFlight sets it to 1, so the first tick reads 2 and
  // sounds; 11 and 20 sound on ticks 10 and 19.
  g.StoryEvent += 1;
  t.sound = g.StoryEvent == 2 || g.StoryEvent == 11 || g.StoryEvent == 20;
  // The 28th tick reaches 29, resets the count to 0 and reports landed, so only ticks 1 to 27 move
  // the chicken.
  if (g.StoryEvent == 29) {
    g.StoryEvent = 0;
    t.landed = true;
  }
  return t;
}

QString LandingText() {
  return QStringLiteral(
      "     Kintukki the Flying Chicken drops you off at the castle of Slynndar the Defiler.  "
      "\"I'm sorry I can't buck stay with you.  buck I have to return to my home and buck tend my "
      "crops.  Farewell, my buck friends!\"");
}

QString FarewellText(const GameState& g) {
  return QStringLiteral("     \"Farewell, my good chi...er, man,\" replies ") + g.Member(1).Name +
         QStringLiteral(
             ".  \"Have a safe flight home.\"  Kintukki nods his large head and begins his trip "
             "home.  You decide that it is time to enter Slynndar's Castle.");
}

namespace {
// Null until SetMazeEntrance runs; in that case EnterCastleLevel returns false and the flight
// counts as refused.
MazeEntrance g_enterMaze = nullptr;
}  // namespace

void SetMazeEntrance(MazeEntrance enter) {
  g_enterMaze = enter;
}

bool EnterCastleLevel() {
  constexpr int kFacingNorth = 1;
  // Succeeds only when an entrance is set and it accepts the level name with facing 1.
  return g_enterMaze && g_enterMaze(QStringLiteral("SLYNN.MAP"), kFacingNorth);
}

void FinishFlight(GameState& g) {
  g.ChickenFlight = kChickenFlightFlown;
}

TripMessage TripRemark(int n) {
  // Indexes 0 to 3 have their own remarks; any other value, negative ones included, gives the
  // farewell.
  switch (n) {
    case 0:
      return {QStringLiteral("     \"This trail is known as `Cressida's Path.'  It is named after "
                             "an ancient Gnomish explorer.  She was known for her faith in the "
                             "stars, and for using them to guide her all over the land of "
                             "Dramere,\" says Gupta.  You dismiss this fact as something that is "
                             "useless unless you are a contestant on a Gnomish Trivia Quiz Show."),
              QStringLiteral("An Interesting Fact")};
    case 1:
      return {QStringLiteral("     This area has recently become quite overrun by those "
                             "\"Borck\" characters.  They are quite dangerous."),
              QString("")};
    case 2:
      return {QStringLiteral("     \"Well, here we are at the base of the Mountains of Mayhem.  "
                             "Our trip will take only a few more...\"  before the gnome can "
                             "finish, you are attacked by a couple of Borcks.  Dabanka runs and "
                             "hides behind some rocks."),
              QString("")};
    case 3:
      return {QStringLiteral("     Dabanka rejoins you.  \"Wow!  You guys are good fighters!  "
                             "Well, we're almost there.  I will bring you to a point that is "
                             "just south of the Borck camps.  I can't go any further than "
                             "that.\""),
              QString("")};
    default:
      return {QStringLiteral("     \"Well, here we are!  I must now return to the town.  Good "
                             "luck on whatever you are here for!\"  Gupta Dabanka heads back "
                             "toward the town.  You watch him until he disappears in the "
                             "distance."),
              QStringLiteral("Goodbye Gupta!")};
  }
}

QString BorckCampsText() {
  return QStringLiteral(
      "     You look just to the north of where you are standing.  Dabanka knew what he was "
      "talking about.  You are just south of a huge camp of Borcks.  Just past the camp is a "
      "large door.  It is marked \"To the Heart.\"  It is safe to assume that it is the entrance "
      "to the Heart of Dramere.");
}

RedMageVisit ChooseRedMageVisit(const GameState& g) {
  // Checked in order: any town but Wallydoodle gives Nothing, then quest 2 gives Empty before 1
  // gives Fight. Any other value, 0 included, is turned away.
  if (g.TownNumber != kTownWallydoodle) return RedMageVisit::Nothing;
  if (g.RedMageQuest == 2) return RedMageVisit::Empty;
  if (g.RedMageQuest == 1) return RedMageVisit::Fight;
  return RedMageVisit::TurnedAway;
}

QString RedMageApproachText() {
  return QStringLiteral(
      "     You approach the castle of the Red Mage.  Four knights in red armor stop you.  \"We "
      "would like to see the Red Mage,\" you tell them.  \"I'm sorry, he's not here right now,\" "
      "replies one of the knights.");
}

}  // namespace qm
