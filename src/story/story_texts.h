// The story's own words: the texts the scenes show that are longer than a
// line or shared between a scene and its tests. One section per chapter.
#pragma once

namespace qm::story_text {

// ---- The generic story screen and the continuation after victory.

// The rain outside Wenbury.
inline constexpr const char* kRainCaption = "It's Raining!";
inline constexpr const char* kRainText =
    "Just as you are thrown out of the city, the sky opens up and a steady rain begins.  "
    "Unfortunately, you are locked out of the city and are unable to get back inside to take "
    "cover.  The closest city is miles away.  Your only option is to take cover in a nearby cave.";

// The ambush inside Golconda's Keep.
inline constexpr const char* kAmbushCaption = "What Lovely Music!";
inline constexpr const char* kAmbushText =
    "Once inside the castle, you notice beautiful music coming from a hallway to the north.  As "
    "you make your way to the hallway, you are ambushed by more of Golconda's minions.";

// The Borck camp, before the door "To the Heart".
inline constexpr const char* kCampSneakText =
    "     You quietly sneak into the Borck camp and have a look around.  It looks peaceful "
    "enough: the smoke of cooking fires drifts between the tents, the women stir great pots of "
    "stew, and the children chase each other between the wagons, shrieking with laughter.  For "
    "a moment you almost forget whose camp this is.  Then a group of Borck guards catches sight "
    "of you, draws their weapons and heads straight for you.";
inline constexpr const char* kCampShamansText = "You are attacked by Borck Shamans.";
inline constexpr const char* kCampWitchTitle = "Yo.  She Witch, lets go.";
inline constexpr const char* kCampWitchText =
    "     A booming female voice attracts your attention.  \"YOU HAVE INVADED OUR CAMP, AND NOW "
    "YOU MUST PAY!\"  The Borck Witch who screamed that message steps in front of you. \"YOU "
    "WILL DIE!\" she shouts.";
inline constexpr const char* kTarmacTitle =
    "What a big Borck you've got there!  The better to beat you with, my dear.";
inline constexpr const char* kTarmacText =
    "     After you slay the vile Borck witch, a huge Borck comes to speak with you.  He is "
    "nearly seven feet tall, and must weigh about 350 lbs.  \"I am Tarmac.  If you stop now, I "
    "will not destroy you.\"  Do you stop?";
inline constexpr const char* kTarmacFightOn = "You decide to destroy the evil beast.";
inline constexpr const char* kTarmacTalk = "You decide to attempt to communicate with the Borcks.";
inline constexpr const char* kTarmacRushes = "Tarmac lets out a war cry and rushes you.";
inline constexpr const char* kCampMercyText =
    "     Tarmac was apparently the last of the able-bodied Borck warriors.  The women and "
    "children that are left in the camp are all huddled together, pleading for mercy.  The path "
    "to the entrance to the heart of Dramere is clear.  Do you wish to leave the women and "
    "children alone, and enter the heart of Dramere?";
inline constexpr const char* kCampSlaughterText =
    "     You decide that it would be a smart idea to kill off the remaining Borcks, so that "
    "they can not spread the word about your invasion.  The screams do not last long.  When it "
    "is over, you search the tents and find almost 600 gold pieces, but somehow none of you can "
    "bring yourselves to take a single coin.  You step up to the door marked \"To the Heart\" "
    "with a bad feeling in the pit of your stomach.";
inline constexpr const char* kCampSpareTitle = "Run away, you're safe now!";
inline constexpr const char* kCampSpareText =
    "     Despite the hundreds of murders that the Borcks have committed, you decide to spare "
    "the lives of the women and children.  They scatter into the hills, and a warm breeze "
    "sweeps over the empty camp, as if the gods themselves were pleased with your mercy.  The "
    "door marked \"To the Heart\" stands before you, and beyond it a shaft leads down into a "
    "mine.";
inline constexpr const char* kHeartTitle = "Heart?  It looks like a mine to me.";
inline constexpr const char* kHeartText =
    "     You open the door marked \"To the Heart\" and go inside, closing and barring the door "
    "behind you.  The tunnels beyond are mine shafts, timbered and dusty, just like the ones in "
    "Zalbor's Cave and in the well at Saletes.  The dust on the floor is covered in fresh "
    "footprints: whoever dug this mine has not abandoned it.";
inline constexpr const char* kHeartLevel = "Heart1.MAP";

// After the keep's goblins.
inline constexpr const char* kGoldenDoorText =
    "You make your way through the hallway and come to a large golden door.  You promptly kick "
    "the door in, and find your self inside a large room.";

// The harpist's plea.
inline constexpr const char* kHarpistTitle = "The Harpist's Plea";
inline constexpr const char* kHarpistPlea =
    "After defeating Golconda, you are left alone in the large room with the harpist.  "
    "\"Please, \" he begs. \"set me free so I can return to my family.\"  He remains silent as "
    "you ponder your next move.";
inline constexpr const char* kHarpistQuestion = "Do you set him free?";
inline constexpr const char* kHarpistFreedFirst =
    "   Looking at the chain around the harpist's neck, you realize that it is much too thick to "
    "break by hand.  You use the longsword that Golconda was wielding to slice the chain in "
    "two.  \"Thank you kindly,\" states the harpist with a smile. ";
inline constexpr const char* kHarpistFreedSecond =
    "   With those parting words, he snaps his fingers and disappears into thin air.  You grab "
    "the harp and begin your exit.";
inline constexpr const char* kHarpistLeftFirst =
    "   Thinking twice about setting the man free, you decide that it would be much more safe to "
    "leave him where he is.  The man smiles and says, \"Well, if you won't help me, I'll have to "
    "do it myself.\" With this, he snaps his fingers and disappears, the chain just falls to the "
    "floor.";
inline constexpr const char* kHarpistLeftSecond = "   You begin your exit from the castle.";
inline constexpr const char* kLeaveCastleText =
    "You quickly leave the now empty castle.  Now you must return the harp to the priests!";

// Harkus beaten, and the wizard.
inline constexpr const char* kBadMoveTitle = "Bad Move";
inline constexpr const char* kBadMoveText =
    "After defeating Harkus, you are left alone in his shop.  This doesn't last long, though.  "
    "With a puff of smoke, an old man appears.  \"HOW DARE YOU KILL MY LOYAL FOLLOWER?  YOU "
    "WILL PAY FOR THIS TREACHERY!";

// The well and the dam.
inline constexpr const char* kTattooTitle = "Whoa.  Cool tattoo.";
inline constexpr const char* kDamFirstWaveText =
    "After defeating the moblin guards, a group of elite goblins is instantly on you.";
inline constexpr const char* kDamSecondWaveText =
    "After you defeat the second wave of guards, you are able to pause for a minute.  The "
    "slaves have begun to cheer for you.  Their oppressors are confused by this and just begin "
    "to whip them harder.  ";
inline constexpr const char* kDamHealedText =
    "Just as your wounds begin to heal, more guards are upon you.";
inline constexpr const char* kDamNotHealedText = "More guards are suddenly upon you.";
inline constexpr const char* kSlavesQuestion =
    "     After defeating the third wave of guards, you notice a large row of cages on your "
    "left.  They are filled with dozens of slaves. \"Set us free, and we will help you!\" "
    "screams one of the slaves.  Do you wish to run over and set them free?";
inline constexpr const char* kSlavesFreedText =
    "     Before you can reach the cages, you are intercepted by a single goblin commander.";
inline constexpr const char* kSlavesCagedText =
    "     You decide that it would be wise to leave the slaves where they are.  They will be "
    "safe in their cages.  A lone goblin commander attacks you.";
inline constexpr const char* kLeverText =
    "You finally are able to reach the lever that will open the cages.  You flip the switch "
    "and set the slaves free.  One of the slaves says, \"Oh, thank you so much!  We have been "
    "trapped for so long.  You have saved us!  Thank you.......\"  The man's voice is drowned "
    "out by the sound of footsteps on the stone floor.  You quickly turn around and gasp at "
    "what you see.";
inline constexpr const char* kCommandersTitle = "Uh, Oh!  This could be messy.";
inline constexpr const char* kCommandersText =
    "A huge party of about 25 goblin commanders begins running in your direction.  Prepare for "
    "battle.";
inline constexpr const char* kSlavesRushText =
    "Just as the goblin commanders are about to attack, the slaves rush upon them.  Within "
    "seconds, the goblin commanders are overwhelmed by the seemingly endless onslaught of the "
    "screaming slaves.  ";
inline constexpr const char* kDaggerHitText =
    " is hit from behind by a throwing dagger for 3 points of damage.  ";
inline constexpr const char* kDaggerDeadEnd = "You don't live long enough to retaliate.";
inline constexpr const char* kDaggerRunEnd = "You turn to see the moblin who threw it run off.";
inline constexpr const char* kDamBreaksText =
    "From the direction of the dam, you hear the sound of something huge emerging from the "
    "water.";
inline constexpr const char* kWellDoneText =
    "\"Return to Zalborius, and tell him about our success in the well.  I'm sure he will be "
    "pleased,\" says Harkus.";

// Sardonis rescued.
inline constexpr const char* kRedArrowText =
    "The fourth mercenary is just about to execute Sardonis, when an arrow flys from nowhere and "
    "strikes him in the chest.  \"The Red Arrow!\" gasps the mercenary in his dying breath.  You "
    "turn to see where the arrow came from, but see nobody.";

// ---- The cave.

// ---- The dungeon maze.

// ---- The break-in and the wizard's test.

// ---- Harkus and the well.

// ---- Reznick's bargain.

inline constexpr char kReznickGreeting[] =
    "     \"Knowledge in itself is the key to power.\"  Unfortunately, I do not have the key to "
    "the knowledge you seek, but I do have a lockpick that fits quite nicely.             I am "
    "Reznick Firesbane, the extremely intelligent keeper of knowledge in these parts.  And you "
    "must be the fine adventurers my friends in Wenbury and Saletes told me about.  Yes, you fit "
    "the description exactly.              So, it is knowledge that brings you to me?  What "
    "knowledge do you seek?";
inline constexpr char kReznickLooks[] =
    "   This man has a very odd look about him, making it impossible to discern his ancestry.  "
    "His wild blonde hair sticks out in every direction above a face that seems chiselled from "
    "stone, and his cold grey eyes look straight through you.  He is dressed like a court "
    "jester, yet he carries himself like a lord.";
inline constexpr char kReznickPage0[] =
    "     As you may know, the civil war that has taken place across Dramere is due to racial "
    "hatred.  The races have gathered into two great alliances.  The Dwarves, the Humans and the "
    "Elves stand together as the Dwarf-Human-Elf Alliance, and against them stand the Gnomes, "
    "the Minotaurs and the Halflings as the Gnome-Minotaur-Halfling Alliance.  Each side blames "
    "the other for every burned village and every poisoned well, and neither will rest until the "
    "other is crushed.  It is a truly mighty war which turns a truly mighty profit, for somebody "
    "at least.";
inline constexpr char kReznickPage1[] =
    "     At any rate, my sources tell me that none of the major causes of the war were actually "
    "committed by any of the major races.  Each race was framed.  The murdered Dwarven envoys, "
    "the burned Elven groves, the flooded Gnomish mines: every one of them was the work of the "
    "Borcks, made to look like the work of the enemy.\r     All this information is quite boring "
    "as compared to what I am about to say.  Samuel WarBlade, the owner of the War Blade Weapon "
    "Shops, sells his weapons to both sides.  The same blades the Dwarves carry into battle are "
    "sold to the Gnomes the very next day.";
inline constexpr char kReznickPage2[] =
    "     This would explain why he drove my good friend, Sardonis, from his store.  It was I "
    "who set Sardonis up in that little shop, to see what WarBlade would do when somebody sold "
    "swords in Median without his blessing.  The answer was not long in coming, as you know.  "
    "But all this talking makes me thirsty.  Gullus, serve us some of the special house brew.";
inline constexpr char kReznickPage3[] =
    "     Think nothing of it my friends.  Now, where was I?  Ah, yes.  WarBlade grows richer "
    "with every battle, whichever side wins it.  There are whispers that he deals with the "
    "Borcks as well, and that their orders pass through his shops.  Nobody in Median dares to "
    "speak against him; half the town owes him money.  He might as well be mayor!";
// The payment when the party has a little gold and nothing in any pack.
inline constexpr char kReznickTookTheGoldOnly[] =
    "You awaken later with a slight headache.  You check your belongings and find that all your "
    "gold pieces are missing.  You find a note that reads, \"I took your gold as payment for my "
    "information.\"  It is not signed, but has a small red arrow drawn at the bottom of the note.";

// ---- The War Blade office.

// The evil endings (the office's pact, and Slynndar's offer taken or begged
// for in his castle).
inline constexpr char kSlynndarInitiation[] =
    "     You are initiated by disgusting rituals into Slynndar's evil cult.  You are later "
    "given control of one of the great Demon armies.";
inline constexpr char kOfficePactInitiation[] =
    "     Doomsblade and her minions bring you to the secret temple of Slynndar the Defiler.  "
    "You are initiated by disgusting rituals into their evil cult.  You are later given control "
    "of one of the great Borck armies.";
inline constexpr char kDemonConquest[] =
    "     You and your vast Demon armies are some of the first troops sent by Slynndar to begin "
    "the takeover of Dramere.  First, you capture Median, then Wenbury, and then all of the "
    "other cities on the continent.  A portal to an alternate dimension is opened and hundreds "
    "of demons are brought into the land.  Slynndar's armies, led by you and Doomsblade, "
    "eventually defeat Zalbor and the few remaining Light Lancers.  You and your elite forces go "
    "down in history as some of the most powerful troops ever to set foot on Dramere, and as the "
    "bringers of darkness into the land.";
inline constexpr char kBorckConquest[] =
    "     You and your vast Borck armies are some of the first troops sent by Slynndar to begin "
    "the takeover of Dramere.  First, you capture Median, then Wenbury, and then all of the "
    "other cities on the continent.  A portal to an alternate dimension is opened and hundreds "
    "of demons are brought into the land.  Slynndar's armies, led by you and Doomsblade, "
    "eventually defeat Zalbor and the few remaining Light Lancers.  You and your elite forces go "
    "down in history as some of the most powerful troops ever to set foot on Dramere, and as the "
    "bringers of darkness into the land.";

// Reznick's men break in on Doomsblade.
inline constexpr char kOfficeArrow[] =
    "     Her words are cut off as a red arrow whizzes past you and pins her axe to the wall.  "
    "Every head in the room turns to the door.  There, lowering a small crossbow, stands Reznick "
    "Firesbane, the same cynical smile on his face that you saw in Gullus's tavern.  \"Forgive "
    "the interruption, Madame,\" he says with a deep bow, \"but you and I have some unfinished "
    "business.\"";
inline constexpr char kOfficeArmy[] =
    "     \"YOU!\" Doomsblade screeches a Reznick.  \"You will die for this insult, you and "
    "whatever rabble you have dragged in with you!\"  Reznick only snaps his fingers.  Through "
    "the door file a dozen hard-faced men and women, every one of them armed, every quiver "
    "marked with a small red arrow.";
inline constexpr char kOfficeSon[] =
    "     Reznick's face drops its cynical smile and an anguished expression appears on his "
    "face.  \"Do you remember our son?  He was only a boy when your master's Borcks cut him "
    "down, and you stood by and watched.  I have waited a long time for this day.\"";
inline constexpr char kOfficeAxe[] =
    "     With one last mighty pull, Doomsblade rips her axe from the wall.  \"That boy was "
    "weak, just like his father,\" she sneers.  \"My master has given me more than you ever "
    "could.  Now I will send you to join him!\"";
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
