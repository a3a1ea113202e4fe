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

// The War Blade office after the Elite Borcks, before the office shows the clerk.
inline constexpr const char* kGoReznickTitle = "Go Reznick!";
inline constexpr const char* kGoReznickText =
    "     You defeat the Borcks, and notice that Reznick's men have defeated the other ones.  "
    "Reznick and Doomsblade continue to attack each other furiously.";
inline constexpr const char* kClerkReturnsTitle = "Return of the Clerk - Part II.";
inline constexpr const char* kClerkReturnsText =
    "     A burst of light sends Reznick flying across the room.  The squinty-eyed clerk floats "
    "into the room.  His eyes are rolled back into his head, and a disgusting green glow "
    "emanates from him.  He glides into the room and speaks in a voice that is not his own.";

// ---- The cave.

// ---- The dungeon maze.

// ---- The break-in and the wizard's test.

// The break-in.
inline constexpr const char* kBreakinShout =
    "     Just as you step out of the War Blade Weapon Shop, a man wearing a red cloak comes "
    "running from across the street.  He points at you and shouts, \"That's them!  Guards, "
    "sieze them!  They are the ones who broke my window!\"";
inline constexpr const char* kBreakinExile =
    "      Although you actually did not break the window,  the guards refuse to listen to your "
    "protest.  You are dragged to the city gates.  \"Two days of exile from the city ought to "
    "make you think twice about commiting such a foolish act again, \" shouts one guard.";

// The voice in the cave.
inline constexpr const char* kCaveVoiceText =
    "Upon slaying the Ughs, you begin wiping your weapons clean of their disgusting blood.  You "
    "hear a loud, booming voice.";
inline constexpr const char* kCaveQuestion =
    "\"Well, I know now that you are physically worthy, but do you have the virtues to be "
    "heroic?                                               What is the purpose of your "
    "adventuring?\"";
inline constexpr const char* kGloryAnswerText =
    "\"Is that all you truly seek?  Yes, I can see that it is.  You are not the ones I am "
    "looking for.  Be gone!  I have no use for you.\"";
inline constexpr const char* kPillageAnswerText =
    "\"I should have known!\" the voice rumbles.  You feel a deep cold roll down your spine.  "
    "\"You are followers of Slynndar the Defiler.  Evil is where your heart should be!  I shall "
    "destroy you!\"";
inline constexpr const char* kFireballText =
    "A massive fireball hits you, burning you and your equipment into useless cinders.";
inline constexpr const char* kFateAnswerText =
    "\"Your heart seems pure, but your mind seems empty.\" says the voice. \"Have you an answer "
    "that tells what you seek?\"";
inline constexpr const char* kPsychoAnswerText =
    "Congratulations!  Since you have chosen this answer, you are truly evil.  Tobin and Milo "
    "wish to congratulate you.  You have also completely missed the point of this game, which "
    "is about heroes, not about people who eat fast food and frighten school children.  Since "
    "there is no place in Dramere for someone like you, the game must end here.  Next time, "
    "pick one of the four other answers: one of them is the right one.  Just think positive!";
inline constexpr const char* kTheTestFirst =
    "     The words you speak are chivalrous enough, but do you truly believe them?  There is "
    "only one way to answer this question:  a test.";
inline constexpr const char* kTheTestSecond =
    "     To the South and West of here lies the hamlet of Saletes.  A curse lies upon its land: "
    "nothing grows there but brown muck and dead plants, and its people are poor and hungry.  "
    "Once it was known for its blacksmiths, but they have all left, save one.";
inline constexpr const char* kTheTestThird =
    "     Go there and seek out a man called Harkus IronArm.  He will tell you more of what you "
    "need to know.  When you have completed this task, return to this room.  Do you accept "
    "this challenge?";
inline constexpr const char* kWimpsText =
    "So, you speak words of a true hero, but are unable to act like one.  I guess you are not "
    "who I am looking for.  Remove yourself from my presence.";
inline constexpr const char* kHiddenSpotText = "Oh!  You found an undocumented cheat.  Good job!";

// The wizard himself.
inline constexpr const char* kZalborSpeech =
    "     \"Congratulations on the completion of your test,\" states the old man.  \"I am "
    "Zalborius, though most people call me Zalbor for short.  I am the leader of an order of "
    "knights and wizards known as the Light Lancers.  We fight the evil that creeps into "
    "Dramere wherever we find it.\r     By helping Harkus to defeat Gocor and lift the curse "
    "from Saletes, you have proven yourselves worthy, and you have been inducted into the "
    "Light Lancers.  But our work is far from over.  A great evil is stirring in this land, "
    "and I need brave heroes to stand against it.  Will you help?\"";
inline constexpr const char* kInductionFirst =
    "You decide to help Zalbor and his Light Lancers rid the world of evil.";
inline constexpr const char* kInductionSecond =
    "Zalbor says, \"I'm glad you decided to help.  Now I must inform you of your first quest.  "
    "The land of Dramere is being torn apart by war, and nobody knows why.  Travel the land "
    "and discover the root of this war.  Start in the city of Median: it is the centre of "
    "information in Dramere, and if anyone knows anything, it will be known there.  When you "
    "have learned what you can, come back and report to me.\"";
inline constexpr const char* kInductionThird =
    "Zalbor uses a small incantation to transport you to the outside of the cave.";
inline constexpr const char* kRefusalTitle = "Oh, now that was just stupid.";
inline constexpr const char* kRefusalText =
    "   You refuse Zalbor's request for help.  You settle down and build a small farm just "
    "outside the city of Median.  For a few years life is quiet, but the evil that nobody "
    "stopped spreads across the land, and strange mutations appear everywhere.  One autumn "
    "your crops grow teeth.  While you are out harvesting them, the mutated crops eat you.";

// ---- Harkus and the well.

// ---- Reznick's bargain.

// ---- The War Blade office.

// ---- The wizard's history and the pledge.

// ---- The Borck army, Kaizar and the Vorn weapons.

// ---- Slynndar and the endings.

// ---- Golconda's Keep.

}  // namespace qm::story_text
