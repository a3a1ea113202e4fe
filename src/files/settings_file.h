// The settings file: its first line names the game folder, GamePath. On the
// first run (no settings file, or an empty first line) the game sets up its
// per-user game folder and writes the settings file naming it.
#pragma once

#include <QString>
#include <optional>

#include "files/game_folder.h"
#include "state/game_state.h"

namespace qm {

// The first line of the file without its line end (CR LF or LF), or nullopt
// when the file is missing or cannot be read.
std::optional<QString> ReadSettingsLine(const QString& settingsFile);

// What the first line of a settings file says.
struct SettingsRead {
  enum class Kind {
    FirstRun,  // empty or blank: the game sets up its own folder
    Folder,    // gamePath: the folder named, absolute, cleaned
    Refused,   // not text, or holding a control character
  };
  Kind kind = Kind::FirstRun;
  QString gamePath;
};
// Reads the bytes of a settings file. Blanks at either end of the first line
// are dropped and a relative folder hangs from home; the folder has no
// trailing separator. A folder written back with SettingsFileBytes reads back
// as itself.
SettingsRead ParseSettings(const QByteArray& bytes, const QString& home);
// The lines after the first, line ends included, byte for byte.
QByteArray SettingsAfterFirstLine(const QByteArray& bytes);
// A settings file naming gamePath, followed by the other lines.
QByteArray SettingsFileBytes(const QString& gamePath, const QByteArray& rest);

// Sets g.GamePath from the settings file under folders.configHome, and never
// leaves it empty or relative:
// - a named folder (see ParseSettings) becomes GamePath and gets its SAVE and
//   CHARS folders if they are missing;
// - with no settings file or an empty first line, GamePath becomes
//   DefaultGamePath(folders), created with SAVE and CHARS, and the settings
//   file is written naming it (a file with an empty first line keeps all its
//   other lines; one too large to rewrite is left alone and reported). The
//   file is replaced safely: a failed write leaves it byte for byte as it was;
// - a first line the game cannot use is reported, the file left alone, and
//   the default folder taken.
// Existing files and folders are never overwritten or emptied.
// The result reports a folder or file that could not be set up; GamePath is
// set either way.
FileResult ReadSettingsFile(GameState& g, const GameFolders& folders);
// The start-up form: Game() and the folders of the environment.
FileResult ReadSettingsFile();

}  // namespace qm
