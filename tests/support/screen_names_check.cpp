#include "support/screen_names_check.h"

#include <gtest/gtest.h>

#include <QSet>

#include "app/game.h"
#include "state/screen_names.h"
#include "ui/screen_manager.h"

namespace qmtest {

namespace {
// Names the layer's own tests make up for screens that never reach the game.
const QSet<QString> kMadeUpNames = {"A",         "B",           "C",          "D",      "Battle",
                                    "Map",       "Other",       "Shop",       "Reward", "Inn",
                                    "Elsewhere", "LaterScreen", "OwnedScreen"};

// Every name the game registers, read once from the full registry.
QSet<QString> GameScreenNames() {
  ui::Screens().ForgetRegistrations();
  qm::RegisterScreens();
  QSet<QString> names;
  for (const QString& name : ui::Screens().RegisteredNames()) names.insert(name);
  ui::Screens().ForgetRegistrations();
  return names;
}

bool Known(const QString& name, const QSet<QString>& game) {
  const QByteArray utf8 = name.toUtf8();
  return game.contains(name) || kMadeUpNames.contains(name) ||
         qm::screen::StillToBuild(std::string_view(utf8.constData(), utf8.size()));
}
}  // namespace

void CheckPlaceholderNames() {
  ui::Screens().SetPlaceholderCheck([game = GameScreenNames()](const QString& name) {
    if (Known(name, game)) return;
    ADD_FAILURE() << "Showed the screen \"" << name.toStdString()
                  << "\", which is neither registered nor one still to be built";
  });
}

}  // namespace qmtest
