#include "support/screen_names_check.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSet>

#include "app/game.h"
#include "state/screen_names.h"
#include "ui/screen_manager.h"

namespace qmtest {

namespace {
// The test program of the layer itself: its tests make up screens that the
// game never has.
constexpr const char* kLayerProgram = "test_ui";
// The names they make up. No other program may show a name that is not the
// game's: a test of the game stands its screens in by their real names.
const QSet<QString> kMadeUpNames = {"D", "LaterScreen"};

// Every name the game registers, read once from the full registry.
QSet<QString> GameScreenNames() {
  ui::Screens().ForgetRegistrations();
  qm::RegisterScreens();
  QSet<QString> names;
  for (const QString& name : ui::Screens().RegisteredNames()) names.insert(name);
  ui::Screens().ForgetRegistrations();
  return names;
}

bool Known(const QString& name, const QSet<QString>& game, bool layer) {
  const QByteArray utf8 = name.toUtf8();
  return game.contains(name) || (layer && kMadeUpNames.contains(name)) ||
         qm::screen::StillToBuild(std::string_view(utf8.constData(), utf8.size()));
}
}  // namespace

void CheckPlaceholderNames() {
  const bool layer = QCoreApplication::applicationName() == QLatin1String(kLayerProgram);
  ui::Screens().SetPlaceholderCheck([game = GameScreenNames(), layer](const QString& name) {
    if (Known(name, game, layer)) return;
    ADD_FAILURE() << "Showed the screen \"" << name.toStdString()
                  << "\", which is neither registered nor one still to be built";
  });
}

}  // namespace qmtest
