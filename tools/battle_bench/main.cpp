// battle_bench: plays 10,000 random fights (or N: battle_bench N) through
// the battle rules, without a window or a QApplication, and prints how they
// went and how long they took. Parties of 1 to 6 are rolled and prepared as
// the game does; a member with a use of its special power uses it (one whose
// power never runs out, once a fight), a caster with spell points casts the
// dearest spell it can pay up to spell 3, every other member attacks; each
// won fight grants its random reward. Besides the counts it prints a hash of
// every event the fights told, each group and each reward's text. Exits 1 if
// a fight runs past 10,000 rounds.
#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

#include "combat/battle_panel.h"
#include "combat/battle_rules.h"
#include "combat/monster_names.h"
#include "combat/opponents.h"
#include "combat/reward_rules.h"
#include "combat/special_powers.h"
#include "combat/spell_casting.h"
#include "party/party_preparation.h"
#include "party/roll_stats.h"
#include "state/codes.h"
#include "state/member_copy.h"
#include "ui/mixing_random.h"
#include "ui/services.h"

namespace {

constexpr int kFights = 10000;
constexpr long kMaxRounds = 10000;

// A clock that moves a quarter second at every reading, so reseeds differ.
class StepClock : public ui::Clock {
 public:
  float SecondsSinceMidnight() override {
    now_ += 0.25f;
    if (now_ >= 86400.0f) now_ = 0;
    return now_;
  }

 private:
  float now_ = 30000.0f;
};

// A hash (FNV-1a) of what the fights told, so a change of any message,
// sound, wound, group or reward shows beside the counts.
class EventHash {
 public:
  void Add(std::uint64_t value) {
    hash_ ^= value;
    hash_ *= 1099511628211ull;
  }
  void Add(double value) { Add(std::bit_cast<std::uint64_t>(value)); }
  void Add(const QString& text) {
    for (const QChar c : text) Add(std::uint64_t{c.unicode()});
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

// What the screen would do with the rules' events: the refresh after a heal.
// Every power's question is answered Yes. Every event goes into the hash.
class BenchReport : public qm::SilentReport {
 public:
  BenchReport(qm::GameState& g, EventHash& hash) : g_(g), hash_(hash) {}
  bool Ask(const QString& text, const ui::Title&) override {
    hash_.Add(text);
    return true;
  }
  void Tell(const qm::BattleEvent& event) override {
    hash_.Add(static_cast<std::uint64_t>(event.kind));
    hash_.Add(event.text);
    hash_.Add(static_cast<std::uint64_t>(event.sound));
    hash_.Add(static_cast<std::uint64_t>(event.slot));
    hash_.Add(event.hp);
    hash_.Add(static_cast<std::uint64_t>(event.end));
    if (event.kind == qm::BattleEvent::Kind::GroupChanged && g_.MonsterGroupHP >= 1)
      g_.MonstersStanding = qm::StandingCount(g_);
  }

 private:
  qm::GameState& g_;
  EventHash& hash_;
};

void RollParty(qm::GameState& g, int size, std::mt19937& pick) {
  g = qm::GameState{};
  for (int k = 1; k <= size; ++k) {
    int race = 0;
    int cls = 0;
    do {
      race = 1 + static_cast<int>(pick() % 11);
      cls = 1 + static_cast<int>(pick() % 10);
    } while (!qm::ClassOpenToRace(race, cls));
    g.CurRace = race;
    g.CurClass = cls;
    g.CurSex = race == qm::kRaceTigris ? 1 : race == qm::kRaceMinotaur ? 0 : pick() % 2;
    g.CurName = QStringLiteral("M%1").arg(k);
    qm::RollStats(g);
    qm::CopyCurrentToMember(g, k);
    g.Member(k).MaxHP = g.CurMaxHP;
  }
  g.PartySize = size;
  qm::PreparePartyForAdventure(g);
}

struct Outcome {
  bool won = false;
  long rounds = 0;
  long spells = 0;
  long powers = 0;
};

bool CastsSpells(double cls) {
  return qm::ChooseSpellSchool(cls, [](const QString&, const QString&) { return false; })
      .has_value();
}

// The member's action: its power, a spell, or a blow.
void Act(qm::GameState& g, qm::BattleReport& report, Outcome& out, int& powerUsed) {
  const int member = 1 << static_cast<int>(g.CurrentMember);
  const bool exempt = qm::PowerNeverRunsOut(g.CurClass, g.CurRace);
  if (g.CurSpecialUses > 0 && !(exempt && (powerUsed & member))) {
    powerUsed |= member;
    qm::PressSpecial(g, report);
    ++out.powers;
    return;
  }
  if (g.CurSpellPoints >= 1 && CastsSpells(g.CurClass)) {
    const int n = static_cast<int>(std::min(g.CurSpellPoints, 3.0));
    qm::CastSpell(g, n, qm::PanelName(g.MonsterGroupName, g.MonstersStanding), report);
    ++out.spells;
    return;
  }
  qm::Attack(g, QString(), report);
}

// Plays one random encounter to its end; every member attacks.
Outcome Fight(qm::GameState& g, qm::BattleReport& report) {
  qm::GenerateMonsterGroup(g);
  if (g.MonsterCount == 0) g.MonsterCount = 1;
  g.MonstersStanding = g.MonsterCount;
  g.BattleKind = qm::kRandomEncounter;
  g.StoryEvent = 0;
  g.CurrentMember = 1;
  g.InCombat = 1;
  Outcome out;
  int powerUsed = 0;
  for (;;) {
    const double before = g.CurrentMember;
    if (qm::NextPartyTurn(g, report) != qm::TurnResult::MemberReady) return out;
    if (g.CurrentMember <= before && before > 1) ++out.rounds;
    if (out.rounds > kMaxRounds) return out;
    Act(g, report, out, powerUsed);
    if (g.MonsterGroupHP < 1) {
      out.won = true;
      return out;
    }
    g.MonstersStanding = qm::StandingCount(g);
    g.CurrentMember += 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int fights = argc > 1 ? std::max(1, std::atoi(argv[1])) : kFights;
  ui::MixingRandom random(20261213);
  StepClock clock;
  qm::SilentReport silent;
  ui::Svc().random = &random;
  ui::Svc().clock = &clock;

  std::mt19937 pick(1234567);
  qm::GameState g;
  EventHash hash;
  BenchReport report(g, hash);
  long wins = 0, losses = 0, longest = 0, items = 0, spells = 0, powers = 0;
  double gold = 0;
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  for (int i = 0; i < fights; ++i) {
    RollParty(g, 1 + i % 6, pick);
    const Outcome out = Fight(g, report);
    hash.Add(g.MonsterGroupName);
    hash.Add(g.MonsterCount);
    hash.Add(g.MonsterMaxHP);
    if (out.rounds > longest) longest = out.rounds;
    spells += out.spells;
    powers += out.powers;
    if (out.rounds > kMaxRounds) {
      std::printf("fight %d ran past %ld rounds\n", i + 1, kMaxRounds);
      return 1;
    }
    if (!out.won) {
      ++losses;
      continue;
    }
    ++wins;
    const double goldBefore = g.PartyGold;
    const qm::RewardText reward = qm::GrantVictoryReward(g, silent);
    gold += g.PartyGold - goldBefore;
    if (reward.text.contains(QStringLiteral("has found an item"))) ++items;
    hash.Add(reward.text);
  }
  const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("fights: %d\nwins: %ld\nlosses: %ld\nlongest fight: %ld rounds\n", fights, wins,
              losses, longest);
  std::printf("spells cast: %ld\npowers used: %ld\n", spells, powers);
  std::printf("gold won: %.0f\nitems won: %ld\n", gold, items);
  std::printf("event hash: %016llx\n", static_cast<unsigned long long>(hash.Value()));
  // One thread: the processor time is the time on one core, whatever else
  // the machine is doing; the wall clock is shown beside it.
  std::printf("time: %.3f s on one core (%.3f s wall clock)\n", cpu, wall);
  return 0;
}
