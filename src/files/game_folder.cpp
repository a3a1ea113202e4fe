/*
 * Works out the per-user settings and game folders from the XDG variables and makes sure the game
 * folder holds its SAVE and CHARS folders.
 */
#include "files/game_folder.h"

#include <QDir>

#include "ui/paths.h"

namespace qm {

namespace {

QString BaseFromEnvironment(const char* variable, const QString& fallback) {
  const QString value = qEnvironmentVariable(variable);
  // A relative value is ignored: XDG_DATA_HOME set to "data" gives the home folder plus
  // /.local/share.
  if (!value.isEmpty() && QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
  return QDir::cleanPath(QDir::homePath() + '/' + fallback);
}

}  // namespace

GameFolders DefaultGameFolders() {
  return {BaseFromEnvironment("XDG_CONFIG_HOME", ".config"),
          BaseFromEnvironment("XDG_DATA_HOME", ".local/share"), QDir::homePath()};
}

QString SettingsFilePath(const GameFolders& folders) {
  return ui::JoinGamePath(folders.configHome, "\\quellmark\\QMK.INI");
}

QString DefaultGamePath(const GameFolders& folders) {
  return ui::JoinGamePath(folders.dataHome, "\\quellmark");
}

FileResult EnsureGameFolder(const QString& gamePath) {
  for (const char* sub : {"\\SAVE", "\\CHARS"}) {
    const QString dir = ui::JoinGamePath(gamePath, sub);
    // mkpath also makes missing parents and succeeds for a folder that already exists; SAVE is
    // tried before CHARS and the first failure stops the loop.
    if (!QDir().mkpath(dir)) {
      return FileResult::Failure(QString("The game folder \"%1\" could not be made ready: the "
                                         "folder \"%2\" could not be created.")
                                     .arg(gamePath, dir));
    }
  }
  return FileResult::Success();
}

}  // namespace qm
