// Names of the pictures the game asks its picture store for. Each name is the
// file name of an SVG under art/ (without ".svg"), compiled in as the
// resource ":/art/NAME.svg". Case matters.
#pragma once

#include "app/app_layer.h"

namespace qm {

// The portraits: one per race and sex, and the three class portraits.
inline constexpr const char* kPortraitNames[] = {
    "DwarfMale",   "DwarfFemale",  "ELFMALE",         "ELFFEMALE",   "GNOMEMALE",
    "GNOMEFEMALE", "HALFLINGMALE", "HALFLINGFEMALE",  "SPRITEMALE",  "SPRITEFEMALE",
    "TIGRIS",      "HUMANMALE",    "HUMANFEMALE",     "MINOTAUR",    "REPTILLIAN",
    "UNDEADMALE",  "UNDEADFEMALE", "HYPERREPTILLIAN", "TOBINCARROW", "MiloBrask",
    "Magnus",
};

// The pictures of the title, introduction, ending and exit screens.
inline constexpr const char* kShellPictureNames[] = {
    "TITLE1_Image1", "Intro_Image1", "TheEnd_Image1", "REGSKORN_Picture", "REGSKORN_Image1",
};

// The world map and its overlays, the town streets, the well and the inn room.
inline constexpr const char* kWorldPictureNames[] = {
    "MapScreen_MapPic",     "MapScreen_BlackCastle", "MapScreen_TobinHead",
    "MapScreen_ChickenMan", "GenericTown_Image1",    "GenericTown_Image2",
    "Saletes_Image1",       "TheWell_WellPix",       "InnRoom_RoomPicture",
};

// Pictures laid over the map on a transparent ground: they paint only part
// of their frame.
inline constexpr const char* kOverlayPictureNames[] = {
    "MapScreen_BlackCastle",
    "MapScreen_ChickenMan",
};

// The monsters and people of the fights, the talk screens and the shops, in
// the monster picture holder: the foes of the roads and the maze, the practice
// foes, and the named foes and people of the story.
inline constexpr const char* kMonsterPictureNames[] = {
    "DeathKnight", "EvilPriest",  "Cloaker",    "Thief",          "Mercenary",
    "Goblin",      "Moblin",      "Ugh",        "Mutar",          "Borck",
    "BorckShaman", "BorckWitch",  "Ninja",      "ImposterKnight", "DarkSprite",
    "TwoHead",     "DemonKnight", "Ogre",       "SomeGuy",        "Trainer",
    "RedKnight",   "RedMage",     "Zalbor",     "Golconda",       "Slynndar",
    "Gullus",      "Clerk",       "DoomsBlade", "Reznick",
};

// The two shop keepers who also live in the monster picture holder.
inline constexpr const char* kShopKeeperPictureNames[] = {"GoodPriest", "Harkus"};

// The inventory's emblems beside the weapon and armour rows.
inline constexpr const char* kInventoryPictureNames[] = {"Inventory_Picture1",
                                                         "Inventory_Picture2"};

// The first-person views of the cave and the dungeon mazes, in the maze
// picture holder. "Near" is the party's own cell, "far" the cell ahead.
inline constexpr const char* kMazePictureNames[] = {
    "straight",
    "noturn",
    "turnleft",
    "turnright",
    "turnboth",
    "TURNLEFTANDSTRAIGHT",
    "TURNRIGHTANDSTRAIGHT",
    "WALLAHEAD",
    "farturnleft",
    "farturnright",
    "TurnBothAhead",
    "Door2",
    "DoorFar",
    "Door",
    "DOORAHEAD",
    "NoRain",
    "NoRainFar",
    "Rain1",
    "Rain2",
    "Rain1Far",
    "Rain2Far",
};

// The story's scene pictures, in the order the story shows them; the castle
// rising from the lake is twelve frames of one drawing.
inline constexpr const char* kScenePictureNames[] = {
    "BreakinScreen_BrokenWindow",
    "Tattoo_Image1",
    "Dam_Image1",
    "Gocor_Image1",
    "DeadGocor_Image1",
    "Explode_Image1",
    "BorckArmy_Image1",
    "Raise_Castle0",
    "Raise_Castle1",
    "Raise_Castle2",
    "Raise_Castle3",
    "Raise_Castle4",
    "Raise_Castle5",
    "Raise_Castle6",
    "Raise_Castle7",
    "Raise_Castle8",
    "Raise_Castle9",
    "Raise_Castle10",
    "Raise_Castle11",
    "Kintukki_Image1",
    "Kings_Image1",
    "ZalRez_Image1",
    "MeetGolconda_Image1",
};

}  // namespace qm
