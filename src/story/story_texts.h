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

inline constexpr const char* kKaizarGreeting =
    "     A lone Borck on a huge steed gallops toward you.  He is larger than any Borck you have "
    "ever seen, and his armor is decorated with the bones of those he has slain.  The army "
    "behind him falls silent as he reins in his horse before you.  He stares down at you with "
    "his black eyes, and speaks in a deep voice that rumbles like thunder.\r\r"
    "\"I am Kaizar the Destroyer, leader of the Borck Council of Elders.  You have invaded Borck "
    "territory, and caused a major disturbance in the village.  Why have you done this?\"";

inline constexpr const char* kKaizarHonorableRace =
    "     We Borcks are generally an honorable race.  We have never wanted this war.  But the "
    "Green One, Slynndar, has enslaved our women and holds their lives over our heads.  If we "
    "do not fight his war for him, our women will die.  So we fight, and we hate you for it, "
    "because that is easier than hating ourselves.";

inline constexpr const char* kKaizarEasyToHate =
    "     I admit that it was easy for the Green One to convince us to hate you, but you have "
    "shown us a mercy that we did not expect.  I will make you an offer.  Slynndar holds the "
    "rest of our women in his castle.  If you free them, the Borcks will lay down their swords "
    "and the war against your people will be over.  Will you accept my offer?\"";

inline constexpr const char* kKaizarThanks =
    "     \"Words cannot express my thanks.  I will give you a few days before the armies must "
    "march again, for the Green One must not suspect that we have made a pact.  But beware: "
    "not every Borck follows the Council.  Those who are allied with the Green One will kill "
    "you on sight.  Go now, and may your weapons be swift.\"  With that, Kaizar turns his "
    "steed, and the great army withdraws into the mountains.";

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

inline constexpr const char* kZalborsVoice =
    " hears the voice of Zalbor.  (He must be contacting you telepathically!)  \"The only way "
    "into Slynndar's castle is through the air.  Go to Merse and find Kintukki the Flying "
    "Chicken.  He may look strange, but he is on our side, and he is expecting you.  Hurry, "
    "there is little time left!\"";

inline constexpr const char* kKintukkiWords =
    "     Hello.  I am Kintukki the Flying Chicken.  {buck}I come from a long line of {buck} "
    "giant chicken men who have been active {buck} members of the Light Lancers.  Zalbor {buck} "
    "informed me that you would be coming.                                I am more than {buck} "
    "willing to fly you to Slynndar's {buck} Castle.  Just climb {buck} on my back, and off we "
    "go! Cock-a-doodle-doo!";

inline constexpr const char* kSlynndarsTaunt =
    "     \"You fools!  Now you and your people shall all drown in lakes of fiery blood!  While "
    "the Defiling Stone lies before my throne, nothing in this world can harm me.  Your "
    "precious Vorn weapons are as twigs against me.  And your old fool Zalborius?  He belongs "
    "in the Dramere Retirement Home for Washed-Up Old Wizards!  Ha!\"";

inline constexpr const char* kSlynndarFalls =
    "     Slynndar crumbles to the floor with your final mighty blow.  His body turns to dust.  "
    "Moments later, Reznick, Harkus IronArm and Zalbor storm the castle with the kings of "
    "Dramere at their side.  Within hours, every one of Slynndar's minions has been "
    "vanquished.";

inline constexpr const char* kHallOfKings =
    "     Later, you stand in the Hall of Kings in Median.  The kings of Dramere hold a great "
    "feast in your honor, and every race sits at the same table for the first time in an age.  "
    "You are showered with gold and praise, and your names will be sung by bards for years to "
    "come.  But the fragments of the Defiling Stone were never found...";

// ---- Golconda's Keep.

}  // namespace qm::story_text
