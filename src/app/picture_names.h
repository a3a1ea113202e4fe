// Names of the pictures the game asks its picture store for. Each name is the
// file name of an SVG under art/ (without ".svg"), compiled in as the
// resource ":/art/NAME.svg". Case matters.
#pragma once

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

}  // namespace qm
