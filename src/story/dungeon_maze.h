// The dungeon maze: one screen, MazeScreen, plays every level file. A level
// is entered through EnterMazeLevel, which checks the file first.
#pragma once

#include <QString>

#include "story/dungeon_rules.h"
#include "ui/screen.h"

namespace ui {
class Image;
class Label;
class CommandButton;
}  // namespace ui

namespace qm {

// Enters a level: finds the file by its exact name (the game folder first,
// then the installed data), reads it and checks it against every rule of a
// level (story/level_check.h) and, only when it is good,
// sets MazeFile and MazeFacing and shows a fresh MazeScreen. A bad file gets
// a critical message and changes nothing. Returns whether it entered.
bool EnterMazeLevel(const QString& name, int facing);

class MazeScreen : public ui::Screen, private MazeViewActions {
  Q_OBJECT
 public:
  MazeScreen();

  void OnLoad() override;
  void OnActivate() override;

  const MazePlace& Place() const { return at_; }
  const MazeView& View() const { return view_; }
  // The name of the picture shown ("" before the first).
  QString Picture() const;

 private:
  void BuildControls();
  void Draw();
  void MoveClicked();
  void Turn(int facing);
  void RestClicked();
  void ShowDebugBoxes();
  void MazeDoor(const LevelLink& link);
  void SetCompass();

  // MazeViewActions
  void HideRest() override;
  void ShowRest() override;
  void StartFixedFight() override;
  void StartRandomFight() override;
  void ShowPicture(const QString& picture) override;

  LevelGrid level_;
  MazePlace at_;
  MazeView view_;
  ui::Image* pic_ = nullptr;
  ui::Label* compass_ = nullptr;
  ui::CommandButton* rest_ = nullptr;
  ui::CommandButton* debug_ = nullptr;
};

}  // namespace qm
