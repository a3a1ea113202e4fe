/*
 * Holds the talk with Harkus as data: two tables of rows, one per button, each row keyed by the
 * caption it answers. HarkusDialogueTree looks the clicked button's caption up in that button's
 * table. It then applies the row's words and its two NextCaption changes to the talk that
 * HarkusTalkStart opened. A Set can move a question from one button to the other, so a caption
 * shown on button One needs its row in HarkusOneTable, and one shown on Two needs its row in
 * HarkusTwoTable. HarkusRefusalOffered spots an enabled refusal, and WellMissionMessage gives the
 * farewell, with advice that depends on AnySlotWounded.
 */
#include "story/harkus_rules.h"

#include <cmath>

#include "combat/battle_rules.h"
#include "state/story_codes.h"
#include "ui/services.h"

namespace qm {

// clang-format off
const HarkusRow HarkusOneTable[11] = {
    {"Who is Zalborius?", nullptr, HarkusOutcome::Talk,
     "     The Great Zalborius Allamond is the leader of an order called the Light Lancers.  I asked him for help with our problem.",
     {CaptionChange::Set, "Who are the Light Lancers?"}, {CaptionChange::Set, "What is the problem?"}},
    {"Who are the Light Lancers?", nullptr, HarkusOutcome::Talk,
     "     The Light Lancers are an organization dedicated to the destruction of evil.",
     {CaptionChange::Off}, {CaptionChange::Same}},
    {"How was it destroyed?", nullptr, HarkusOutcome::Talk,
     "     The well dried up!  The speculation was that the well had become blocked somehow.  At first, the workers and engineers were sent down into the well to find the blockage.  Screams were heard shortly after the workers entered the well, and nobody ever returned from it.",
     {CaptionChange::Set, "What was in the well?"}, {CaptionChange::Set, "Who were the workers?"}},
    {"What was in the well?", nullptr, HarkusOutcome::Talk,
     "     EVIL!  Evil is what blocked the well!  After it became apparent that simple workers and engineers were not suited for the job, the town's greatest warriors were sent down.  They didn't return either.",
     {CaptionChange::Set, "What was this evil?"}, {CaptionChange::Set, "What was done about it?"}},
    {"What was this evil?", nullptr, HarkusOutcome::Talk,
     "     I'm really not sure.  All I know is that it killed hundreds of highly skilled adventurers.",
     {CaptionChange::Off}, {CaptionChange::Same}},
    {"A battle with a dragon?", nullptr, HarkusOutcome::Talk,
     "     I, Harkus IronArm, used to slay dragons by the dozen.  That is why I have this iron arm.  One dragon, named Gocor, gave me more trouble than any of the others.  He doesn't anymore, though!  Ahem, but you didn't come here to listen to me brag.  You came here to do the one thing I couldn't do.",
     {CaptionChange::Set, "What couldn't you do?"}, {CaptionChange::Set, "Tell me about Gocor."}},
    {"What couldn't you do?", nullptr, HarkusOutcome::Talk,
     "     I couldn't solve the one great problem that faced this town.",
     {CaptionChange::Set, "What's wrong with the town?"}, {CaptionChange::Set, "What is the problem?"}},
    {"What's wrong with the town?", nullptr, HarkusOutcome::Talk,
     "     The town faced one great problem.",
     {CaptionChange::Off}, {CaptionChange::Same}},
    {"Who were these great warriors?", nullptr, HarkusOutcome::Talk,
     "     Who were they?  Well, that's a silly question.  I sent a letter to Zalborius, Lord of the Light Lancers, to request his assistance.  He replied with a letter that stated that he had no qualified Lancers at the time, but that he would send the next available one to help me.  So, here you are, 25 years later.",
     {CaptionChange::Set, "You mean that I am the great warrior?", "You mean that we're the great warriors?"}, {CaptionChange::Set, "Twenty-five years later?"}},
    {"You mean that I am the great warrior?", "You mean that we're the great warriors?", HarkusOutcome::Talk,
     "     Yes.  You are.  So, will you enter the well and attempt to flush out all the evil?  I would help you, but I'm much too old now.",
     {CaptionChange::Set, "Yes.  The evil will be destroyed."}, {CaptionChange::Set, "No.  I don't know Zalborius.  I can't help you.", "Zalborius didn't send us.  We can't help you."}},
    {"Yes.  The evil will be destroyed.", nullptr, HarkusOutcome::Mission, nullptr, {CaptionChange::Same}, {CaptionChange::Same}},
};

// Answers the captions that appear on button Two. Its last row, the refusal, is its only Attack
// row and the one HarkusRefusalOffered looks for; HarkusOneTable's last row is the only Mission
// row.
const HarkusRow HarkusTwoTable[10] = {
    {"What happened to your arm?", nullptr, HarkusOutcome::Talk,
     "     Oh, I thought I saw you staring at my arm.  Well, I forged it myself after losing my arm in a battle with a dragon.",
     {CaptionChange::Set, "A battle with a dragon?"}, {CaptionChange::Set, "You must be good at forging metal."}},
    {"You must be good at forging metal.", nullptr, HarkusOutcome::Talk,
     "     I can forge many objects from almost any kind of metal.  I am the greatest blacksmith in the land.  My handmade weapons are prized across all of Dramere.",
     {CaptionChange::Same}, {CaptionChange::Off}},
    {"What is the problem?", nullptr, HarkusOutcome::Talk,
     "     I am sure that you know that Saletes was once a very prosperous trading town.  The greatest blacksmiths and warriors lived here.  Thus, Saletes received a reputation for safety.  Who would attack a town filled with armed warriors?  Then, the great trading town of Saletes was destroyed from the inside.",
     {CaptionChange::Set, "How was it destroyed?"}, {CaptionChange::Set, "Why was it so prosporous?"}},
    {"Why was it so prosporous?", nullptr, HarkusOutcome::Talk,
     "     Before Saletes was destroyed from the inside, blacksmiths flocked to the town in order to make their fortune.  Great weaponsmiths from around the continent came here to share in the abundant wealth.",
     {CaptionChange::Same}, {CaptionChange::Off}},
    {"Who were the workers?", nullptr, HarkusOutcome::Talk,
     "     The workers were common people, trying to make an honest living.  They were asked by the town officials to look for a blockage.  They looked, but they were killed in the process.",
     {CaptionChange::Same}, {CaptionChange::Off}},
    {"What was done about it?", nullptr, HarkusOutcome::Talk,
     "     After many of my friends and coworkers had disappeared trying to find the blockage, the town finally turned to the great dragonslayer, Harkus IronArm.  I was no fool, though.  I refused the officials' plea for help.  I explained to them that what they needed was help from some truly great warriors.",
     {CaptionChange::Set, "Who were these great warriors?"}, {CaptionChange::Set, "Dragonslayer?"}},
    {"Dragonslayer?", nullptr, HarkusOutcome::Talk,
     "     In my younger days, I used to slay dragons.  The great dragon Gocor is who cost me my arm.",
     {CaptionChange::Same}, {CaptionChange::Off}},
    {"Tell me about Gocor.", nullptr, HarkusOutcome::Talk,
     "     I would love to tell you more, but you're not here to listen to me brag.  You're here to do what I couldn't do.",
     {CaptionChange::Same}, {CaptionChange::Off}},
    {"Twenty-five years later?", nullptr, HarkusOutcome::Talk,
     "     Yes.  It has been twenty-five years since I requested you.",
     {CaptionChange::Same}, {CaptionChange::Off}},
    {"No.  I don't know Zalborius.  I can't help you.", "Zalborius didn't send us.  We can't help you.", HarkusOutcome::Attack, nullptr, {CaptionChange::Same}, {CaptionChange::Same}},
};
// clang-format on

namespace {

// Harkus's first words; HarkusTalkStart pairs them with the two opening questions.
const char* const kHarkusGreeting =
    "     You quickly relate the story of the cave and the voice to Harkus. He smiles as you "
    "finish your tale.       \"So, after all these years Zalborius has sent me the help I asked "
    "for.\"";

// A linear scan for the row that answers a caption in either of its forms; the first match wins,
// and a caption that matches no form gives nullptr. The comparison is exact, so a caption must
// match the table's text to the letter, double spaces included.
template <size_t N>
const HarkusRow* FindRow(const HarkusRow (&table)[N], const QString& caption) {
  for (const HarkusRow& row : table) {
    if (caption == QLatin1String(row.shows)) return &row;
    if (row.alsoShows && caption == QLatin1String(row.alsoShows)) return &row;
  }
  return nullptr;
}

// Applies a row's change to one button.
void Change(const NextCaption& next, double partySize, QString& caption, bool& enabled) {
  switch (next.change) {
    case CaptionChange::Same:
      return;
    case CaptionChange::Off:
      enabled = false;
      return;
    case CaptionChange::Set:
      caption = QString::fromLatin1(partySize > 1 && next.group ? next.group : next.lone);
      return;
  }
}

}  // namespace

HarkusTalk HarkusTalkStart() {
  return {QString::fromLatin1(kHarkusGreeting), QStringLiteral("Who is Zalborius?"),
          QStringLiteral("What happened to your arm?"), true, true};
}

// Both buttons are re-enabled before the lookup, so a button turned Off comes back on the next
// click. Example: from the start, clicking One ("Who is Zalborius?") sets One to "Who are the
// Light Lancers?" and Two to "What is the problem?". Clicking One again turns One off and keeps
// its caption. Clicking Two then enables One again and sets the captions to "How was it
// destroyed?" and "Why was it so prosporous?".
HarkusTurn HarkusDialogueTree(const HarkusTalk& now, HarkusButton clicked, double partySize) {
  HarkusTurn turn;
  turn.talk = now;
  turn.talk.oneEnabled = true;
  turn.talk.twoEnabled = true;
  const HarkusRow* row = clicked == HarkusButton::One ? FindRow(HarkusOneTable, now.one)
                                                      : FindRow(HarkusTwoTable, now.two);
  // For a caption found in no table, the turn keeps the words and captions, with both buttons
  // enabled and outcome Talk.
  if (!row) return turn;
  turn.outcome = row->outcome;
  // Mission and Attack rows carry a null speak, so they return here before it is read; the talk
  // they return keeps the old words and captions, with both buttons enabled.
  if (row->outcome != HarkusOutcome::Talk) return turn;
  turn.talk.speak = QString::fromLatin1(row->speak);
  Change(row->one, partySize, turn.talk.one, turn.talk.oneEnabled);
  Change(row->two, partySize, turn.talk.two, turn.talk.twoEnabled);
  return turn;
}

bool HarkusRefusalOffered(const HarkusTalk& talk) {
  const HarkusRow* one = FindRow(HarkusOneTable, talk.one);
  const HarkusRow* two = FindRow(HarkusTwoTable, talk.two);
  return (talk.oneEnabled && one && one->outcome == HarkusOutcome::Attack) ||
         (talk.twoEnabled && two && two->outcome == HarkusOutcome::Attack);
}

// Checks every slot from 1 to kPartySlots through g.Member; a single slot with HP below MaxHP is
// enough.
bool AnySlotWounded(const GameState& g) {
  for (int k = 1; k <= kPartySlots; ++k) {
    if (g.Member(k).HP < g.Member(k).MaxHP) return true;
  }
  return false;
}

QString WellMissionMessage(const GameState& g) {
  return QStringLiteral(
             "     Good.  I knew that you would help us.  Just go to the well at the center of "
             "town.  I will meet you there when you are ready.  ") +
         (AnySlotWounded(g) ? QStringLiteral("You should probably rest at the inn, first.")
                            : QStringLiteral("I'll see you later."));
}

}  // namespace qm
