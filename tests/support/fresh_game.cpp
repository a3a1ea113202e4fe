/*
 * Builds a temporary game home and the FreshGameTest fixture on it. ScopedEnv points the XDG
 * folders into the home, GameHome lays out the game folder and settings file, and the fixture
 * resets the game state to point at it.
 */
#include "support/fresh_game.h"

#include <QDir>
#include <QFile>

#include "state/game_state.h"

namespace qmtest {

ScopedEnv::ScopedEnv(const char* name, const QByteArray& value)
    : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
  qputenv(name, value);
}

ScopedEnv::~ScopedEnv() {
  // Restores the old value, or unsets the variable when it was not set before.
  had_ ? qputenv(name_, old_) : qunsetenv(name_);
}

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace

GameHome::GameHome() {
  // An invalid temporary folder leaves ready_ false and the environment untouched; SetUp's
  // assertion then stops the test.
  if (!dir_.isValid()) return;
  config_ = std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", File("config").toUtf8());
  data_ = std::make_unique<ScopedEnv>("XDG_DATA_HOME", File("data").toUtf8());
  const QString game = GamePath();
  const QString settings = File("config/quellmark");
  // Each step runs only when the ones before it succeeded; the settings file holds the game
  // folder's path followed by CR LF.
  ready_ = QDir().mkpath(game + "/SAVE") && QDir().mkpath(game + "/CHARS") &&
           WriteFile(game + "/INTRO.WAV", "RIFF") && QDir().mkpath(settings) &&
           WriteFile(settings + "/QMK.INI", game.toUtf8() + "\r\n");
}

void FreshGameTest::SetUp() {
  ScreenTest::SetUp();
  home_ = std::make_unique<GameHome>();
  ASSERT_TRUE(home_->Ready());
  ResetGame();
}

void FreshGameTest::TearDown() {
  ScreenTest::TearDown();
  home_.reset();
}

void FreshGameTest::ResetGame() {
  qm::Game() = qm::GameState{};
  qm::Game().GamePath = GamePath();
}

void FreshGameTest::ForgetSettings() {
  ASSERT_TRUE(QDir(HomeFile("config")).removeRecursively());
}

QString FreshGameTest::GamePath() const {
  return HomeFile("game");
}

QString FreshGameTest::GameFile(const QString& relative) const {
  return GamePath() + "/" + relative;
}

QString FreshGameTest::HomeFile(const QString& relative) const {
  return home_->File(relative);
}

}  // namespace qmtest
