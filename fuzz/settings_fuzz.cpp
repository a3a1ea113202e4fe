// The settings reader on any bytes: it never crashes, a file it refuses (or
// a first run) leaves GamePath as it was, and a folder it takes is absolute,
// is written back by the game's writer with every other line kept, and reads
// again as the same folder. The reader here is the one that decides the
// folder; the folders themselves are not created, so no input reaches the
// real file system.
#include <QDir>
#include <cstddef>
#include <cstdint>

#include "files/settings_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qmfuzz;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString home = "/home/player";
  qm::GameState g = Baseline();
  const qm::GameState before = g;

  const qm::SettingsRead read = qm::ParseSettings(bytes, home);
  const QByteArray rest = qm::SettingsAfterFirstLine(bytes);
  if (read.kind != qm::SettingsRead::Kind::Folder) {
    Require(read.gamePath.isEmpty(), "a refused settings line names no folder");
    Require(g == before, "a refused settings file leaves the state as it was");
    // The first run writes the game's own folder there, every line kept.
    const QString own = "/home/player/.local/share/quellmark";
    const QByteArray firstRun = qm::SettingsFileBytes(own, rest);
    const qm::SettingsRead again = qm::ParseSettings(firstRun, home);
    Require(again.kind == qm::SettingsRead::Kind::Folder && again.gamePath == own,
            "the first run's settings file names the game's own folder");
    Require(qm::SettingsAfterFirstLine(firstRun) == rest, "the first run keeps every other line");
    return 0;
  }
  g.GamePath = read.gamePath;
  Require(g.GamePath.startsWith('/'), "the game folder is absolute");
  Require(g.GamePath == QDir::cleanPath(g.GamePath), "the game folder is clean");
  Require(g.GamePath == g.GamePath.trimmed(), "the game folder has no blanks at its ends");

  const QByteArray written = qm::SettingsFileBytes(g.GamePath, rest);
  Require(qm::SettingsAfterFirstLine(written) == rest, "writing back keeps every other line");
  const qm::SettingsRead again = qm::ParseSettings(written, home);
  Require(again.kind == qm::SettingsRead::Kind::Folder && again.gamePath == g.GamePath,
          "a settings file written back reads to the same folder");
  return 0;
}
