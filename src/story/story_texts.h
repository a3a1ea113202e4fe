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
inline constexpr const char* kReportArrival =
    "     You enter Zalbor's cave, and find that he is not alone.  He is conversing with a knight "
    "and a golem.  He looks up from talking with them as you enter.  \"Report,\" he says.";
inline constexpr const char* kReportTold =
    "     You recount the entire incident of what happened in the office of the War Blades to "
    "him.  When you are finished, Zalbor swears under his breath in a language you have never "
    "heard.  Then he wrinkles his nose and sends you off to the bath house to wash Samuel "
    "Warblade's blood off of you.  When you return, a servant brings you a hot meal, and you eat "
    "until you can eat no more.";
inline constexpr const char* kRefreshed = "You feel quite refreshed.";
inline constexpr const char* kStudyBefore =
    "     You are then lead to Zalbor's study.  Inside, there is a huge fireplace and ";
inline constexpr const char* kStudyAfter =
    " chairs.  Zalbor is conversing with the same knight, while the golem listens quietly.  He "
    "turns to you as you enter.  \"Ah, you look much better.  Please sit my friends.\"";
inline constexpr const char* kNotHonest =
    "     \"I have not been entirely honest with you,\" says Zalbor.  (Really?  How surprising!)  "
    "\"I suspected that Slynndar was involved from the beginning, but I had to be sure.  I thank "
    "you for your bravery and courage.  I think it is time that you are filled in on the past of "
    "the Light Lancers, and Slynndar the Defiler.\"";

// The history, page 0 to page 4. A carriage return joins the paragraphs.
inline constexpr const char* kHistoryPage0 =
    "     2000 years ago, the gods of Dramere walked the land as freely as we do.  In their pride "
    "they had made the Demon Gods, and in their pride they would not admit that the Demon Gods "
    "had grown as strong as themselves.  The Demon Gods would not bow, and so there was war.  "
    "For a hundred years the heavens burned, and neither side could win.  At last the gods "
    "called upon the men they had made.  Every race of Dramere was made to put aside its "
    "quarrels and join in one huge army, the greatest army the world has ever seen, and it "
    "marched against the hordes of the Demon Gods.";
inline constexpr const char* kHistoryPage1 =
    "     On the coast, just west of present day Minosia, the two armies met.  The battle lasted "
    "for forty days and forty nights, and so much blood was spilled that the waters of the bay "
    "ran red.  To this day it is called the Blood Sea.  In the end Glorius, King of the Gods of "
    "Humankind, bound the other gods to himself, and with their strength joined to his own he "
    "banished the demon armies and their gods into another dimension.  But at the last moment, "
    "as the portal closed, the Demon Gods made the Defiling Stone and gave it to their greatest "
    "disciple, who had fought at their side.  His name was Slynndar.";
inline constexpr const char* kHistoryPage2a =
    "With that, Slynndar could summon his masters back into our world.  But the gods had "
    "written a prophecy upon the Stone itself: it would not open the portal until it was fed, "
    "and the only food it would take was the hearts and minds of men to be toiled with war.";
inline constexpr const char* kHistoryPage2b =
    "     Slynndar howled in anger and frustration when he read this prophecy, for the races of "
    "Dramere had just fought side by side, and there was peace in the land.  He swore that he "
    "would wait as long as it took.  The gods knew that he would, and so they created the Light "
    "Lancers, an order of knights and wizards sworn to keep the peace among the races of "
    "Dramere for as long as Slynndar walked the land.";
inline constexpr const char* kHistoryPage3a =
    "     The leader of this elite group was appointed by Glorius himself, and so it has been "
    "ever since.  For centuries the Light Lancers hunted Slynndar, and at last they cornered "
    "him in his black castle on the shores of Lake Ostrevaal.";
inline constexpr const char* kHistoryPage3b =
    "     It was known that Slynndar was not dead when his castle sank beneath the waters of the "
    "lake, but nobody has seen him since.  Until now.";
inline constexpr const char* kHistoryPage3c =
    "     It is obvious that Slynndar is controlling the Borcks, and that he is behind the "
    "troubles between the races.  He is back, and he feeds the Stone with racial hatred.";
inline constexpr const char* kHistoryPage4 =
    "     In order to stop Slynndar the Defiler from opening the portal to the other dimension, "
    "we must get the racial fighting to stop.  The kings of Dramere must stop warring with each "
    "other and turn their armies on the Borck hordes instead.  If the kings will not listen, "
    "the Stone will be fed, the portal will open, and Dramere is doomed.";

inline constexpr const char* kCarryTheMessage =
    "You tell Zalbor that you know a man who has enough agents to rally the kings together, and "
    "still manage to turn a profit.  You tell him that you will carry the message to this man.";
inline constexpr const char* kSargonyExpress =
    "\"No.  I have another quest for you.  Sargony will deliver the message.\"  The human knight "
    "steps forward and bows.  You write a note to Reznick Firesbane, and Sargony promises to "
    "place it in his hands at Gullus's Tavern in Median before the week is out.";

// The request, and the answers to it.
inline constexpr const char* kPleaseDestroyHim =
    "     Slynndar's evil existence has plagued our world long enough.  I must request that you "
    "destroy him.  I know that this is a task that seems impossible, but it can be done.  I "
    "would not blame you if you do not wish to undertake this quest.  Will you pledge yourselves "
    "to the destruction of Slynndar the Defiler?";
inline constexpr const char* kRetireFarewell =
    "\"I respect your wishes.  You have done a great service to the people of Dramere.  You will "
    "never be forgotten.  Thank you for all your help, but now I must leave.  I will attempt to "
    "defeat Slynndar myself.\" says Zalbor.";
inline constexpr const char* kRetireFarm =
    "     Zalbor leaves in a puff of smoke.  You are then transported to a small farm just "
    "outside of Wenbury.  You spend the rest of your days raising pigs and telling tall tales. "
    " Many months later, word reaches Wenbury that Zalbor fell to Slynndar in the black castle. "
    " But the knight Sargony avenged him, and became the greatest hero of all time.  Could you "
    "have done it instead?  I guess you'll never know.";
inline constexpr const char* kInsult =
    "     You decide to insult Zalbor, and threaten his life.  That was not very bright.  To "
    "insult the leader of the Light Lancers is to insult the Gods themselves, and the Gods are "
    "not amused.  With a clap of thunder you are turned into a mutar and banished to the forest, "
    "where you spend the rest of your life eating bugs.";
inline constexpr const char* kExcuseMe =
    "You would charge for the destruction of an evil beast who wishes to destroy the world?";
inline constexpr const char* kNotAGoodIdea =
    "     Milo and Tobin, the creators of this game, wish to congratulate you for being extremely "
    "evil.  Zalbor forgives you for your greed, but as a penalty, all of your gold is given to "
    "the poor peasants of Dramere.";
inline constexpr const char* kJustKidding = "Good.  I knew that you were just kidding.";
inline constexpr const char* kWhatIsThisStuff =
    "     \"Truly you are what Glorius had in mind when he created our order.  But know this: "
    "Slynndar is a demon, and no normal weapon can harm him.\"  Zalbor reaches into his robe "
    "and hands you a brittle, reddish-brown piece of ore.";
inline constexpr const char* kVornOre =
    "     \"It is called Vorn Ore, and is formed only in the heart of Dramere, far below.  "
    "Weapons forged from it can harm Slynndar, but they must be cooled in the waters of the "
    "Blood Sea.  The entrance to the heart lies in the Mountains of Mayhem, which are overrun "
    "with Borcks.  I can give you two gifts to help you.  The first is the protection of my "
    "bodyguard, Magnus.  The second you will discover for yourselves later.\"";
inline constexpr const char* kTeleported =
    "     Zalbor whispers a few commands to Magnus.  \"Yes, I do that!\" replies the eager golem. "
    " Zalbor then casts a small incantation and you, along with Magnus, are magically "
    "teleported from the cave.";


// ---- The Borck army, Kaizar and the Vorn weapons.


// ---- Slynndar and the endings.


// ---- Golconda's Keep.

}  // namespace qm::story_text
