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

// Sets g.GamePath from the settings file under folders.configHome, and never
// leaves it empty:
// - a named folder becomes GamePath (a trailing separator dropped) and gets
//   its SAVE and CHARS folders if they are missing;
// - with no settings file or an empty first line, GamePath becomes
//   DefaultGamePath(folders), created with SAVE and CHARS, and the settings
//   file is written naming it (a file with an empty first line keeps its
//   other lines). Existing files and folders are never overwritten or emptied.
// The result reports a folder or file that could not be set up; GamePath is
// set either way.
FileResult ReadSettingsFile(GameState& g, const GameFolders& folders);
// The start-up form: Game() and the folders of the environment.
FileResult ReadSettingsFile();

}  // namespace qm
