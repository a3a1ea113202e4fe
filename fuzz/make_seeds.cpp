// Writes the seed corpus of the three fuzz targets with the game's own
// writers: fuzz_seeds <folder> fills <folder>/saved_game, character_file and
// settings.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "files/character_file.h"
#include "files/saved_game.h"
#include "files/settings_file.h"
#include "fuzz_support.h"
#include "party/party_preparation.h"
#include "party/premade_characters.h"
#include "state/services.h"

namespace {

using qmfuzz::Require;

// Three saved games: the reset start-up state, a prepared party of pre-made characters, and a late
// game built on the fuzz baseline.
void SavedGames(const QString& folder) {
  qm::GameState start;
  qm::ResetGameState(start);
  Require(qm::WriteSavedGameFile(folder + "/start.GAM", start).ok, "the start-up state saves");

  qm::GameState party = start;
  // Each pre-made character goes into the next slot as PartySize counts up; PartySize is then set
  // to 4 whatever count the loop reached.
  for (const qm::PremadeCharacter& premade : qm::kPremadeCharacters) {
    party.PartySize += 1;
    qm::PutCharacterIntoSlot(qm::PremadeRecord(premade), party.Member(party.PartySize));
  }
  // A name holding a character outside ASCII.
  party.Member(4).Name = QString::fromLatin1("J\xF6rg");
  party.PartySize = 4;
  // The party is prepared before the town and the flag are set, so those two values are the ones
  // saved.
  qm::PreparePartyForAdventure(party);
  party.TownNumber = 1;
  party.BreakinArmed = 1;
  Require(qm::WriteSavedGameFile(folder + "/party.GAM", party).ok, "a prepared party saves");

  // Starting from the baseline keeps every member and pack non-zero; member 5's name is only
  // blanks.
  qm::GameState late = qmfuzz::Baseline();
  late.TownNumber = 16;
  late.PartySize = 6;
  late.PartyGold = 1234567;
  late.Member(2).Pack(3) = 7.94;
  late.Member(5).Name = "   ";
  Require(qm::WriteSavedGameFile(folder + "/late.GAM", late).ok, "a late game saves");
}

void CharacterFiles(const QString& folder) {
  for (const qm::PremadeCharacter& premade : qm::kPremadeCharacters) {
    const QString path = folder + '/' + premade.Name + ".CHA";
    Require(qm::WriteCharacterFile(path, qm::PremadeRecord(premade)).ok,
            "a pre-made character saves");
  }
  // Fields in the order FromSlot fills them: sex, name, race, class, strength, dexterity,
  // intelligence, charisma, max HP; the third record sits at 0, 1 and 255 edges.
  const qm::CharacterRecord made[] = {
      {1, "Abcdefghij", 2, 7, 11, 17, 18, 13, 24},
      {0, "abc de", 3, 5, 16, 12, 9, 14, 20},
      {1, QString::fromLatin1("J\xF6rg"), 255, 255, 0, 255, 1, 128, 255},
  };
  // n numbers the files made1.CHA to made3.CHA.
  int n = 0;
  for (const qm::CharacterRecord& record : made) {
    Require(qm::WriteCharacterFile(folder + QString("/made%1.CHA").arg(++n), record).ok,
            "a generated character saves");
  }
  // Saved over a longer file in place: bytes 19 and up stay.
  const QString longer = folder + "/longer.CHA";
  // A 24-byte file of 'x' is written first and the record then saved over it, giving a seed for
  // the in-place overwrite that the character fuzz target checks.
  QFile file(longer);
  Require(file.open(QIODevice::WriteOnly) && file.write(QByteArray(24, 'x')) == 24,
          "a longer file is there");
  file.close();
  Require(qm::WriteCharacterFile(longer, made[1]).ok, "a character saves over a longer file");
}

// Two kinds of settings seed: files the game's first run writes in a fresh home, and files built
// directly by SettingsFileBytes from a chosen first line.
void SettingsFiles(const QString& folder) {
  // The game's first run writes the settings file; an empty first line is
  // replaced with the folder and keeps the other lines.
  const QString firstLines[] = {QString(), "\r\nsecond line\r\n", "\n\n# notes\n"};
  int n = 0;
  for (const QString& content : firstLines) {
    // Each pass gets its own temporary home, removed at the end of the pass after the copy into
    // the corpus.
    QTemporaryDir home;
    const qm::GameFolders folders{home.filePath("config"), home.filePath("data"), home.path()};
    const QString settings = qm::SettingsFilePath(folders);
    // The null QString stands for no settings file at all; the two other contents are written
    // first so the first run must keep their later lines.
    if (!content.isNull()) {
      QDir().mkpath(QFileInfo(settings).absolutePath());
      QFile f(settings);
      Require(f.open(QIODevice::WriteOnly) && f.write(content.toUtf8()) >= 0, "settings prepared");
    }
    qm::GameState g;
    Require(qm::ReadSettingsFile(g, folders).ok, "the first run writes the settings file");
    Require(QFile::copy(settings, folder + QString("/first%1.INI").arg(++n)), "seed copied");
  }
  // n carries on from the first loop's 3, so these become named4.INI to named7.INI, each first
  // line followed by "rest\r\n".
  const char* lines[] = {"/home/player/games/qm", "  /opt/My Games, \"Q\"/  ", "game", ":"};
  for (const char* line : lines) {
    QFile f(folder + QString("/named%1.INI").arg(++n));
    Require(f.open(QIODevice::WriteOnly), "seed opens");
    f.write(qm::SettingsFileBytes(QString::fromUtf8(line), "rest\r\n"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A wrong argument count prints the usage and returns 2 before anything is written.
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  // All three corpus folders are made first; Require aborts the run if one cannot be.
  for (const char* sub : {"saved_game", "character_file", "settings"}) {
    Require(QDir().mkpath(root + '/' + sub), "the corpus folder is made");
  }
  SavedGames(root + "/saved_game");
  CharacterFiles(root + "/character_file");
  SettingsFiles(root + "/settings");
  return 0;
}
