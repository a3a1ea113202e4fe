// The list of screens still to be built stays honest: none of them is
// registered by the game, and every other screen name the game knows is.
#include "state/screen_names.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "app/game.h"
#include "support/screen_driver.h"
#include "ui/screen_manager.h"

namespace qmtest {
namespace {

using ScreenNamesTest = ScreenTest;

TEST_F(ScreenNamesTest, NoScreenStillToBuildIsRegisteredByTheGame) {
  qm::RegisterScreens();
  for (std::string_view name : qm::screen::kScreensStillToBuild) {
    const QString screen = QString::fromUtf8(name.data(), qsizetype(name.size()));
    EXPECT_FALSE(ui::Screens().IsRegistered(screen))
        << screen.toStdString() << " is built: take it off the list of screens still to build";
  }
}

// The game's sources, with the path of each below src/.
std::vector<std::pair<QString, QString>> GameSources() {
  std::vector<std::pair<QString, QString>> sources;
  const QString root = qEnvironmentVariable("QM_SOURCE_DIR") + "/src";
  QDirIterator it(root, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
      sources.emplace_back(path.mid(root.size() + 1), QString::fromUtf8(file.readAll()));
    }
  }
  return sources;
}

// Every name the game passes to the screen registry, or gives a screen it
// builds, comes from screen_names.h: a literal there is a name spelt twice.
TEST(ScreenNameLiterals, NoLiteralReachesTheRegistryOrAScreensConstructor) {
  static const QRegularExpression kLiteralName(
      R"re((?:Screens\(\)|\bscreens|\bs)\.(?:Show|Close|Hide|IsOpen|IsVisible|Find|Load|Get|)re"
      R"re(Register|Unregister|SetEnabled|IsEnabled|SetOwnedRule|SetOwner|OwnerOf|TakesInput|)re"
      R"re(IsBlocked|IsRegistered|IsHeldByOwned)(?:<[\w:]+>)?\(\s*"|ui::Screen\(\s*")re");
  const auto sources = GameSources();
  ASSERT_GT(sources.size(), 100u) << "the sources were not found under QM_SOURCE_DIR";
  QStringList found;
  for (const auto& [path, text] : sources) {
    if (path.startsWith("ui/")) continue;  // the layer knows no game screen
    const QStringList lines = text.split('\n');
    for (qsizetype k = 0; k < lines.size(); ++k) {
      if (kLiteralName.match(lines[k]).hasMatch()) {
        found << QString("%1:%2: %3").arg(path).arg(k + 1).arg(lines[k].trimmed());
      }
    }
  }
  EXPECT_TRUE(found.isEmpty()) << "use a constant of state/screen_names.h:\n"
                               << found.join('\n').toStdString();
}

TEST(ScreenNameLiterals, NoTwoConstantsNameTheSameScreen) {
  QFile file(qEnvironmentVariable("QM_SOURCE_DIR") + "/src/state/screen_names.h");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  static const QRegularExpression kConstant(R"re(constexpr const char\* (k\w+) = "([^"]*)";)re");
  QSet<QString> names;
  int constants = 0;
  auto it = kConstant.globalMatch(QString::fromUtf8(file.readAll()));
  while (it.hasNext()) {
    const auto match = it.next();
    ++constants;
    EXPECT_FALSE(names.contains(match.captured(2)))
        << match.captured(1).toStdString() << " names " << match.captured(2).toStdString()
        << " a second time";
    names.insert(match.captured(2));
  }
  EXPECT_GT(constants, 60);
}

}  // namespace
}  // namespace qmtest
