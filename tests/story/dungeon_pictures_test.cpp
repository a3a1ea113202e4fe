// Every picture the dungeon maze can ask for is one of the maze views, and is
// compiled in: the picture chosen for every possible view, over every code
// each of the six cells can hold.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "app/picture_names.h"
#include "app/startup.h"
#include "story/dungeon_rules.h"

namespace {

TEST(DungeonPictures, EveryPictureTheMazeCanAskForIsAMazeViewThatExists) {
  QSet<QString> views;
  for (const char* n : qm::kMazePictureNames) views.insert(n);
  const QStringList holder = qm::MazePicsPictures();
  QSet<QString> asked;
  int kept = 0;
  // Six cells, each any code 0 to 8, as a drawing sees them.
  for (int i = 0; i < 9 * 9 * 9 * 9 * 9 * 9; ++i) {
    int n = i;
    int raw[6];
    for (int& v : raw) {
      v = n % 9;
      n /= 9;
    }
    qm::MazeView v = qm::NormaliseView({raw[0], raw[1], raw[2], raw[3], raw[4], raw[5]});
    if (v.up == qm::kFixedFight || v.up == qm::kRandomFight) v.up = qm::kFloor;
    const std::optional<QString> picture = qm::ChooseMazePicture(v);
    if (!picture) {
      ++kept;
      continue;
    }
    asked.insert(*picture);
  }
  for (const QString& name : asked) {
    EXPECT_TRUE(views.contains(name)) << name.toStdString();
    EXPECT_TRUE(holder.contains(name)) << name.toStdString();
    EXPECT_TRUE(QFile::exists(":/art/" + name + ".svg")) << name.toStdString();
  }
  // The dungeon asks for 13 of the views; some views keep the one shown.
  EXPECT_EQ(asked,
            QSet<QString>({"straight", "turnleft", "turnright", "turnboth", "noturn", "farturnleft",
                           "farturnright", "TurnBothAhead", "TURNLEFTANDSTRAIGHT",
                           "TURNRIGHTANDSTRAIGHT", "WALLAHEAD", "Door2", "DoorFar"}));
  EXPECT_GT(kept, 0);
}

}  // namespace
