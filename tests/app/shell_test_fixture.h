// The fixture of the shell's tests: fresh screens and game state, the shell's
// screens registered, and the game's own folders inside a temporary folder.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/game.h"
#include "app/startup.h"
#include "state/game_state.h"
#include "support/screen_driver.h"
#include "ui/pointer.h"
#include "ui/services.h"

namespace qmtest {

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~ScopedEnv() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

class ShellTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ASSERT_TRUE(home_.isValid());
    config_ = std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
    data_ = std::make_unique<ScopedEnv>("XDG_DATA_HOME", home_.filePath("data").toUtf8());
    ui::ResetProgramEnding();
    qm::Game() = qm::GameState{};
    qm::RegisterShellScreens();
  }

  void TearDown() override {
    qm::SetStartupTrace(nullptr);
    ScreenTest::TearDown();
    ui::ResetProgramEnding();
    ui::SetPointer(ui::Pointer::Arrow);
    qm::Game() = qm::GameState{};
  }

  // A settings file naming a game folder that holds INTRO.WAV; returns the
  // folder.
  QString WriteSettingsWithGameFolder() {
    const QString game = home_.filePath("game");
    QDir().mkpath(game + "/SAVE");
    QDir().mkpath(game + "/CHARS");
    QFile wav(game + "/INTRO.WAV");
    wav.open(QIODevice::WriteOnly);
    wav.write("RIFF");
    wav.close();
    QDir().mkpath(home_.filePath("config/quellmark"));
    QFile ini(home_.filePath("config/quellmark/QMK.INI"));
    ini.open(QIODevice::WriteOnly);
    ini.write(game.toUtf8() + "\r\n");
    ini.close();
    return game;
  }

  // Shows the three screens start-up leaves up, without running start-up.
  void OpenTitleScreens() {
    for (const char* name : {"BACKDROP", "TITLE1", "GoodNight"}) ui::Screens().Show(name);
    ui::Screens().SetEnabled("BACKDROP", false);
    Pump();
  }

  QTemporaryDir home_;
  std::unique_ptr<ScopedEnv> config_;
  std::unique_ptr<ScopedEnv> data_;
};

}  // namespace qmtest
