// The character generator: five screens in a chain, race (CHARGEN1), sex
// (CHARGEN2), class (CHARGEN3), name (CHARGEN4) and statistics (CHARGEN5).
// The character is built in the working copy (CurRace ... CurMaxHP) and
// saved as a character file; it does not join the party.
//
// Each screen is shown over the one that opened it, which is disabled until
// the player returns to it; the race screen closes as soon as the sex screen
// loads. Every way out ends on the main menu or on a fresh race screen.
#pragma once

#include <QString>
#include <functional>

#include "files/game_folder.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/screen.h"

namespace ui {
class CommandButton;
class Image;
class Label;
class Shape;
class TextBox;
}  // namespace ui

namespace qm {

using screen::kClassScreen;
using screen::kNameScreen;
using screen::kRaceScreen;
using screen::kSexScreen;
using screen::kStatsScreen;

// Writes the character being generated (the working copy of g) to path.
using CharacterWriter = std::function<FileResult(const QString& path, const GameState& g)>;
// Replaces the writer "Save Character" uses (tests); an empty one restores
// the character file writer.
void SetCharacterWriter(CharacterWriter writer);

// Race screen.
class RaceScreen : public ui::Screen {
 public:
  RaceScreen();
  void OnLoad() override;

 private:
  void ChooseRace(int race);
  ui::Shape* shape1_;
  ui::Shape* shape2_;
};

// Sex screen.
class SexScreen : public ui::Screen {
 public:
  SexScreen();
  void OnLoad() override;

 private:
  void ChooseSex(int sex);
  ui::CommandButton* male_;
  ui::CommandButton* female_;
};

// Class screen.
class ClassScreen : public ui::Screen {
 public:
  ClassScreen();
  void OnLoad() override;

 private:
  void ChooseClass(int cls);
  ui::CommandButton* powerMage_;
};

// Name screen.
class NameScreen : public ui::Screen {
 public:
  NameScreen();
  // Enter in the name box and "OK".
  void AcceptCharacterName();

 private:
  int FilterKey(int code);
  void CheckWholeText();
  void RefuseCharacter();
  ui::TextBox* text1_;
};

// Statistics screen.
class StatsScreen : public ui::Screen {
 public:
  StatsScreen();
  void OnLoad() override;
  void OnActivate() override;

 private:
  void Roll();
  void AskHitPoints();
  void SaveCharacterFile();
  void QuitWithoutSaving();
  void ShowMaxHP(double value);
  ui::Label* values_[5];
  ui::CommandButton* hitPoints_;
};

}  // namespace qm
