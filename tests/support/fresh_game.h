// A fresh game in a temporary folder: the fixture of every test that needs the
// game's own folders on disk. Nothing a test does reaches the user's real
// settings or game folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "support/screen_driver.h"

namespace qmtest {

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

// A temporary home for the game, for the life of the object: the user's
// folders (XDG_CONFIG_HOME = <home>/config, XDG_DATA_HOME = <home>/data); the
// game folder <home>/game with SAVE, CHARS and INTRO.WAV; the settings file
// naming the game folder.
class GameHome {
 public:
  GameHome();
  GameHome(const GameHome&) = delete;
  GameHome& operator=(const GameHome&) = delete;

  // Every folder and file above was made.
  bool Ready() const { return ready_; }
  // A path inside the home, e.g. File("config/quellmark/QMK.INI").
  QString File(const QString& relative) const { return dir_.filePath(relative); }
  QString GamePath() const { return File(QStringLiteral("game")); }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<ScopedEnv> config_;
  std::unique_ptr<ScopedEnv> data_;
  bool ready_ = false;
};

// Every fake service, a clean screen registry (register the screens a test
// needs in its own SetUp) and, inside a temporary home:
// - the user's folders (XDG_CONFIG_HOME = <home>/config, XDG_DATA_HOME =
//   <home>/data) for the life of the test;
// - the game folder <home>/game with SAVE, CHARS and INTRO.WAV;
// - the settings file naming the game folder;
// - a fresh game state whose GamePath is the game folder.
class FreshGameTest : public ScreenTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the game state over, GamePath pointing at the game folder again.
  void ResetGame();
  // Removes the settings file and its folder, as on a first run.
  void ForgetSettings();

  QString GamePath() const;
  // A path inside the game folder, e.g. GameFile("SAVE/one.GAM").
  QString GameFile(const QString& relative) const;
  QString SavePath(const QString& file) const { return GameFile("SAVE/" + file); }
  QString CharsPath(const QString& file) const { return GameFile("CHARS/" + file); }
  // A path inside the temporary home, e.g. HomeFile("config/quellmark/QMK.INI").
  QString HomeFile(const QString& relative) const;
  QString SettingsFile() const { return HomeFile("config/quellmark/QMK.INI"); }

 private:
  std::unique_ptr<GameHome> home_;
};

}  // namespace qmtest
