// The story's own words: the texts the scenes show that are longer than a
// line or shared between a scene and its tests. One section per chapter.
#pragma once

namespace qm::story_text {

// ---- The generic story screen and the continuation after victory.

// ---- The cave.

// ---- The dungeon maze.

// ---- The break-in and the wizard's test.

// ---- Harkus and the well.

// ---- Reznick's bargain.

// ---- The War Blade office.

// The evil endings (the office's pact, and Slynndar's offer taken or begged
// for in his castle).
inline constexpr char kSlynndarInitiation[] =
    "     You are initiated by disgusting rituals into Slynndar's evil cult.  You are later given "
    "control of one of the great Demon armies.";
inline constexpr char kOfficePactInitiation[] =
    "     Doomsblade and her minions bring you to the secret temple of Slynndar the Defiler.  You "
    "are initiated by disgusting rituals into their evil cult.  You are later given control of one "
    "of the great Borck armies.";
inline constexpr char kDemonConquest[] =
    "     You and your vast Demon armies are some of the first troops sent by Slynndar to begin "
    "the "
    "takeover of Dramere.  First, you capture Median, then Wenbury, and then all of the other "
    "cities on the continent.  A portal to an alternate dimension is opened and hundreds of demons "
    "are brought into the land.  Slynndar's armies, led by you and Doomsblade, eventually defeat "
    "Zalbor and the few remaining Light Lancers.  You and your elite forces go down in history as "
    "some of the most powerful troops ever to set foot on Dramere, and as the bringers of darkness "
    "into the land.";
inline constexpr char kBorckConquest[] =
    "     You and your vast Borck armies are some of the first troops sent by Slynndar to begin "
    "the "
    "takeover of Dramere.  First, you capture Median, then Wenbury, and then all of the other "
    "cities on the continent.  A portal to an alternate dimension is opened and hundreds of demons "
    "are brought into the land.  Slynndar's armies, led by you and Doomsblade, eventually defeat "
    "Zalbor and the few remaining Light Lancers.  You and your elite forces go down in history as "
    "some of the most powerful troops ever to set foot on Dramere, and as the bringers of darkness "
    "into the land.";

// ---- The wizard's history and the pledge.

// ---- The Borck army, Kaizar and the Vorn weapons.

// ---- Slynndar and the endings.

// ---- Golconda's Keep.

}  // namespace qm::story_text
