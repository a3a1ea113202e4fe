#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <clocale>
#include <string>
#include <vector>

#include "files/saved_game.h"
#include "items/pack_codes.h"
#include "state/game_state.h"
#include "state/item_catalog.h"
#include "state/item_codes.h"

namespace {

std::vector<double> CodesOfKind(qm::ItemKind kind) {
  std::vector<double> codes;
  for (const qm::CatalogItem& item : qm::ItemCatalog()) {
    if (item.kind == kind) codes.push_back(item.code);
  }
  return codes;
}

using qmtest::PackCodes;

// Fills every pack, weapon and armour slot of a six-member party from the
// lists, starting at a different place in each list per round, so that a few
// rounds put every code through every kind of slot it can sit in.
qm::GameState PartyHolding(int round, const std::vector<double>& pack,
                           const std::vector<double>& weapons, const std::vector<double>& armors) {
  qm::GameState g;
  g.PartySize = 6;
  g.PartyGold = 1234567;
  for (int k = 1; k <= qm::kPartySlots; ++k) {
    qm::PartyMember& m = g.Member(k);
    m.Name = QStringLiteral("M Brask %1").arg(k);
    const int slot = (round * qm::kPartySlots + k - 1);
    m.Weapon = weapons[slot % weapons.size()];
    m.Armor = armors[slot % armors.size()];
    for (int j = 1; j <= qm::kPackSlots; ++j) {
      m.Pack(j) = pack[(slot * qm::kPackSlots + j - 1) % pack.size()];
    }
  }
  return g;
}

void ExpectSameSlots(const qm::GameState& written, const qm::GameState& read) {
  for (int k = 1; k <= qm::kPartySlots; ++k) {
    const qm::PartyMember& w = written.Member(k);
    const qm::PartyMember& r = read.Member(k);
    EXPECT_EQ(r.Weapon, w.Weapon) << "member " << k;  // exact equality
    EXPECT_EQ(r.Armor, w.Armor) << "member " << k;
    for (int j = 1; j <= qm::kPackSlots; ++j) {
      EXPECT_EQ(r.Pack(j), w.Pack(j)) << "member " << k << " slot " << j;
    }
  }
  EXPECT_EQ(read.PartyGold, written.PartyGold);
}

void RoundTripEveryCode() {
  std::vector<double> weapons = CodesOfKind(qm::ItemKind::kWeapon);
  weapons.insert(weapons.begin(), qm::kHands);
  std::vector<double> armors = CodesOfKind(qm::ItemKind::kArmor);
  armors.insert(armors.begin(), qm::kClothing);
  const std::vector<double> pack = PackCodes();

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("CODES.GAM"));
  // Enough rounds that every list has gone round once: 30 weapon slots
  // (6 a round) and 30 pack slots a round.
  const int rounds = static_cast<int>((weapons.size() + qm::kPartySlots - 1) / qm::kPartySlots);
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(round);
    const qm::GameState written = PartyHolding(round, pack, weapons, armors);
    ASSERT_TRUE(qm::WriteSavedGameFile(path, written)) << "write failed";
    qm::GameState read;
    const qm::FileResult result = qm::ReadSavedGameFile(path, read);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ExpectSameSlots(written, read);
  }
  // The notable one: read back, it is still the catalogue's Vorn Nunchucks.
  qm::GameState g;
  g.PartySize = 1;
  g.Member(1).Pack(1) = qm::kVornNunchucks;
  ASSERT_TRUE(qm::WriteSavedGameFile(path, g));
  qm::GameState read;
  ASSERT_TRUE(qm::ReadSavedGameFile(path, read).ok);
  EXPECT_EQ(qm::PackItemInfo(read.Member(1).Pack(1)).name, QStringLiteral("Vorn Nunchucks"));
}

TEST(SavedGameItemCodes, EveryCodeSurvivesWriteAndReadExactly) {
  RoundTripEveryCode();
}

// A locale with a decimal comma must not change what is written or read.
TEST(SavedGameItemCodes, DecimalCommaLocaleChangesNothing) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
  RoundTripEveryCode();
  std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
