// The per-user folders of the game. The settings file lives under the
// configuration base ($XDG_CONFIG_HOME, normally ~/.config) as
// quellmark/QMK.INI; the game folder created on the first run lives under the
// data base ($XDG_DATA_HOME, normally ~/.local/share) as quellmark, holding
// the SAVE and CHARS folders. Every function takes its folders as arguments.
#pragma once

#include <QString>

namespace qm {

// The outcome of a file operation: ok, or a message the player can be shown.
struct FileResult {
  bool ok = false;
  QString error;

  static FileResult Success() { return {true, QString()}; }
  static FileResult Failure(const QString& text) { return {false, text}; }
  explicit operator bool() const { return ok; }
};

// The two base folders the game's own files hang from.
struct GameFolders {
  QString configHome;  // $XDG_CONFIG_HOME or ~/.config
  QString dataHome;    // $XDG_DATA_HOME or ~/.local/share
  QString home;        // the player's home folder; a relative game folder hangs from it
};

// The base folders from the environment. A variable that is unset, empty or
// not an absolute path falls back to its default under the home folder.
GameFolders DefaultGameFolders();

// configHome/quellmark/QMK.INI
QString SettingsFilePath(const GameFolders& folders);
// dataHome/quellmark
QString DefaultGamePath(const GameFolders& folders);

// Makes sure gamePath holds the SAVE and CHARS folders, creating the game
// folder and either of them when missing. Never touches what is inside.
FileResult EnsureGameFolder(const QString& gamePath);

}  // namespace qm
