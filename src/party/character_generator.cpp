#include "party/character_generator.h"

#include <QStringList>

#include "files/character_file.h"
#include "party/roll_stats.h"
#include "state/codes.h"
#include "state/number_text.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "ui/shapes.h"
#include "ui/text_box.h"

namespace qm {

namespace {

constexpr const char* kCaption = "Character Generator";

const char* const kChain[] = {kRaceScreen, kSexScreen, kClassScreen, kNameScreen, kStatsScreen};

CharacterWriter& Writer() {
  static CharacterWriter writer;
  return writer;
}

FileResult WriteCharacter(const QString& path, const GameState& g) {
  if (Writer()) return Writer()(path, g);
  return CharacterFileWriter(path, g);
}

// A button that picks a code: its name, caption and top-left corner.
struct ChoiceButton {
  const char* name;
  const char* caption;
  int left;
  int top;
  int code;
};

const ChoiceButton kRaceButtons[] = {
    {"Command7", "Human", 240, 1080, kRaceHuman},
    {"Command2", "Elf", 240, 1800, kRaceElf},
    {"Command1", "Dwarf", 240, 2520, kRaceDwarf},
    {"Command3", "Gnome", 240, 3240, kRaceGnome},
    {"Command4", "Halfling", 240, 3960, kRaceHalfling},
    {"Command6", "Tigris", 2520, 1080, kRaceTigris},
    {"Command5", "Sprite", 2520, 1800, kRaceSprite},
    {"Command9", "Reptillian", 2520, 2520, kRaceReptillian},
    {"Command8", "Minotaur", 2520, 3240, kRaceMinotaur},
    {"Command10", "Undead Human", 2520, 3960, kRaceUndeadHuman},
};

const ChoiceButton kClassButtons[] = {
    {"Command10", "Warrior", 120, 840, kClassWarrior},
    {"Command9", "Thief", 2520, 840, kClassThief},
    {"Command2", "Barbarian", 120, 1560, kClassBarbarian},
    {"Command6", "Mage", 2520, 1560, kClassMage},
    {"Command4", "Gladiator", 120, 2280, kClassGladiator},
    {"Command3", "Cleric", 2520, 2280, kClassCleric},
    {"Command8", "Ranger", 120, 3000, kClassRanger},
    {"Command1", "Assassin", 2520, 3000, kClassAssassin},
    {"Command5", "Knight", 120, 3720, kClassKnight},
    {"Command7", "Merchant", 2520, 3720, kClassMerchant},
};

void SetUpScreen(ui::Screen* screen, int left, int top, int width, int height, std::uint32_t back) {
  screen->SetCaption(kCaption);
  screen->SetBorder(ui::Border::FixedSingle);
  screen->SetClientSize(width, height);
  screen->SetPosition(left, top);
  screen->SetBackColor(back);
}

// The big title at the top of the first four screens.
void AddTitle(ui::Screen* screen, const QRect& twips, const QString& caption) {
  auto* title = new ui::Label(screen, "Label1", twips, caption);
  title->SetTransparent(true);
  title->SetAlignment(ui::Align::Center);
  title->SetFontSize(24);
}

ui::CommandButton* AddButton(ui::Screen* screen, const QString& name, const QRect& twips,
                             const QString& caption, double points, std::function<void()> onClick) {
  auto* button = new ui::CommandButton(screen, name, twips, caption);
  if (points > 0) button->SetFontSize(points);
  button->onClick = std::move(onClick);
  return button;
}

// Opens the next screen of the chain over this one, which owns it and takes
// no input until the player comes back to it.
void ShowNext(const QString& from, const QString& to) {
  ui::Screens().Load(to);
  ui::Screens().SetOwner(to, ui::Screens().Find(from));
  ui::Screens().Show(to);
}

// Goes back to the previous screen of the chain and closes this one.
void ReturnTo(const QString& from, const QString& to) {
  ui::Screens().Show(to);
  ui::Screens().Close(from);
}

void CloseGenerator() {
  for (const char* name : kChain) ui::Screens().Close(name);
}

void BackToMainMenu() {
  ui::Screens().Show(screen::kMainMenu);
  CloseGenerator();
}

QString Padded(const QString& text) {
  return QStringLiteral("  ") + text + QStringLiteral("  ");
}

}  // namespace

void SetCharacterWriter(CharacterWriter writer) {
  Writer() = std::move(writer);
}

// ---- CHARGEN1: race ------------------------------------------------------------

RaceScreen::RaceScreen() : ui::Screen(kRaceScreen) {
  SetUpScreen(this, 2250, 1395, 4830, 5070, 0x00FFFF80);
  AddTitle(this, QRect(525, 240, 3660, 555), "Choose a Race:");
  for (const ChoiceButton& b : kRaceButtons) {
    const int race = b.code;
    auto* button = AddButton(this, b.name, QRect(b.left, b.top, 2055, 615), b.caption, 12,
                             [this, race] { ChooseRace(race); });
    if (race == kRaceHuman) button->SetDefault(true);
  }
  AddButton(this, "Command11", QRect(960, 4800, 2895, 255), "Cancel Character Generation", 0,
            [] { BackToMainMenu(); });
  shape1_ = new ui::Shape(this, "Shape1", QRect(120, 120, 255, 735), ui::ShapeKind::Oval);
  shape2_ = new ui::Shape(this, "Shape2", QRect(4440, 120, 255, 735), ui::ShapeKind::Oval);
  for (ui::Shape* shape : {shape1_, shape2_}) {
    shape->SetFillStyle(ui::FillStyle::Solid);
    shape->SetFillColor(ui::kRed);
    shape->SetVisible(false);
  }
  // The hidden spot over the left marker: the Hyper Reptillian.
  auto* spot = new ui::Label(this, "Label2", QRect(120, 360, 255, 255), " ");
  spot->SetTransparent(true);
  spot->onClick = [this] { ChooseRace(kRaceHyperReptillian); };
}

void RaceScreen::OnLoad() {
  Game().CurRace = 0;
  Game().CurSex = 0;
  Game().CurClass = 0;
  shape1_->SetVisible(true);
  shape2_->SetVisible(true);
}

void RaceScreen::ChooseRace(int race) {
  Game().CurRace = race;
  ShowNext(kRaceScreen, kSexScreen);
}

// ---- CHARGEN2: sex ---------------------------------------------------------------

SexScreen::SexScreen() : ui::Screen(kSexScreen) {
  SetUpScreen(this, 2250, 1410, 4815, 5070, 0x0080FFFF);
  AddTitle(this, QRect(735, 240, 3345, 555), "Choose a Sex:");
  male_ = AddButton(this, "Command1", QRect(1080, 1200, 2655, 1455), "Male", 24,
                    [this] { ChooseSex(0); });
  female_ = AddButton(this, "Command2", QRect(1080, 2760, 2655, 1455), "Female", 24,
                      [this] { ChooseSex(1); });
  AddButton(this, "Command3", QRect(840, 4680, 3135, 375), "Return to Race selection screen", 0,
            [] { ReturnTo(kSexScreen, kRaceScreen); });
}

void SexScreen::OnLoad() {
  ui::Screens().Close(kRaceScreen);
  if (Game().CurRace == kRaceTigris) male_->SetEnabled(false);
  if (Game().CurRace == kRaceMinotaur) female_->SetEnabled(false);
}

void SexScreen::ChooseSex(int sex) {
  Game().CurSex = sex;
  ShowNext(kSexScreen, kClassScreen);
}

// ---- CHARGEN3: class -------------------------------------------------------------

ClassScreen::ClassScreen() : ui::Screen(kClassScreen) {
  SetUpScreen(this, 2250, 1410, 4815, 5070, 0x0080FF80);
  AddTitle(this, QRect(405, 120, 4005, 555), "Choose a Class:");
  for (const ChoiceButton& b : kClassButtons) {
    const int cls = b.code;
    auto* button = AddButton(this, b.name, QRect(b.left, b.top, 2175, 615), b.caption, 12,
                             [this, cls] { ChooseClass(cls); });
    if (cls == kClassWarrior) button->SetDefault(true);
  }
  powerMage_ = AddButton(this, "Command12", QRect(1680, 4440, 1335, 255), "Power Mage", 0,
                         [this] { ChooseClass(kClassPowerMage); });
  powerMage_->SetBackColor(0x00FF00FF);
  powerMage_->SetVisible(false);
  powerMage_->SetEnabled(false);
  AddButton(this, "Command11", QRect(720, 4680, 3375, 375), "Return to Sex selection screen", 0,
            [] { ReturnTo(kClassScreen, kSexScreen); });
}

void ClassScreen::OnLoad() {
  for (const ChoiceButton& b : kClassButtons) {
    FindControl(b.name)->SetEnabled(ClassOpenToRace(Game().CurRace, b.code));
  }
  const bool powerMage = ClassOpenToRace(Game().CurRace, kClassPowerMage);
  powerMage_->SetEnabled(powerMage);
  powerMage_->SetVisible(powerMage);
}

void ClassScreen::ChooseClass(int cls) {
  Game().CurClass = cls;
  ShowNext(kClassScreen, kNameScreen);
}

// ---- CHARGEN4: name ----------------------------------------------------------------

NameScreen::NameScreen() : ui::Screen(kNameScreen) {
  SetUpScreen(this, 2250, 1410, 4815, 5070, 0x00FFC0C0);
  AddTitle(this, QRect(1560, 240, 1695, 555), "Name:");
  text1_ = new ui::TextBox(this, "Text1", QRect(720, 1920, 3375, 735));
  text1_->SetFontSize(13.5);
  // Only typed keys reach the box: no paste menu, no drops, no input method.
  text1_->SetTypingOnly(true);
  text1_->onKeyPress = [this](int code) { return FilterKey(code); };
  text1_->onChange = [this] { CheckWholeText(); };
  auto* note = new ui::Label(this, "Label2", QRect(600, 3120, 3645, 675),
                             "Your character's name must be less than 11characters long.");
  note->SetBackColor(0x0000FFFF);
  note->SetBorder(true);
  note->SetAlignment(ui::Align::Center);
  note->SetWordWrap(true);
  note->SetFontSize(9.75);
  AddButton(this, "Command2", QRect(1680, 4080, 1455, 495), "OK", 13.5,
            [this] { AcceptCharacterName(); });
  AddButton(this, "Command1", QRect(840, 4680, 3135, 375), "Return to Class selection screen", 0,
            [] { ReturnTo(kNameScreen, kClassScreen); });
}

int NameScreen::FilterKey(int code) {
  if (Game().NameCheatState != 2) Game().NameCheatState = 0;
  if (code == 13) {
    AcceptCharacterName();
    return 0;
  }
  if (NameKeyAllowed(code)) return code;
  RefuseCharacter();
  return 0;
}

// Whatever way text reached the box (a paste by keyboard or mouse, an input
// method), a character the key filter would refuse empties it.
void NameScreen::CheckWholeText() {
  if (!NameCharactersAllowed(text1_->Text())) RefuseCharacter();
}

void NameScreen::RefuseCharacter() {
  ui::MsgBox("Names may only contain letters, spaces, and numbers.", ui::Buttons::Ok,
             ui::Icon::Exclamation, QString("Invalid Character"));
  text1_->SetText(QString());
}

void NameScreen::AcceptCharacterName() {
  GameState& g = Game();
  const QString text = text1_->Text();
  switch (CheckName(text)) {
    case NameVerdict::CheatPhrase:
      if (g.NameCheatState == 2) {
        ui::MsgBox("QXG Cheat is available only once per character.", ui::Buttons::Ok,
                   ui::Icon::Exclamation, QString("QXG Warning"));
        text1_->SetText(QString());
        return;
      }
      g.NameCheatState = 1;
      ui::MsgBox("QXG Cheat Installed.", ui::Buttons::Ok, ui::Icon::Exclamation, QString("QXG"));
      g.CurName = kCheatName;
      break;
    case NameVerdict::TooLong:
      ui::MsgBox("Name must be less than 11 characters long.", ui::Buttons::Ok,
                 ui::Icon::Information, QString("Name too long!"));
      text1_->SetText(QString());
      return;
    case NameVerdict::Empty:
      return;
    case NameVerdict::BadCharacter:
      RefuseCharacter();
      return;
    case NameVerdict::Name:
      g.CurName = text;
      break;
  }
  ui::SetPointer(ui::Pointer::Hourglass);
  ShowNext(kNameScreen, kStatsScreen);
}

// ---- CHARGEN5: statistics ------------------------------------------------------------

namespace {

struct StatRow {
  const char* nameLabel;
  const char* caption;
  const char* valueLabel;
  int top;
  std::uint32_t back;
};

// Strength, Dexterity, Intelligence, Charisma, then the hit points.
const StatRow kStatRows[5] = {
    {"Label7", "Strength", "Label12", 2520, 0x0000FF00},
    {"Label8", "Dexterity", "Label13", 3000, 0x0000FF00},
    {"Label9", "Intelligence", "Label14", 3480, 0x0000FF00},
    {"Label10", "Charisma", "Label15", 3960, 0x0000FF00},
    {"Label11", "Hit Points", "Label16", 4440, 0x00008000},
};

struct HeadingRow {
  const char* name;
  const char* caption;
  int top;
};

const HeadingRow kHeadings[4] = {
    {"Label1", "name", 120},
    {"Label3", "sex", 720},
    {"Label2", "race", 1320},
    {"Label18", "class", 1920},
};

ui::Label* StatLabel(ui::Screen* screen, const char* name, const QRect& twips,
                     const QString& caption, std::uint32_t back) {
  auto* label = new ui::Label(screen, name, twips, caption);
  label->SetBackColor(back);
  label->SetBorder(true);
  label->SetFontSize(13.5);
  return label;
}

}  // namespace

StatsScreen::StatsScreen() : ui::Screen(kStatsScreen) {
  SetUpScreen(this, 1245, 1410, 7080, 5535, 0x0000FFFF);
  SetBorder(ui::Border::FixedDialog);
  // At its place the frame would reach below the design area and cut the
  // last button in half.
  SetPositionInside(1245, 1410);
  for (const HeadingRow& h : kHeadings) {
    auto* label = new ui::Label(this, h.name, QRect(120, h.top, 3900, 435), h.caption);
    label->SetBorder(true);
    label->SetFontSize(18);
    label->SetAutoSize(true);
  }
  for (int i = 0; i < 5; ++i) {
    const StatRow& row = kStatRows[i];
    StatLabel(this, row.nameLabel, QRect(600, row.top, 1815, 375), row.caption, row.back);
    values_[i] = StatLabel(this, row.valueLabel, QRect(2400, row.top, 495, 375), "00", row.back);
    values_[i]->SetAlignment(ui::Align::Center);
  }
  auto* portrait = new ui::Image(this, "Image1", QRect(4200, 120, 2760, 2745));
  portrait->SetBorder(true);
  auto* reroll = AddButton(this, "Command1", QRect(4200, 3000, 2775, 615), "Reroll Stats", 12,
                           [this] { Roll(); });
  reroll->SetBackColor(ui::kRed);
  reroll->SetDefault(true);
  AddButton(this, "Command2", QRect(4200, 3720, 2775, 615), "Save Character", 12,
            [this] { SaveCharacterFile(); });
  AddButton(this, "Command3", QRect(4200, 4440, 2775, 615), "Quit Without Saving", 12,
            [this] { QuitWithoutSaving(); });
  AddButton(this, "Command4", QRect(4200, 5160, 2775, 375), "Return to Name screen", 0,
            [] { ReturnTo(kStatsScreen, kNameScreen); });
  hitPoints_ = AddButton(this, "Command5", QRect(5160, 120, 1095, 195), "Hit Points", 0,
                         [this] { AskHitPoints(); });
  hitPoints_->SetVisible(false);
}

void StatsScreen::OnLoad() {
  const GameState& g = Game();
  Find<ui::Label>("Label1")->SetCaption(Padded(g.CurName));
  Find<ui::Label>("Label2")->SetCaption(Padded(RaceName(g.CurRace)));
  Find<ui::Label>("Label3")->SetCaption(Padded(SexName(g.CurSex)));
  Find<ui::Label>("Label18")->SetCaption(Padded(ClassName(g.CurClass)));
  Find<ui::Image>("Image1")->SetPicture(RacePortrait(g.CurRace, g.CurSex));
  Roll();
}

void StatsScreen::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
}

void StatsScreen::Roll() {
  RollStatsView view;
  view.showStat = [this](Stat stat, double value) {
    values_[static_cast<int>(stat)]->SetCaption(NumberText(value));
  };
  view.showMaxHP = [this](double value) { ShowMaxHP(value); };
  view.showHitPointsButton = [this] { hitPoints_->SetVisible(true); };
  RollStats(Game(), view);
}

void StatsScreen::ShowMaxHP(double value) {
  values_[4]->SetCaption(NumberText(value));
}

void StatsScreen::AskHitPoints() {
  const QString prompt =
      QStringList{"Please type in", "the number of", "hit points you want.", "(Up to 255)"}.join(
          QChar('\r'));
  const QString answer =
      ui::InputBox(prompt, QString("Select Hit Points"), NumberText(Game().CurMaxHP));
  Game().CurMaxHP = HitPointsFromAnswer(answer, Game().CurMaxHP);
  ShowMaxHP(Game().CurMaxHP);
}

void StatsScreen::SaveCharacterFile() {
  // The name becomes the file's name: only a checked name gets that far.
  FileResult result = FileResult::Failure(QString());
  if (IsSafeCharacterName(Game().CurName)) {
    for (int attempt = 0; attempt < 2 && !result.ok; ++attempt) {
      result = WriteCharacter(CharacterFilePath(Game().CurName, Game().GamePath), Game());
    }
  }
  if (!result.ok) {
    QString text = "Your character could not be saved.";
    if (!result.error.isEmpty()) text += "\r" + result.error;
    text += "\rNothing is lost: you can try to save again, or quit.";
    ui::MsgBox(text, ui::Buttons::Ok, ui::Icon::Exclamation, QString("Save Character"));
    return;
  }
  const ui::Answer again =
      ui::MsgBox("Would you like to make another character?", ui::Buttons::YesNo,
                 ui::Icon::Question, QString("Generate Another?"));
  if (again == ui::Answer::Yes) {
    for (const char* name : {kSexScreen, kClassScreen, kNameScreen, kRaceScreen}) {
      ui::Screens().Close(name);
    }
    ui::Screens().Show(kRaceScreen);
    ui::Screens().Close(kStatsScreen);
  } else {
    BackToMainMenu();
  }
}

void StatsScreen::QuitWithoutSaving() {
  const ui::Answer answer =
      ui::MsgBox("Are you sure you want to quit without saving?", ui::Buttons::YesNo,
                 ui::Icon::Critical, QString("Quit without saving?"));
  if (answer == ui::Answer::Yes) BackToMainMenu();
}

}  // namespace qm
