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
  had_ ? qputenv(name_, old_) : qunsetenv(name_);
}

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace

void FreshGameTest::SetUp() {
  ScreenTest::SetUp();
  ASSERT_TRUE(home_.isValid());
  config_ = std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", HomeFile("config").toUtf8());
  data_ = std::make_unique<ScopedEnv>("XDG_DATA_HOME", HomeFile("data").toUtf8());
  const QString game = GamePath();
  ASSERT_TRUE(QDir().mkpath(game + "/SAVE"));
  ASSERT_TRUE(QDir().mkpath(game + "/CHARS"));
  ASSERT_TRUE(WriteFile(game + "/INTRO.WAV", "RIFF"));
  ASSERT_TRUE(QDir().mkpath(HomeFile("config/quellmark")));
  ASSERT_TRUE(WriteFile(SettingsFile(), game.toUtf8() + "\r\n"));
  ResetGame();
}

void FreshGameTest::TearDown() {
  ScreenTest::TearDown();
  data_.reset();
  config_.reset();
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
  return home_.filePath(relative);
}

}  // namespace qmtest
