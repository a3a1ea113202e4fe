// Stands in for the battle core's start and wait until it is built: the same
// shape, setting the fields and showing BattleScreen by name.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace ui {
class Screen;
}

namespace qm {

struct MonsterGroupSpec {
  QString name;
  double count;
  double maxHP;
  double spellPoints;
  double spellType;
  double strength;
  double defense;
};

struct BattleStart {
  double kind;
  double storyEvent;
  std::optional<MonsterGroupSpec> group;
  QString picture;
};

// Sets the battle fields (and a scripted fight's group) and shows the battle
// screen.
void StartBattle(const BattleStart& start);
// Calls next once the battle screen and then the reward screen are gone (the
// reward screen is closed), telling whether the party lost; never once owner
// has closed. While no battle screen is built, it goes on at once.
void WhenBattleOver(ui::Screen* owner, std::function<void(bool lost)> next);

}  // namespace qm
