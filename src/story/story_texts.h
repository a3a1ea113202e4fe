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


// ---- The wizard's history and the pledge.


// ---- The Borck army, Kaizar and the Vorn weapons.


// ---- Slynndar and the endings.


// ---- Golconda's Keep.

}  // namespace qm::story_text
