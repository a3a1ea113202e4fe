// The story's own words: the texts the scenes show that are longer than a
// line or shared between a scene and its tests. One section per chapter.
#pragma once

#include <QChar>

namespace qm::story_text {

// The line break inside a story box.
inline constexpr QChar kCr = u'\r';

// ---- The generic story screen and the continuation after victory.

// The rain outside Wenbury.
inline constexpr const char* kRainCaption = "It's Raining!";
// Plain sentences with two blanks after each full stop, no indent and no kCr break. They end with
// the party heading for the nearby cave.
inline constexpr const char* kRainText =
    "Just as you are thrown out of the city, the sky opens up and a steady rain begins.  "
    "Unfortunately, you are locked out of the city and are unable to get back inside to take "
    "cover.  The closest city is miles away.  Your only option is to take cover in a nearby cave.";

// The ambush inside Golconda's Keep.
inline constexpr const char* kAmbushCaption = "What Lovely Music!";
// Goblins of Golconda ambush the party on its way to the music. kGoldenDoorText is the text for
// after this fight.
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
// A single line with no indent, unlike the longer camp texts around it.
inline constexpr const char* kCampShamansText = "You are attacked by Borck Shamans.";
// The title of the box that shows kCampWitchText.
inline constexpr const char* kCampWitchTitle = "Yo.  She Witch, lets go.";
// The witch's lines inside the quotes are written in capitals.
inline constexpr const char* kCampWitchText =
    "     A booming female voice attracts your attention.  \"YOU HAVE INVADED OUR CAMP, AND NOW "
    "YOU MUST PAY!\"  The Borck Witch who screamed that message steps in front of you. \"YOU "
    "WILL DIE!\" she shouts.";
// The title of the box that shows kTarmacText.
inline constexpr const char* kTarmacTitle =
    "What a big Borck you've got there!  The better to beat you with, my dear.";
// Ends with the yes/no question "Do you stop?". kTarmacFightOn and kTarmacTalk are the two
// replies.
inline constexpr const char* kTarmacText =
    "     After you slay the vile Borck witch, a huge Borck comes to speak with you.  He is "
    "nearly seven feet tall, and must weigh about 350 lbs.  \"I am Tarmac.  If you stop now, I "
    "will not destroy you.\"  Do you stop?";
// The reply for fighting on.
inline constexpr const char* kTarmacFightOn = "You decide to destroy the evil beast.";
// The reply for trying to talk.
inline constexpr const char* kTarmacTalk = "You decide to attempt to communicate with the Borcks.";
// One sentence, after which Tarmac attacks.
inline constexpr const char* kTarmacRushes = "Tarmac lets out a war cry and rushes you.";
// A yes/no question on sparing the women and children and going on. kCampSpareText and
// kCampSlaughterText tell the two answers.
inline constexpr const char* kCampMercyText =
    "     Tarmac was apparently the last of the able-bodied Borck warriors.  The women and "
    "children that are left in the camp are all huddled together, pleading for mercy.  The path "
    "to the entrance to the heart of Dramere is clear.  Do you wish to leave the women and "
    "children alone, and enter the heart of Dramere?";
// The slaughter answer: the gold is found, but no one takes any, and the text ends at the door
// marked "To the Heart".
inline constexpr const char* kCampSlaughterText =
    "     You decide that it would be a smart idea to kill off the remaining Borcks, so that "
    "they can not spread the word about your invasion.  The screams do not last long.  When it "
    "is over, you search the tents and find almost 600 gold pieces, but somehow none of you can "
    "bring yourselves to take a single coin.  You step up to the door marked \"To the Heart\" "
    "with a bad feeling in the pit of your stomach.";
// The title of the box that shows kCampSpareText.
inline constexpr const char* kCampSpareTitle = "Run away, you're safe now!";
// The mercy answer. Like the slaughter answer, it ends at the door marked "To the Heart".
inline constexpr const char* kCampSpareText =
    "     Despite the hundreds of murders that the Borcks have committed, you decide to spare "
    "the lives of the women and children.  They scatter into the hills, and a warm breeze "
    "sweeps over the empty camp, as if the gods themselves were pleased with your mercy.  The "
    "door marked \"To the Heart\" stands before you, and beyond it a shaft leads down into a "
    "mine.";
// The title of the box that shows kHeartText.
inline constexpr const char* kHeartTitle = "Heart?  It looks like a mine to me.";
// The party bars the door behind it and finds fresh footprints in the mine.
inline constexpr const char* kHeartText =
    "     You open the door marked \"To the Heart\" and go inside, closing and barring the door "
    "behind you.  The tunnels beyond are mine shafts, timbered and dusty, just like the ones in "
    "Zalbor's Cave and in the well at Saletes.  The dust on the floor is covered in fresh "
    "footprints: whoever dug this mine has not abandoned it.";
// Not prose but a file name with a .MAP extension, kept with the texts for the mine behind the
// door.
inline constexpr const char* kHeartLevel = "Heart1.MAP";

// After the keep's goblins.
inline constexpr const char* kGoldenDoorText =
    "You make your way through the hallway and come to a large golden door.  You promptly kick "
    "the door in, and find your self inside a large room.";

// The harpist's plea.
inline constexpr const char* kHarpistTitle = "The Harpist's Plea";
// The harpist asks to be freed. kHarpistQuestion then asks the yes/no question as its own line.
inline constexpr const char* kHarpistPlea =
    "After defeating Golconda, you are left alone in the large room with the harpist.  "
    "\"Please, \" he begs. \"set me free so I can return to my family.\"  He remains silent as "
    "you ponder your next move.";
// The yes/no question on freeing the harpist.
inline constexpr const char* kHarpistQuestion = "Do you set him free?";
// The first box when he is freed. It opens with three blanks and ends with a blank.
inline constexpr const char* kHarpistFreedFirst =
    "   Looking at the chain around the harpist's neck, you realize that it is much too thick to "
    "break by hand.  You use the longsword that Golconda was wielding to slice the chain in "
    "two.  \"Thank you kindly,\" states the harpist with a smile. ";
// The second box when he is freed: he vanishes and the party takes the harp.
inline constexpr const char* kHarpistFreedSecond =
    "   With those parting words, he snaps his fingers and disappears into thin air.  You grab "
    "the harp and begin your exit.";
// The first box when he is left chained: he frees himself anyway.
inline constexpr const char* kHarpistLeftFirst =
    "   Thinking twice about setting the man free, you decide that it would be much more safe to "
    "leave him where he is.  The man smiles and says, \"Well, if you won't help me, I'll have to "
    "do it myself.\" With this, he snaps his fingers and disappears, the chain just falls to the "
    "floor.";
// The second box when he is left. Both of his endings open with three blanks.
inline constexpr const char* kHarpistLeftSecond = "   You begin your exit from the castle.";
// Sets the next goal: take the harp back to the priests.
inline constexpr const char* kLeaveCastleText =
    "You quickly leave the now empty castle.  Now you must return the harp to the priests!";

// Harkus beaten, and the wizard.
inline constexpr const char* kBadMoveTitle = "Bad Move";
// The old man speaks in capitals.
inline constexpr const char* kBadMoveText =
    "After defeating Harkus, you are left alone in his shop.  This doesn't last long, though.  "
    "With a puff of smoke, an old man appears.  \"HOW DARE YOU KILL MY LOYAL FOLLOWER?  YOU "
    "WILL PAY FOR THIS TREACHERY!";

// The well and the dam.
inline constexpr const char* kTattooTitle = "Whoa.  Cool tattoo.";
// The first wave at the dam is beaten and elite goblins follow.
inline constexpr const char* kDamFirstWaveText =
    "After defeating the moblin guards, a group of elite goblins is instantly on you.";
// Ends with two blanks, leaving room for another sentence in the same box.
inline constexpr const char* kDamSecondWaveText =
    "After you defeat the second wave of guards, you are able to pause for a minute.  The "
    "slaves have begun to cheer for you.  Their oppressors are confused by this and just begin "
    "to whip them harder.  ";
// The sentence for when the party's wounds begin to heal.
inline constexpr const char* kDamHealedText =
    "Just as your wounds begin to heal, more guards are upon you.";
// The sentence for when they do not.
inline constexpr const char* kDamNotHealedText = "More guards are suddenly upon you.";
// A yes/no question on freeing the caged slaves. kSlavesFreedText and kSlavesCagedText tell the
// two answers.
inline constexpr const char* kSlavesQuestion =
    "     After defeating the third wave of guards, you notice a large row of cages on your "
    "left.  They are filled with dozens of slaves. \"Set us free, and we will help you!\" "
    "screams one of the slaves.  Do you wish to run over and set them free?";
// The yes answer: a goblin commander stops the party before the cages.
inline constexpr const char* kSlavesFreedText =
    "     Before you can reach the cages, you are intercepted by a single goblin commander.";
// The no answer: a goblin commander attacks all the same.
inline constexpr const char* kSlavesCagedText =
    "     You decide that it would be wise to leave the slaves where they are.  They will be "
    "safe in their cages.  A lone goblin commander attacks you.";
// The lever frees the slaves, and the text ends with the party turning at the sound of footsteps.
inline constexpr const char* kLeverText =
    "You finally are able to reach the lever that will open the cages.  You flip the switch "
    "and set the slaves free.  One of the slaves says, \"Oh, thank you so much!  We have been "
    "trapped for so long.  You have saved us!  Thank you.......\"  The man's voice is drowned "
    "out by the sound of footsteps on the stone floor.  You quickly turn around and gasp at "
    "what you see.";
// The title of the box that shows kCommandersText.
inline constexpr const char* kCommandersTitle = "Uh, Oh!  This could be messy.";
// About 25 goblin commanders charge the party.
inline constexpr const char* kCommandersText =
    "A huge party of about 25 goblin commanders begins running in your direction.  Prepare for "
    "battle.";
// The slaves overwhelm the commanders. Ends with two blanks, leaving room for another sentence in
// the same box.
inline constexpr const char* kSlavesRushText =
    "Just as the goblin commanders are about to attack, the slaves rush upon them.  Within "
    "seconds, the goblin commanders are overwhelmed by the seemingly endless onslaught of the "
    "screaming slaves.  ";
// Opens with a blank and ends with two, so it fits after a member's name and before a closing
// sentence.
inline constexpr const char* kDaggerHitText =
    " is hit from behind by a throwing dagger for 3 points of damage.  ";
// A closing sentence for the dagger: no chance to strike back.
inline constexpr const char* kDaggerDeadEnd = "You don't live long enough to retaliate.";
// The other closing sentence: the moblin who threw it runs off.
inline constexpr const char* kDaggerRunEnd = "You turn to see the moblin who threw it run off.";
// Something huge rises from the water near the dam; kGocorText shows the dragon.
inline constexpr const char* kDamBreaksText =
    "From the direction of the dam, you hear the sound of something huge emerging from the "
    "water.";
// Harkus sends the party back to Zalborius.
inline constexpr const char* kWellDoneText =
    "\"Return to Zalborius, and tell him about our success in the well.  I'm sure he will be "
    "pleased,\" says Harkus.";

// Sardonis rescued.
inline constexpr const char* kRedArrowText =
    "The fourth mercenary is just about to execute Sardonis, when an arrow flys from nowhere and "
    "strikes him in the chest.  \"The Red Arrow!\" gasps the mercenary in his dying breath.  You "
    "turn to see where the arrow came from, but see nobody.";

// ---- The cave.
inline constexpr const char* kCaveWowText =
    "When you arrive inside the cave, you realize that this is no ordinary cave.  It appears to "
    "have been carved out carefully by master craftsmen.";
// The door in the cave opens on hungry creatures, the Ughs whose slaying kCaveVoiceText begins
// with.
inline constexpr const char* kUghText =
    "Upon opening the door, you realize that this new portion of the cave is not unoccupied.  "
    "Some rather homely gentlemen are here to greet you at the door.  They are very hungry, and "
    "you are their dinner!";

// ---- The dungeon maze.

// The exit doors.
inline constexpr const char* kWellDoorText =
    "You stop for a moment to think about why there are doors in a well.  After a few seconds "
    "you realize that they must have been placed here after the well dried up.  (Probably by "
    "those goblins you killed back there!)";
// The title of the box that shows kWellDoorText.
inline constexpr const char* kWellDoorTitle = "A Door in a Well?";
// Ends with two blanks, and kWaterDoorEnd opens with one. Whoever "realizes" in kWaterDoorEnd goes
// between the two halves.
inline constexpr const char* kWaterDoorStart =
    "You immediatly hear the sound of water from behind this door.  ";
// The second half of the water door box.
inline constexpr const char* kWaterDoorEnd =
    " realizes that this must be the way to the source of the well.";
// The title of the water door box.
inline constexpr const char* kWaterDoorTitle = "Observant, Aren't We?";
// Stairs down to another level of the mines.
inline constexpr const char* kMineStairsText =
    "You enter the door, and descend down a small staircase.  You find yourself in another "
    "level of mines.";
// The pile of Vorn Ore, the ore Zalbor describes in kVornOre. The party fills its packs and turns
// back.
inline constexpr const char* kOakDoorText =
    "     You step through the large oak door, and are amazed at what you see.  You find "
    "yourself in a huge cavernous area that is filled with gigantic stalagmites and "
    "stalactites.  Lying exactly in the center of this huge room is a pile of the Vorn Ore "
    "that you are looking for.  Apparently, someone else has been mining the ore.  You quickly "
    "grab as much ore as you can fit in your packs, and begin your return to the surface.";
// The title of the box that shows kOakDoorText.
inline constexpr const char* kOakDoorTitle = "Vorn Ore";
// A ladder of bones down to the next level of Slynndar's home.
inline constexpr const char* kLadderText =
    "     You enter the door, and carefully climb down a shaky old ladder that is apparently "
    "made of large bones. (Possibly leg bones of humans.)  You enter the next level of his "
    "dungeon-like abode.";
// The title of the box that shows kLadderText.
inline constexpr const char* kLadderTitle = "Whoa.  Cool ladder.";
// The third level of the castle; kThirdLevelTitle is its title.
inline constexpr const char* kThirdLevelText =
    "     You enter the third level of Slynndar's beautiful home.  The air here is damp and "
    "musty.  This can't be a healthy place for a demon lord to live.";
// The title of the third-level box.
inline constexpr const char* kThirdLevelTitle =
    "WARNING:  Slynndar's Castle May Be Hazardous to Your Health";

// The maze's own boxes.
inline constexpr const char* kRestSpotText = "This appears to be a safe place to rest.";
// Shown at the door where the maze began.
inline constexpr const char* kEntranceDoorText =
    "This is where you started.  You do not want to go through this door.";

// Slynndar's antechamber.
inline constexpr const char* kAntechamberText =
    "     You enter Slynndar's antechamber and hear a hollow laugh \"Ha Ha Ha!  It is a shame "
    "you have suffered through life, only to fail now.  I, Slynndar the Defiler, can end your "
    "suffering.  Join me and you shall know ecstacy and power as you have never known "
    "before.\"";
// The title of the box that shows kAntechamberText.
inline constexpr const char* kAntechamberTitle = "Welcome to Slynndar's Antechamber";
// Slynndar's yes/no offer; kJoinTitle is its title.
inline constexpr const char* kJoinQuestion =
    "Do you join Slynndar the Defiler and his evil minions?";
// The title of the join question.
inline constexpr const char* kJoinTitle = "Wow.  What an offer!";
// The refusal, spoken by the party to Slynndar; kRefuseTitle is its title.
inline constexpr const char* kRefuseText =
    "     \"We shall never join you or your evil army.  If you defeat us in combat it doesn't "
    "matter;  the good people of this land will never live under your tyranny!\"  you sternly "
    "say to Slynndar.";
// The title of the refusal box.
inline constexpr const char* kRefuseTitle = "You tell 'em guys!";
// The throne room and the Defiling Stone at its centre.
inline constexpr const char* kThroneRoomText =
    "     You charge into Slynndar's throne room.  The whole chamber is bathed in a sickly green "
    "glow.  In the center of the room lies the Defiling Stone, the source of Slynndar's power "
    "and the key to the eternal prison of the Demon Gods.  Slynndar's hollow laugh interrupts "
    "your admiration of this strangely beautiful, yet extremely evil object.";
// The title of the throne room box.
inline constexpr const char* kThroneRoomTitle = "Wow.  That's kind of pretty.";

// ---- The break-in and the wizard's test.
// The break-in.
inline constexpr const char* kBreakinShout =
    "     Just as you step out of the War Blade Weapon Shop, a man wearing a red cloak comes "
    "running from across the street.  He points at you and shouts, \"That's them!  Guards, "
    "sieze them!  They are the ones who broke my window!\"";
// Follows kBreakinShout: two days of exile outside the gates, where kRainText picks up.
inline constexpr const char* kBreakinExile =
    "      Although you actually did not break the window,  the guards refuse to listen to your "
    "protest.  You are dragged to the city gates.  \"Two days of exile from the city ought to "
    "make you think twice about commiting such a foolish act again, \" shouts one guard.";

// The voice in the cave.
inline constexpr const char* kCaveVoiceText =
    "Upon slaying the Ughs, you begin wiping your weapons clean of their disgusting blood.  You "
    "hear a loud, booming voice.";
// The voice's question, with a long run of blanks between its two sentences kept as written.
inline constexpr const char* kCaveQuestion =
    "\"Well, I know now that you are physically worthy, but do you have the virtues to be "
    "heroic?                                               What is the purpose of your "
    "adventuring?\"";
// The answer for glory: the party is sent away.
inline constexpr const char* kGloryAnswerText =
    "\"Is that all you truly seek?  Yes, I can see that it is.  You are not the ones I am "
    "looking for.  Be gone!  I have no use for you.\"";
// The answer for pillage: the voice names them followers of Slynndar and swears to destroy them.
inline constexpr const char* kPillageAnswerText =
    "\"I should have known!\" the voice rumbles.  You feel a deep cold roll down your spine.  "
    "\"You are followers of Slynndar the Defiler.  Evil is where your heart should be!  I shall "
    "destroy you!\"";
// A fireball burns the party and all its equipment.
inline constexpr const char* kFireballText =
    "A massive fireball hits you, burning you and your equipment into useless cinders.";
// The answer that seems pure but empty: the voice asks again.
inline constexpr const char* kFateAnswerText =
    "\"Your heart seems pure, but your mind seems empty.\" says the voice. \"Have you an answer "
    "that tells what you seek?\"";
// The answer that ends the game. It speaks of four other answers, one of them the right one.
inline constexpr const char* kPsychoAnswerText =
    "Congratulations!  Since you have chosen this answer, you are truly evil.  Tobin and Milo "
    "wish to congratulate you.  You have also completely missed the point of this game, which "
    "is about heroes, not about people who eat fast food and frighten school children.  Since "
    "there is no place in Dramere for someone like you, the game must end here.  Next time, "
    "pick one of the four other answers: one of them is the right one.  Just think positive!";
// The first of three boxes that set the test, each opening with the five-blank indent.
inline constexpr const char* kTheTestFirst =
    "     The words you speak are chivalrous enough, but do you truly believe them?  There is "
    "only one way to answer this question:  a test.";
// The second box: the cursed hamlet of Saletes.
inline constexpr const char* kTheTestSecond =
    "     To the South and West of here lies the hamlet of Saletes.  A curse lies upon its land: "
    "nothing grows there but brown muck and dead plants, and its people are poor and hungry.  "
    "Once it was known for its blacksmiths, but they have all left, save one.";
// The third box: seek out Harkus IronArm. It ends with a yes/no question.
inline constexpr const char* kTheTestThird =
    "     Go there and seek out a man called Harkus IronArm.  He will tell you more of what you "
    "need to know.  When you have completed this task, return to this room.  Do you accept "
    "this challenge?";
// Said when the challenge is refused.
inline constexpr const char* kWimpsText =
    "So, you speak words of a true hero, but are unable to act like one.  I guess you are not "
    "who I am looking for.  Remove yourself from my presence.";
// The box for the hidden spot.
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
// The first of three boxes after Zalbor's request is accepted.
inline constexpr const char* kInductionFirst =
    "You decide to help Zalbor and his Light Lancers rid the world of evil.";
// The second box: the first quest, starting in Median.
inline constexpr const char* kInductionSecond =
    "Zalbor says, \"I'm glad you decided to help.  Now I must inform you of your first quest.  "
    "The land of Dramere is being torn apart by war, and nobody knows why.  Travel the land "
    "and discover the root of this war.  Start in the city of Median: it is the centre of "
    "information in Dramere, and if anyone knows anything, it will be known there.  When you "
    "have learned what you can, come back and report to me.\"";
// The third box: the party is sent outside the cave.
inline constexpr const char* kInductionThird =
    "Zalbor uses a small incantation to transport you to the outside of the cave.";
// The title of the box that shows kRefusalText.
inline constexpr const char* kRefusalTitle = "Oh, now that was just stupid.";
// The ending for refusing Zalbor: a farm near Median, and crops that grow teeth.
inline constexpr const char* kRefusalText =
    "   You refuse Zalbor's request for help.  You settle down and build a small farm just "
    "outside the city of Median.  For a few years life is quiet, but the evil that nobody "
    "stopped spreads across the land, and strange mutations appear everywhere.  One autumn "
    "your crops grow teeth.  While you are out harvesting them, the mutated crops eat you.";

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

// The dragon falls and the dam begins to break.
inline constexpr const char* kDeadGocorText =
    "     The dragon falls, crushing part of the dam.  Water begins to spill through the "
    "cracks, and the whole dam groans as it starts to break.";

// Harkus, in capitals, turns on a party that will not help.
inline constexpr const char* kHarkusIsMad =
    "YOU WILL NOT HELP?  EVEN IF YOU AREN'T FROM ZALBORIUS, ANY DECENT PERSON WOULD HELP!  YOU "
    "ARE BRED OF THE EVIL THAT INHABITS THE WELL.  I WILL DESTROY YOU!";

// The party hides while Harkus faces Gocor with his lance.
inline constexpr const char* kTurnAndRun =
    "You run and duck behind a small pile of stones.  As you are running, you hear a familiar "
    "voice.  \"Gocor, you have tortured my memories for as long as I care to remember.  Now you "
    "will die!\"  You peer from behind the rocks and see Harkus IronArm standing near the dam "
    "facing the huge dragon.  He is carrying a huge lance.";

// The party rushes the dragon.
inline constexpr const char* kRushAndAttack =
    "You decide that you should attack the dragon and stop this madness.  You rush forward "
    "screaming, \"DEATH TO EVIL!\"";

// Harkus steps in. His words to Gocor are the same as in kTurnAndRun, so both choices hear them.
inline constexpr const char* kHarkusStepsIn =
    "Before you can reach the dragon, Harkus IronArm appears from nowhere and steps in front of "
    "you, wielding a gigantic lance.  \"Stand back!  This battle is mine!\" he shouts.  "
    "\"Gocor, you have tortured my memories for as long as I care to remember.  Now you will "
    "die!\"";

// Gocor's answer and his fireball at Harkus.
inline constexpr const char* kGocorIsMad =
    "\"It is you who will die, old man!\" shouts the dragon.  With those words, he spits a "
    "fireball at Harkus.  Harkus just barely avoids being hit by it.";

// Harkus throws his lance into the dragon's eye.
inline constexpr const char* kHarkusInAction =
    "     Harkus hoists his lance in his iron fist and pretends to charge Gocor.  With one quick "
    "motion, he lifts the lance above his shoulder and launches it straight at Gocor's head, "
    "hitting the dragon square in the eye.";

// Harkus pulls the lance free.
inline constexpr const char* kLanceRippedOut =
    "Harkus walks over and rips his lance from the dragon's head.  \"He thought I couldn't "
    "throw my lance anymore because of my iron arm,\" says Harkus.  \"Boy, was he wrong.\"";

// Harkus retires and gives the party his lance, the Dragonpoint.
inline constexpr const char* kNiceLance =
    "\"I could have come down here anytime to kill Gocor, if it wasn't for his huge hordes of "
    "Moblin and Goblin guards.  I have waited twenty-five years for someone to clear them out of "
    "my way.  Now that Gocor is dead, I can finally retire, and an old man has no more use for a "
    "lance.  I want you to have it.  It is called the Dragonpoint,\" says Harkus.";

// ---- Reznick's bargain.

inline constexpr char kReznickGreeting[] =
    "     \"Knowledge in itself is the key to power.\"  Unfortunately, I do not have the key to "
    "the knowledge you seek, but I do have a lockpick that fits quite nicely.             I am "
    "Reznick Firesbane, the extremely intelligent keeper of knowledge in these parts.  And you "
    "must be the fine adventurers my friends in Wenbury and Saletes told me about.  Yes, you fit "
    "the description exactly.              So, it is knowledge that brings you to me?  What "
    "knowledge do you seek?";
// The Reznick texts are char arrays, not pointers, so sizeof gives their length plus the
// terminator. This one opens with three blanks.
inline constexpr char kReznickLooks[] =
    "   This man has a very odd look about him, making it impossible to discern his ancestry.  "
    "His wild blonde hair sticks out in every direction above a face that seems chiselled from "
    "stone, and his cold grey eyes look straight through you.  He is dressed like a court "
    "jester, yet he carries himself like a lord.";
// The first part of the tale. kTalePages starts with kReznickPage1 at StoryEvent 1.
inline constexpr char kReznickPage0[] =
    "     As you may know, the civil war that has taken place across Dramere is due to racial "
    "hatred.  The races have gathered into two great alliances.  The Dwarves, the Humans and the "
    "Elves stand together as the Dwarf-Human-Elf Alliance, and against them stand the Gnomes, "
    "the Minotaurs and the Halflings as the Gnome-Minotaur-Halfling Alliance.  Each side blames "
    "the other for every burned village and every poisoned well, and neither will rest until the "
    "other is crushed.  It is a truly mighty war which turns a truly mighty profit, for somebody "
    "at least.";
// The page kTalePages shows at StoryEvent 1. The \r starts its second paragraph.
inline constexpr char kReznickPage1[] =
    "     At any rate, my sources tell me that none of the major causes of the war were actually "
    "committed by any of the major races.  Each race was framed.  The murdered Dwarven envoys, "
    "the burned Elven groves, the flooded Gnomish mines: every one of them was the work of the "
    "Borcks, made to look like the work of the enemy.\r     All this information is quite boring "
    "as compared to what I am about to say.  Samuel WarBlade, the owner of the War Blade Weapon "
    "Shops, sells his weapons to both sides.  The same blades the Dwarves carry into battle are "
    "sold to the Gnomes the very next day.";
// The page for StoryEvent 2. It ends with the order for the brew, which the box before page 3
// thanks Reznick for.
inline constexpr char kReznickPage2[] =
    "     This would explain why he drove my good friend, Sardonis, from his store.  It was I "
    "who set Sardonis up in that little shop, to see what WarBlade would do when somebody sold "
    "swords in Median without his blessing.  The answer was not long in coming, as you know.  "
    "But all this talking makes me thirsty.  Gullus, serve us some of the special house brew.";
// The page for StoryEvent 3, shown after the thanks box. It opens with Reznick's reply to that
// thanks.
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
// Doomsblade takes the party to Slynndar's temple, and it gets a Borck army, as in kBorckConquest.
inline constexpr char kOfficePactInitiation[] =
    "     Doomsblade and her minions bring you to the secret temple of Slynndar the Defiler.  "
    "You are initiated by disgusting rituals into their evil cult.  You are later given control "
    "of one of the great Borck armies.";
// The conquest with Demon armies, matching the army kSlynndarInitiation gives.
inline constexpr char kDemonConquest[] =
    "     You and your vast Demon armies are some of the first troops sent by Slynndar to begin "
    "the takeover of Dramere.  First, you capture Median, then Wenbury, and then all of the "
    "other cities on the continent.  A portal to an alternate dimension is opened and hundreds "
    "of demons are brought into the land.  Slynndar's armies, led by you and Doomsblade, "
    "eventually defeat Zalbor and the few remaining Light Lancers.  You and your elite forces go "
    "down in history as some of the most powerful troops ever to set foot on Dramere, and as the "
    "bringers of darkness into the land.";
// The same words as kDemonConquest except "Borck" for "Demon" in the first sentence.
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
// Reznick's followers enter, every quiver marked with the small red arrow drawn on the notes in
// PaymentMessage.
inline constexpr char kOfficeArmy[] =
    "     \"YOU!\" Doomsblade screeches a Reznick.  \"You will die for this insult, you and "
    "whatever rabble you have dragged in with you!\"  Reznick only snaps his fingers.  Through "
    "the door file a dozen hard-faced men and women, every one of them armed, every quiver "
    "marked with a small red arrow.";
// Reznick names his reason: their son.
inline constexpr char kOfficeSon[] =
    "     Reznick's face drops its cynical smile and an anguished expression appears on his "
    "face.  \"Do you remember our son?  He was only a boy when your master's Borcks cut him "
    "down, and you stood by and watched.  I have waited a long time for this day.\"";
// Doomsblade pulls her axe free and answers him.
inline constexpr char kOfficeAxe[] =
    "     With one last mighty pull, Doomsblade rips her axe from the wall.  \"That boy was "
    "weak, just like his father,\" she sneers.  \"My master has given me more than you ever "
    "could.  Now I will send you to join him!\"";
// The fight begins, and one unit of Borcks attacks the party.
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
inline constexpr const char* kReportArrival =
    "     You enter Zalbor's cave, and find that he is not alone.  He is conversing with a knight "
    "and a golem.  He looks up from talking with them as you enter.  \"Report,\" he says.";
// The report of the office, then the bath and the meal.
inline constexpr const char* kReportTold =
    "     You recount the entire incident of what happened in the office of the War Blades to "
    "him.  When you are finished, Zalbor swears under his breath in a language you have never "
    "heard.  Then he wrinkles his nose and sends you off to the bath house to wash Samuel "
    "Warblade's blood off of you.  When you return, a servant brings you a hot meal, and you eat "
    "until you can eat no more.";
// One line after the meal.
inline constexpr const char* kRefreshed = "You feel quite refreshed.";
// The first half of the study box. It ends with a blank and kStudyAfter opens with one, so
// whatever goes between them is set off on both sides.
inline constexpr const char* kStudyBefore =
    "     You are then lead to Zalbor's study.  Inside, there is a huge fireplace and ";
// The second half of the study box.
inline constexpr const char* kStudyAfter =
    " chairs.  Zalbor is conversing with the same knight, while the golem listens quietly.  He "
    "turns to you as you enter.  \"Ah, you look much better.  Please sit my friends.\"";
// Zalbor admits he suspected Slynndar from the start.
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
// History page 1: the battle, the Blood Sea, and the Stone given to Slynndar.
inline constexpr const char* kHistoryPage1 =
    "     On the coast, just west of present day Minosia, the two armies met.  The battle lasted "
    "for forty days and forty nights, and so much blood was spilled that the waters of the bay "
    "ran red.  To this day it is called the Blood Sea.  In the end Glorius, King of the Gods of "
    "Humankind, bound the other gods to himself, and with their strength joined to his own he "
    "banished the demon armies and their gods into another dimension.  But at the last moment, "
    "as the portal closed, the Demon Gods made the Defiling Stone and gave it to their greatest "
    "disciple, who had fought at their side.  His name was Slynndar.";
// Page 2 opens without the indent. A carriage return joins it to kHistoryPage2b.
inline constexpr const char* kHistoryPage2a =
    "With that, Slynndar could summon his masters back into our world.  But the gods had "
    "written a prophecy upon the Stone itself: it would not open the portal until it was fed, "
    "and the only food it would take was the hearts and minds of men to be toiled with war.";
// The second paragraph of page 2: the prophecy and the founding of the Light Lancers.
inline constexpr const char* kHistoryPage2b =
    "     Slynndar howled in anger and frustration when he read this prophecy, for the races of "
    "Dramere had just fought side by side, and there was peace in the land.  He swore that he "
    "would wait as long as it took.  The gods knew that he would, and so they created the Light "
    "Lancers, an order of knights and wizards sworn to keep the peace among the races of "
    "Dramere for as long as Slynndar walked the land.";
// Page 3 is made of three paragraphs, a to c.
inline constexpr const char* kHistoryPage3a =
    "     The leader of this elite group was appointed by Glorius himself, and so it has been "
    "ever since.  For centuries the Light Lancers hunted Slynndar, and at last they cornered "
    "him in his black castle on the shores of Lake Ostrevaal.";
// The castle sank with Slynndar still alive.
inline constexpr const char* kHistoryPage3b =
    "     It was known that Slynndar was not dead when his castle sank beneath the waters of the "
    "lake, but nobody has seen him since.  Until now.";
// Slynndar is behind the Borcks and feeds the Stone with hatred.
inline constexpr const char* kHistoryPage3c =
    "     It is obvious that Slynndar is controlling the Borcks, and that he is behind the "
    "troubles between the races.  He is back, and he feeds the Stone with racial hatred.";
// History page 4: the kings must turn on the Borcks.
inline constexpr const char* kHistoryPage4 =
    "     In order to stop Slynndar the Defiler from opening the portal to the other dimension, "
    "we must get the racial fighting to stop.  The kings of Dramere must stop warring with each "
    "other and turn their armies on the Borck hordes instead.  If the kings will not listen, "
    "the Stone will be fed, the portal will open, and Dramere is doomed.";

// The party offers to take the message to the man with agents.
inline constexpr const char* kCarryTheMessage =
    "You tell Zalbor that you know a man who has enough agents to rally the kings together, and "
    "still manage to turn a profit.  You tell him that you will carry the message to this man.";
// Zalbor sends Sargony instead, with a note for Reznick.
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
// Zalbor's farewell when the pledge is declined.
inline constexpr const char* kRetireFarewell =
    "\"I respect your wishes.  You have done a great service to the people of Dramere.  You will "
    "never be forgotten.  Thank you for all your help, but now I must leave.  I will attempt to "
    "defeat Slynndar myself.\" says Zalbor.";
// The retirement ending near Wenbury. Each string piece keeps its blanks, so two blanks stay
// between sentences across the joins.
inline constexpr const char* kRetireFarm =
    "     Zalbor leaves in a puff of smoke.  You are then transported to a small farm just "
    "outside of Wenbury.  You spend the rest of your days raising pigs and telling tall tales. "
    " Many months later, word reaches Wenbury that Zalbor fell to Slynndar in the black castle. "
    " But the knight Sargony avenged him, and became the greatest hero of all time.  Could you "
    "have done it instead?  I guess you'll never know.";
// The ending for insulting Zalbor.
inline constexpr const char* kInsult =
    "     You decide to insult Zalbor, and threaten his life.  That was not very bright.  To "
    "insult the leader of the Light Lancers is to insult the Gods themselves, and the Gods are "
    "not amused.  With a clap of thunder you are turned into a mutar and banished to the forest, "
    "where you spend the rest of your life eating bugs.";
// Zalbor's reply to a demand for pay.
inline constexpr const char* kExcuseMe =
    "You would charge for the destruction of an evil beast who wishes to destroy the world?";
// The penalty: all of the party's gold goes to the peasants.
inline constexpr const char* kNotAGoodIdea =
    "     Milo and Tobin, the creators of this game, wish to congratulate you for being extremely "
    "evil.  Zalbor forgives you for your greed, but as a penalty, all of your gold is given to "
    "the poor peasants of Dramere.";
// The reply when the demand is taken back.
inline constexpr const char* kJustKidding = "Good.  I knew that you were just kidding.";
// Zalbor hands over a piece of ore.
inline constexpr const char* kWhatIsThisStuff =
    "     \"Truly you are what Glorius had in mind when he created our order.  But know this: "
    "Slynndar is a demon, and no normal weapon can harm him.\"  Zalbor reaches into his robe "
    "and hands you a brittle, reddish-brown piece of ore.";
// Vorn weapons must be cooled in the Blood Sea, and Magnus is the first of two gifts.
inline constexpr const char* kVornOre =
    "     \"It is called Vorn Ore, and is formed only in the heart of Dramere, far below.  "
    "Weapons forged from it can harm Slynndar, but they must be cooled in the waters of the "
    "Blood Sea.  The entrance to the heart lies in the Mountains of Mayhem, which are overrun "
    "with Borcks.  I can give you two gifts to help you.  The first is the protection of my "
    "bodyguard, Magnus.  The second you will discover for yourselves later.\"";
// A party of six has no slot for the golem: he goes along, but not in the
// party's ranks.
inline constexpr const char* kNoRoomForMagnus =
    "     Your party already has six members, so there is no room in it for Magnus.  He will "
    "travel with you, but he will not fight at your side.";
// The party and Magnus are teleported out of the cave.
inline constexpr const char* kTeleported =
    "     Zalbor whispers a few commands to Magnus.  \"Yes, I do that!\" replies the eager golem. "
    " Zalbor then casts a small incantation and you, along with Magnus, are magically "
    "teleported from the cave.";

// ---- The Borck army, Kaizar and the Vorn weapons.

inline constexpr const char* kKaizarGreeting =
    "     A lone Borck on a huge steed gallops toward you.  He is larger than any Borck you have "
    "ever seen, and his armor is decorated with the bones of those he has slain.  The army "
    "behind him falls silent as he reins in his horse before you.  He stares down at you with "
    "his black eyes, and speaks in a deep voice that rumbles like thunder.\r\r"
    "\"I am Kaizar the Destroyer, leader of the Borck Council of Elders.  You have invaded Borck "
    "territory, and caused a major disturbance in the village.  Why have you done this?\"";

// Kaizar explains that the Borcks fight because Slynndar holds their women.
inline constexpr const char* kKaizarHonorableRace =
    "     We Borcks are generally an honorable race.  We have never wanted this war.  But the "
    "Green One, Slynndar, has enslaved our women and holds their lives over our heads.  If we "
    "do not fight his war for him, our women will die.  So we fight, and we hate you for it, "
    "because that is easier than hating ourselves.";

// Kaizar's offer, ending with a yes/no question.
inline constexpr const char* kKaizarEasyToHate =
    "     I admit that it was easy for the Green One to convince us to hate you, but you have "
    "shown us a mercy that we did not expect.  I will make you an offer.  Slynndar holds the "
    "rest of our women in his castle.  If you free them, the Borcks will lay down their swords "
    "and the war against your people will be over.  Will you accept my offer?\"";

// The accepted offer: the army withdraws into the mountains.
inline constexpr const char* kKaizarThanks =
    "     \"Words cannot express my thanks.  I will give you a few days before the armies must "
    "march again, for the Green One must not suspect that we have made a pact.  But beware: "
    "not every Borck follows the Council.  Those who are allied with the Green One will kill "
    "you on sight.  Go now, and may your weapons be swift.\"  With that, Kaizar turns his "
    "steed, and the great army withdraws into the mountains.";

// The refused offer: it ends with "You attack Kaizar."
inline constexpr const char* kKaizarPrejudice =
    "     \"I should have expected your prejudice.  Your kind sees only our orange skin and our "
    "black eyes, and never what lies behind them.  If you will not help us, then you are no "
    "better than the Green One himself.\"  Kaizar draws his great sword and spurs his steed "
    "toward you.  You attack Kaizar.";

// ---- Slynndar and the endings.

inline constexpr const char* kCastleRises =
    "     A huge castle, shaped like an oddly shaped head, emerges from the water.  The lake "
    "boils and hisses around its walls as it rises higher and higher, until its towers blot out "
    "the sun.  On its great double doors you see a huge green \"S\".  There can be no doubt: "
    "this is the home of Slynndar the Defiler.";

// Opens with a blank. TellTheDilemma puts "     Suddenly, " and member 1's name before it.
inline constexpr const char* kZalborsVoice =
    " hears the voice of Zalbor.  (He must be contacting you telepathically!)  \"The only way "
    "into Slynndar's castle is through the air.  Go to Merse and find Kintukki the Flying "
    "Chicken.  He may look strange, but he is on our side, and he is expecting you.  Hurry, "
    "there is little time left!\"";

// Holds seven {buck} marks that KintukkiPlainText and KintukkiRichText replace. The rich version
// keeps the long run of blanks through pre-wrap.
inline constexpr const char* kKintukkiWords =
    "     Hello.  I am Kintukki the Flying Chicken.  {buck}I come from a long line of {buck} "
    "giant chicken men who have been active {buck} members of the Light Lancers.  Zalbor {buck} "
    "informed me that you would be coming.                                I am more than {buck} "
    "willing to fly you to Slynndar's {buck} Castle.  Just climb {buck} on my back, and off we "
    "go! Cock-a-doodle-doo!";

// The caption of the Slynn screen's Label1.
inline constexpr const char* kSlynndarsTaunt =
    "     \"You fools!  Now you and your people shall all drown in lakes of fiery blood!  While "
    "the Defiling Stone lies before my throne, nothing in this world can harm me.  Your "
    "precious Vorn weapons are as twigs against me.  And your old fool Zalborius?  He belongs "
    "in the Dramere Retirement Home for Washed-Up Old Wizards!  Ha!\"";

// The caption of the first ending page, NoSlynn.
inline constexpr const char* kSlynndarFalls =
    "     Slynndar crumbles to the floor with your final mighty blow.  His body turns to dust.  "
    "Moments later, Reznick, Harkus IronArm and Zalbor storm the castle with the kings of "
    "Dramere at their side.  Within hours, every one of Slynndar's minions has been "
    "vanquished.";

// The caption of the Hall of Kings page, which ends with the Stone's fragments still missing.
inline constexpr const char* kHallOfKings =
    "     Later, you stand in the Hall of Kings in Median.  The kings of Dramere hold a great "
    "feast in your honor, and every race sits at the same table for the first time in an age.  "
    "You are showered with gold and praise, and your names will be sung by bards for years to "
    "come.  But the fragments of the Defiling Stone were never found...";

// ---- Golconda's Keep.

inline constexpr const char* kMeetGolcondaText =
    "     As you enter the chambers of Golconda, you immediatly spot the magic harp.  A thin, "
    "brown haired man who is chained to the floor plays the harp incessantly.  He apparently "
    "doesn't notice you.  Unfortunately, Golconda does notice you.  He springs to his feet and "
    "begins to charge you.";

}  // namespace qm::story_text
