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

inline constexpr char kReznickGreeting[] =
    "     \"Knowledge in itself is the key to power.\"  Unfortunately, I do not have the key to "
    "the "
    "knowledge you seek, but I do have a lockpick that fits quite nicely.             I am Reznick "
    "Firesbane, the extremely intelligent keeper of knowledge in these parts.  And you must be the "
    "fine adventurers my friends in Wenbury and Saletes told me about.  Yes, you fit the "
    "description exactly.              So, it is knowledge that brings you to me?  What knowledge "
    "do you seek?";
inline constexpr char kReznickLooks[] =
    "   This man has a very odd look about him, making it impossible to discern his ancestry.  His "
    "wild blonde hair sticks out in every direction above a face that seems chiselled from stone, "
    "and his cold grey eyes look straight through you.  He is dressed like a court jester, yet he "
    "carries himself like a lord.";
inline constexpr char kReznickPage0[] =
    "     As you may know, the civil war that has taken place across Dramere is due to racial "
    "hatred.  The races have gathered into two great alliances.  The Dwarves, the Humans and the "
    "Elves stand together as the Dwarf-Human-Elf Alliance, and against them stand the Gnomes, the "
    "Minotaurs and the Halflings as the Gnome-Minotaur-Halfling Alliance.  Each side blames the "
    "other for every burned village and every poisoned well, and neither will rest until the "
    "other is crushed.  It is a truly mighty war which turns a truly mighty profit, for somebody "
    "at least.";
inline constexpr char kReznickPage1[] =
    "     At any rate, my sources tell me that none of the major causes of the war were actually "
    "committed by any of the major races.  Each race was framed.  The murdered Dwarven envoys, "
    "the burned Elven groves, the flooded Gnomish mines: every one of them was the work of the "
    "Borcks, made to look like the work of the enemy.\r"
    "     All this information is quite boring as compared to what I am about to say.  Samuel "
    "WarBlade, the owner of the War Blade Weapon Shops, sells his weapons to both sides.  The "
    "same blades the Dwarves carry into battle are sold to the Gnomes the very next day.";
inline constexpr char kReznickPage2[] =
    "     This would explain why he drove my good friend, Sardonis, from his store.  It was I who "
    "set Sardonis up in that little shop, to see what WarBlade would do when somebody sold swords "
    "in Median without his blessing.  The answer was not long in coming, as you know.  But all "
    "this talking makes me thirsty.  Gullus, serve us some of the special house brew.";
inline constexpr char kReznickPage3[] =
    "     Think nothing of it my friends.  Now, where was I?  Ah, yes.  WarBlade grows richer with "
    "every battle, whichever side wins it.  There are whispers that he deals with the Borcks as "
    "well, and that their orders pass through his shops.  Nobody in Median dares to speak against "
    "him; half the town owes him money.  He might as well be mayor!";
// The payment when the party has a little gold and nothing in any pack.
inline constexpr char kReznickTookTheGoldOnly[] =
    "You awaken later with a slight headache.  You check your belongings and find that all your "
    "gold pieces are missing.  You find a note that reads, \"I took your gold as payment for my "
    "information.\"  It is not signed, but has a small red arrow drawn at the bottom of the "
    "note.";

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

// Reznick's men break in on Doomsblade.
inline constexpr char kOfficeArrow[] =
    "     Her words are cut off as a red arrow whizzes past you and pins her axe to the wall.  "
    "Every head in the room turns to the door.  There, lowering a small crossbow, stands Reznick "
    "Firesbane, the same cynical smile on his face that you saw in Gullus's tavern.  \"Forgive "
    "the interruption, Madame,\" he says with a deep bow, \"but you and I have some unfinished "
    "business.\"";
inline constexpr char kOfficeArmy[] =
    "     \"YOU!\" Doomsblade screeches a Reznick.  \"You will die for this insult, you and whatever "
    "rabble you have dragged in with you!\"  Reznick only snaps his fingers.  Through the door "
    "file a dozen hard-faced men and women, every one of them armed, every quiver marked with a "
    "small red arrow.";
inline constexpr char kOfficeSon[] =
    "     Reznick's face drops its cynical smile and an anguished expression appears on his face.  "
    "\"Do you remember our son?  He was only a boy when your master's Borcks cut him down, and "
    "you stood by and watched.  I have waited a long time for this day.\"";
inline constexpr char kOfficeAxe[] =
    "     With one last mighty pull, Doomsblade rips her axe from the wall.  \"That boy was weak, "
    "just like his father,\" she sneers.  \"My master has given me more than you ever could.  "
    "Now I will send you to join him!\"";
inline constexpr char kOfficeCharge[] =
    "     Reznick's earth shattering roar fills the room as he charges Doomsblade with his "
    "shortsword in hand.  Steel rings on steel as his men throw themselves upon the elite "
    "Borcks, and the office becomes a storm of blades and curses.  One unit of Borcks attacks "
    "you.";
// Slynndar's farewell through the clerk, over the explosion.
inline constexpr char kExplodeFarewell[] =
    "     \"You fools!  It is much too late to stop me and my brethren.  This war has already "
    "served my purpose, and every battle fought in it makes me stronger.  Go back to your master "
    "and tell him that his Lancers are far too few and far too late.\"  The clerk's body swells "
    "and glows a sickening green, then bursts apart in a blast that throws you to the floor.  "
    "When the smoke clears, the voice is gone.  Slynndar the Defiler has left.";

// ---- The wizard's history and the pledge.

// ---- The Borck army, Kaizar and the Vorn weapons.

// ---- Slynndar and the endings.

// ---- Golconda's Keep.

}  // namespace qm::story_text
