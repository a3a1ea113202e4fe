// The story's own words: the texts the scenes show that are longer than a
// line or shared between a scene and its tests. One section per chapter.
#pragma once

namespace qm::story_text {


// ---- The generic story screen and the continuation after victory.


// ---- The cave.
inline constexpr const char* kCaveWowText =
    "When you arrive inside the cave, you realize that this is no ordinary cave.  It appears to "
    "have been carved out carefully by master craftsmen.";
inline constexpr const char* kUghText =
    "Upon opening the door, you realize that this new portion of the cave is not unoccupied.  "
    "Some rather homely gentlemen are here to greet you at the door.  They are very hungry, and "
    "you are their dinner!";


// ---- The dungeon maze.


// ---- The break-in and the wizard's test.


// ---- Harkus and the well.


// ---- Reznick's bargain.


// ---- The War Blade office.


// ---- The wizard's history and the pledge.


// ---- The Borck army, Kaizar and the Vorn weapons.


// ---- Slynndar and the endings.


// ---- Golconda's Keep.

}  // namespace qm::story_text
