/*
 * Helpers the fuzz targets share: a scratch folder made once per process, whole-file writes and
 * reads inside it, a baseline state and an aborting check. Every path PutFile builds rests on
 * Scratch, so the first call of either makes the folder.
 */
#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace qmfuzz {

// The static QTemporaryDir is made on the first call only and removed when statics are destroyed
// at exit; later calls return the same cached path.
const QString& Scratch() {
  // In memory where the system has it; removed when the run ends.
  static QTemporaryDir dir((QDir("/dev/shm").exists() ? QString("/dev/shm") : QDir::tempPath()) +
                           "/qm-fuzz-XXXXXX");
  static const QString path = dir.path();
  return path;
}

QString PutFile(const QString& name, const QByteArray& bytes) {
  const QString path = Scratch() + '/' + name;
  QFile file(path);
  // Truncate empties a file a previous run left under the same name, so the file holds exactly
  // these bytes.
  Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the scratch file opens");
  Require(file.write(bytes) == bytes.size(), "the scratch file takes the input");
  return path;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as empty, the same as an empty file.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qm::GameState Baseline() {
  qm::GameState g;
  g.TownNumber = 3;
  g.StoryEvent = 12;
  g.PartySize = 2;
  g.PartyGold = 417;
  g.RudenessCount = 1;
  g.ChickenFlight = 1;
  g.BorckCampOutcome = 2;
  g.CurName = "Working";
  g.GamePath = "/home/player/.local/share/quellmark";
  // Values follow k, so slot 2 gets Name "Member 2", Race 2, Class 3, Strength 12, MaxHP 22, HP 21
  // and 7.1 in pack slot 2 only.
  for (int k = 1; k <= qm::kPartySlots; ++k) {
    qm::PartyMember& m = g.Member(k);
    m.Name = QString("Member %1").arg(k);
    m.Race = k;
    m.Class = k + 1;
    m.Strength = 10 + k;
    m.MaxHP = 20 + k;
    m.HP = 19 + k;
    m.Weapon = 7.91;
    m.Armor = 10.1;
    for (int j = 1; j <= qm::kPackSlots; ++j) m.Pack(j) = j == k ? 7.1 : 0;
  }
  return g;
}

void Require(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "Broken rule: %s\n", rule);
  std::abort();
}

}  // namespace qmfuzz
