/*
 * Puts the rules of the inn and the training hall into plain functions on GameState. Training
 * happens in stages. OfferTraining checks the gold, asks the question and marks one kind pending
 * through its TrainingOffer's member pointer. CopyTrainee copies the chosen member into working
 * fields. ApplyTraining checks class and training count, then trains the working copy, writes it
 * back to the member and charges the fee. The pending flags are cleared at the end of every
 * ApplyTraining, whatever the outcome.
 */
#include "world/inn_training_rules.h"

#include "state/number_text.h"
#include "ui/services.h"

namespace qm {

namespace {

// The male portrait of each people, by TownRaceCode.
const char* const kKeeperPortraits[8] = {"HUMANMALE", "DwarfMale",    "ELFMALE",    "MINOTAUR",
                                         "GNOMEMALE", "HALFLINGMALE", "SPRITEMALE", "REPTILLIAN"};
// The TownRace value whose innkeeper has a portrait of their own instead of one from the people's
// table.
constexpr double kMedianKeeperRace = 9;

const char* const kInnSlogans[15] = {
    "A Great Place to Stay", "Affordable Prices",    "Soft Pillows, Good Food",
    "Excellent Service",     "For Food and Fun",     "Rest, Rest, Rest",
    "Hey, why not?",         "The Best Inn in Town", "Adventurers' Delight",
    "Nice Room, Nice View",  "We're Always Open",    "A Good Place to Sleep",
    "A Place to Stay",       "Big People, Big Beds", "The Best Inn in the Crag",
};

// The index of a whole number 1 to n, or -1.
int IndexOf(double code, int n) {
  // Compares exactly: code 3 gives index 2, while 0, 2.5 or n + 1 match nothing and give -1.
  for (int i = 0; i < n; ++i) {
    if (code == i + 1) return i;
  }
  return -1;
}

}  // namespace

QString KeeperPortrait(double townRace) {
  const int i = IndexOf(townRace, 8);
  return i < 0 ? QString() : QString(kKeeperPortraits[i]);
}

QString InnkeeperPortrait(double townRace) {
  return townRace == kMedianKeeperRace ? QStringLiteral("Gullus") : KeeperPortrait(townRace);
}

QString InnSlogan(double townNumber) {
  const int i = IndexOf(townNumber, 15);
  return i < 0 ? QString() : QString(kInnSlogans[i]);
}

// --------------------------------------------------------------------- inn

bool RentRoom(GameState& g) {
  // For example, a party of 4 costs 8. With only 5 gold the second branch takes all 5 and still
  // opens the room.
  const double price = kRoomPricePerMember * g.PartySize;
  if (g.PartyGold >= price) {
    g.PartyGold -= price;
    return true;
  }
  if (g.PartyGold > 0) {
    ui::Say("Well, since you look like you need the rest, I'll just take what ever you can pay.",
            ui::kEmptyTitle);
    g.PartyGold = 0;
    return true;
  }
  ui::MsgBox("I'm sorry, you have no gold to pay for the room.  I'll have to ask you to leave.");
  return false;
}

void RestParty(GameState& g) {
  for (int k = 1; k <= kPartySlots; ++k) {
    PartyMember& m = g.Member(k);
    m.HP = m.MaxHP;
    m.SpellPoints = m.MaxSpellPoints;
    // Only members whose race and class pass HasSpecialPower get their use back; all others keep
    // theirs.
    if (HasSpecialPower(m.Race, m.Class)) m.SpecialUses = 1;
  }
}

// ---------------------------------------------------------------- training

const TrainingOffer kTrainingOffers[3] = {
    {TrainingKind::Strength, 25, "I'm sorry.  You don't have enough gold for strength training.",
     &GameState::TrainStrength},
    {TrainingKind::Dexterity, 20, "I'm sorry.  You don't have enough gold for dexterity exercises.",
     &GameState::TrainDexterity},
    {TrainingKind::Stamina, 50, "I'm sorry.  You don't have enough gold for stamina improvement.",
     &GameState::TrainStamina},
};

const StatCapRow TrainingDexterityCapTable[12] = {
    {1, 17}, {2, 19}, {3, 18}, {4, 22},  {5, 20},  {6, 22},
    {7, 18}, {8, 17}, {9, 18}, {10, 20}, {11, 22}, {12, 22},
};

const TrainingOffer& OfferOf(TrainingKind kind) {
  for (const TrainingOffer& o : kTrainingOffers) {
    if (o.kind == kind) return o;
  }
  // A kind with no row in the table falls back to the first offer.
  return kTrainingOffers[0];
}

void ClearPendingTraining(GameState& g) {
  // Each offer's member pointer names its pending field, so this zeroes all three.
  for (const TrainingOffer& o : kTrainingOffers) g.*(o.pending) = 0;
}

bool OfferTraining(GameState& g, TrainingKind kind) {
  const TrainingOffer& offer = OfferOf(kind);
  if (g.PartyGold < offer.price) {
    ui::Say(offer.shortOfGold, ui::kEmptyTitle);
    return false;
  }
  const QString question = "It will cost you " + NumberText(offer.price) +
                           " gold pieces for the use of the facilities.  Do you wish to train?";
  // Any answer but Yes declines. Pending fields are left untouched.
  if (ui::MsgBox(question, ui::Buttons::YesNo, ui::Icon::None, QString("")) != ui::Answer::Yes) {
    ui::Say("Very well, then.", ui::kEmptyTitle);
    return false;
  }
  // One kind pending at a time: the kind chosen last is the one trained.
  ClearPendingTraining(g);
  g.*(offer.pending) = 1;
  return true;
}

void CopyTrainee(GameState& g, int k) {
  const PartyMember& m = g.Member(k);
  g.PickedTrainings = m.Trainings;
  g.CurrentMember = k;
  g.CurRace = m.Race;
  g.CurClass = m.Class;
  g.CurStrength = m.Strength;
  g.CurDexterity = m.Dexterity;
  g.ViewMaxHP = m.MaxHP;
}

namespace {

bool AtCap(const std::optional<double>& cap, double value) {
  // A missing cap means no limit. Since the test is equality, only a value exactly at the cap
  // stops training.
  return cap && *cap == value;
}

// The fee of a training that succeeds.
void Charge(GameState& g, const TrainingOffer& offer) {
  // The count goes on the member's own Trainings, not on the copied PickedTrainings.
  g.Member(g.CurrentMember).Trainings += 1;
  g.PartyGold -= offer.price;
}

std::optional<double> TrainingDexterityCap(double race) {
  return StatCap(TrainingDexterityCapTable, 12, race);
}

// A training that raises a statistic by one point up to the race's cap.
struct StatTraining {
  TrainingKind kind;
  std::optional<double> (*cap)(double race);
  // A working field, reached on GameState through g.*.
  double CurrentMemberCopy::*current;
  double PartyMember::*stat;
  const char* atCap;
  const char* gained;
};

constexpr StatTraining kStatTrainings[] = {
    {TrainingKind::Strength, &StrengthCap, &CurrentMemberCopy::CurStrength, &PartyMember::Strength,
     "You have already attained your maximum strength.",
     "Through weight training, you managed to add 1 point to your strength."},
    {TrainingKind::Dexterity, &TrainingDexterityCap, &CurrentMemberCopy::CurDexterity,
     &PartyMember::Dexterity, "You have already attained your maximum dexterity.",
     "Through various exercises, you managed to add 1 point to your dexterity."},
};

void TrainStat(GameState& g, const StatTraining& t) {
  double& current = g.*(t.current);
  if (AtCap(t.cap(g.CurRace), current)) {
    ui::Say(t.atCap, ui::kEmptyTitle);
    return;
  }
  ui::Say(t.gained, ui::kEmptyTitle);
  // The working copy is raised first and then written to the member, so both agree; for example,
  // 15 becomes 16 in each.
  current += 1;
  g.Member(g.CurrentMember).*(t.stat) = current;
  Charge(g, OfferOf(t.kind));
}

void TrainStamina(GameState& g) {
  if (g.ViewMaxHP >= kStaminaLimit) {
    ui::Say("You have already reached your maximum hit points.", ui::kEmptyTitle);
    return;
  }
  // Reseeds from the clock, then rolls two dice for 2 to 12 points; a 3 and a 5 add 8. The limit
  // is checked before the roll.
  ui::Randomize(ui::SecondsSinceMidnight() / 2.2f);
  const int d1 = ui::Roll(6);
  const int d2 = ui::Roll(6);
  const int n = d1 + d2;
  ui::Say("Through various aerobic exercises and some weight training, you managed to add " +
              QString::number(n) + " hit points to your maximum.",
          ui::kEmptyTitle);
  g.ViewMaxHP += n;
  g.Member(g.CurrentMember).MaxHP = g.ViewMaxHP;
  Charge(g, OfferOf(TrainingKind::Stamina));
}

// The pending kind, strength first as the hall has always checked them.
const TrainingOffer* PendingOffer(const GameState& g) {
  for (const TrainingOffer& o : kTrainingOffers) {
    if (g.*(o.pending) == 1) return &o;
  }
  return nullptr;
}

// PendingOffer scans in table order, so strength wins if more than one flag were set.
void TrainPending(GameState& g) {
  const TrainingOffer* offer = PendingOffer(g);
  if (!offer) return;
  // The gold was checked before the question; the party may have spent it
  // since, so it is checked again before anything is charged.
  if (g.PartyGold < offer->price) {
    ui::Say(offer->shortOfGold, ui::kEmptyTitle);
    return;
  }
  // Only strength and dexterity have a StatTraining row; stamina falls through to TrainStamina.
  for (const StatTraining& t : kStatTrainings) {
    if (t.kind == offer->kind) {
      TrainStat(g, t);
      return;
    }
  }
  TrainStamina(g);
}

}  // namespace

void ApplyTraining(GameState& g) {
  // PickedTrainings 4 passes and 5 is refused, so a member can train at most 5 times.
  if (g.CurClass == kClassBodyguard) {
    ui::Say("I'm sorry, Vorn Golems can't be trained.", ui::kEmptyTitle);
  } else if (g.PickedTrainings > kMaxTrainings - 1) {
    ui::Say("I'm sorry, you have already trained 5 times.  I can't help you now.", ui::kEmptyTitle);
  } else {
    TrainPending(g);
  }
  // Runs after every branch, so a refusal also drops the pending kind.
  ClearPendingTraining(g);
}

}  // namespace qm
