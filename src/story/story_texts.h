// The story's own words: the texts the scenes show that are longer than a
// line or shared between a scene and its tests. One section per chapter.
#pragma once

namespace qm::story_text {


// ---- The generic story screen and the continuation after victory.


// ---- The cave.


// ---- The dungeon maze.

// The exit doors.
inline constexpr const char* kWellDoorText =
    "You stop for a moment to think about why there are doors in a well.  After a few seconds "
    "you realize that they must have been placed here after the well dried up.  (Probably by "
    "those goblins you killed back there!)";
inline constexpr const char* kWellDoorTitle = "A Door in a Well?";
inline constexpr const char* kWaterDoorStart =
    "You immediatly hear the sound of water from behind this door.  ";
inline constexpr const char* kWaterDoorEnd =
    " realizes that this must be the way to the source of the well.";
inline constexpr const char* kWaterDoorTitle = "Observant, Aren't We?";
inline constexpr const char* kMineStairsText =
    "You enter the door, and descend down a small staircase.  You find yourself in another "
    "level of mines.";
inline constexpr const char* kOakDoorText =
    "     You step through the large oak door, and are amazed at what you see.  You find "
    "yourself in a huge cavernous area that is filled with gigantic stalagmites and "
    "stalactites.  Lying exactly in the center of this huge room is a pile of the Vorn Ore "
    "that you are looking for.  Apparently, someone else has been mining the ore.  You quickly "
    "grab as much ore as you can fit in your packs, and begin your return to the surface.";
inline constexpr const char* kOakDoorTitle = "Vorn Ore";
inline constexpr const char* kLadderText =
    "     You enter the door, and carefully climb down a shaky old ladder that is apparently "
    "made of large bones. (Possibly leg bones of humans.)  You enter the next level of his "
    "dungeon-like abode.";
inline constexpr const char* kLadderTitle = "Whoa.  Cool ladder.";
inline constexpr const char* kThirdLevelText =
    "     You enter the third level of Slynndar's beautiful home.  The air here is damp and "
    "musty.  This can't be a healthy place for a demon lord to live.";
inline constexpr const char* kThirdLevelTitle =
    "WARNING:  Slynndar's Castle May Be Hazardous to Your Health";

// The maze's own boxes.
inline constexpr const char* kRestSpotText = "This appears to be a safe place to rest.";
inline constexpr const char* kEntranceDoorText =
    "This is where you started.  You do not want to go through this door.";

// Slynndar's antechamber.
inline constexpr const char* kAntechamberText =
    "     You enter Slynndar's antechamber and hear a hollow laugh \"Ha Ha Ha!  It is a shame "
    "you have suffered through life, only to fail now.  I, Slynndar the Defiler, can end your "
    "suffering.  Join me and you shall know ecstacy and power as you have never known "
    "before.\"";
inline constexpr const char* kAntechamberTitle = "Welcome to Slynndar's Antechamber";
inline constexpr const char* kJoinQuestion =
    "Do you join Slynndar the Defiler and his evil minions?";
inline constexpr const char* kJoinTitle = "Wow.  What an offer!";
inline constexpr const char* kInitiatedText =
    "     You are initiated by disgusting rituals into Slynndar's evil cult.  You are later "
    "given control of one of the great Demon armies.";
inline constexpr const char* kEvilRulesText =
    "     You and your vast Demon armies are some of the first troops sent by Slynndar to begin "
    "the takeover of Dramere.  First, you capture Median, then Wenbury, and then all of the "
    "other cities on the continent.  A portal to an alternate dimension is opened and hundreds "
    "of demons are brought into the land.  Slynndar's armies, led by you and Doomsblade, "
    "eventually defeat Zalbor and the few remaining Light Lancers.  You and your elite forces "
    "go down in history as some of the most powerful troops ever to set foot on Dramere, and as "
    "the bringers of darkness into the land.";
inline constexpr const char* kEvilRulesTitle = "Evil Rules Supreme";
inline constexpr const char* kRefuseText =
    "     \"We shall never join you or your evil army.  If you defeat us in combat it doesn't "
    "matter;  the good people of this land will never live under your tyranny!\"  you sternly "
    "say to Slynndar.";
inline constexpr const char* kRefuseTitle = "You tell 'em guys!";
inline constexpr const char* kThroneRoomText =
    "     You charge into Slynndar's throne room.  The whole chamber is bathed in a sickly green "
    "glow.  In the center of the room lies the Defiling Stone, the source of Slynndar's power "
    "and the key to the eternal prison of the Demon Gods.  Slynndar's hollow laugh interrupts "
    "your admiration of this strangely beautiful, yet extremely evil object.";
inline constexpr const char* kThroneRoomTitle = "Wow.  That's kind of pretty.";


// ---- The break-in and the wizard's test.


// ---- Harkus and the well.


// ---- Reznick's bargain.


// ---- The War Blade office.


// ---- The wizard's history and the pledge.


// ---- The Borck army, Kaizar and the Vorn weapons.


// ---- Slynndar and the endings.


// ---- Golconda's Keep.

}  // namespace qm::story_text
