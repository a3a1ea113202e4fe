// The story's own words: the texts the scenes show that are longer than a
// line or shared between a scene and its tests. One section per chapter.
#pragma once

namespace qm::story_text {


// ---- The generic story screen and the continuation after victory.


// ---- The cave.


// ---- The dungeon maze.


// ---- The break-in and the wizard's test.


// ---- Harkus and the well.

// The tattoo on the lead goblin's arm.
inline constexpr const char* kTattooText =
    "     When looking at the odd tattoo on the dead goblin's arm, two things become painfully "
    "obvious.  First, whoever drew it had a very unsteady hand.  Second, it shows a huge dragon "
    "holding a small man up by his arm, and the man does not look happy about it.  Whatever "
    "waits at the bottom of this well, the goblins seem to think that it is a dragon.";

// The dam and its slaves.
inline constexpr const char* kDamText =
    "     When you enter the next area in the well, your eyes widen at what you see.  Hundreds "
    "of human slaves are hauling stones to build a huge dam across an underground river, while "
    "moblins and goblins drive them on with their whips.  So this is where the town's water "
    "went!  One of the overseers spots you and barks an order, and a wave of moblin guards "
    "rushes toward you.";

// Gocor rises from the water.
inline constexpr const char* kGocorText =
    "     You turn toward the dam and see a huge purple dragon emerging from the water.  \"So, "
    "you are the ones who killed my guards,\" he roars.  \"Good.  I welcome the challenge!\"  "
    "He breathes a blast of fire over a group of nearby slaves, and they fall screaming to the "
    "ground.";

inline constexpr const char* kDeadGocorText =
    "     The dragon falls, crushing part of the dam.  Water begins to spill through the "
    "cracks, and the whole dam groans as it starts to break.";

inline constexpr const char* kHarkusIsMad =
    "YOU WILL NOT HELP?  EVEN IF YOU AREN'T FROM ZALBORIUS, ANY DECENT PERSON WOULD HELP!  YOU "
    "ARE BRED OF THE EVIL THAT INHABITS THE WELL.  I WILL DESTROY YOU!";

inline constexpr const char* kTurnAndRun =
    "You run and duck behind a small pile of stones.  As you are running, you hear a familiar "
    "voice.  \"Gocor, you have tortured my memories for as long as I care to remember.  Now you "
    "will die!\"  You peer from behind the rocks and see Harkus IronArm standing near the dam "
    "facing the huge dragon.  He is carrying a huge lance.";

inline constexpr const char* kRushAndAttack =
    "You decide that you should attack the dragon and stop this madness.  You rush forward "
    "screaming, \"DEATH TO EVIL!\"";

inline constexpr const char* kHarkusStepsIn =
    "Before you can reach the dragon, Harkus IronArm appears from nowhere and steps in front of "
    "you, wielding a gigantic lance.  \"Stand back!  This battle is mine!\" he shouts.  "
    "\"Gocor, you have tortured my memories for as long as I care to remember.  Now you will "
    "die!\"";

inline constexpr const char* kGocorIsMad =
    "\"It is you who will die, old man!\" shouts the dragon.  With those words, he spits a "
    "fireball at Harkus.  Harkus just barely avoids being hit by it.";

inline constexpr const char* kHarkusInAction =
    "     Harkus hoists his lance in his iron fist and pretends to charge Gocor.  With one quick "
    "motion, he lifts the lance above his shoulder and launches it straight at Gocor's head, "
    "hitting the dragon square in the eye.";

inline constexpr const char* kLanceRippedOut =
    "Harkus walks over and rips his lance from the dragon's head.  \"He thought I couldn't "
    "throw my lance anymore because of my iron arm,\" says Harkus.  \"Boy, was he wrong.\"";

inline constexpr const char* kNiceLance =
    "\"I could have come down here anytime to kill Gocor, if it wasn't for his huge hordes of "
    "Moblin and Goblin guards.  I have waited twenty-five years for someone to clear them out of "
    "my way.  Now that Gocor is dead, I can finally retire, and an old man has no more use for a "
    "lance.  I want you to have it.  It is called the Dragonpoint,\" says Harkus.";


// ---- Reznick's bargain.


// ---- The War Blade office.


// ---- The wizard's history and the pledge.


// ---- The Borck army, Kaizar and the Vorn weapons.


// ---- Slynndar and the endings.


// ---- Golconda's Keep.

inline constexpr const char* kMeetGolcondaText =
    "     As you enter the chambers of Golconda, you immediatly spot the magic harp.  A thin, "
    "brown haired man who is chained to the floor plays the harp incessantly.  He apparently "
    "doesn't notice you.  Unfortunately, Golconda does notice you.  He springs to his feet and "
    "begins to charge you.";

}  // namespace qm::story_text
