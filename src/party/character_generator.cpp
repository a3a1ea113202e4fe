/*
 * Runs the five-screen character generator chain: race, sex, class, name and statistics. Each
 * screen is built from a table of control rows and writes its pick into the Cur fields of
 * GameState. ShowNext then loads the next screen, owned by the current one. Return buttons step
 * back through ReturnTo, and BackToMainMenu closes the whole chain. The statistics screen rolls
 * through a view of callbacks, can take typed hit points, and saves through a writer that
 * SetCharacterWriter can replace; the character file writer is used when none is set.
 */
#include "party/character_generator.h"

#include <QStringList>

#include "files/character_file.h"
#include "party/roll_stats.h"
#include "state/codes.h"
#include "state/number_text.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "ui/shapes.h"
#include "ui/text_box.h"

namespace qm {

namespace {

// Every screen of the chain in opening order; CloseGenerator closes each of them, so a new screen
// in the chain must be added here.
const char* const kChain[] = {kRaceScreen, kSexScreen, kClassScreen, kNameScreen, kStatsScreen};

// This function-local static is built on first use and stays empty until SetCharacterWriter stores
// a writer.
CharacterWriter& Writer() {
  static CharacterWriter writer;
  return writer;
}

FileResult WriteCharacter(const QString& path, const GameState& g) {
  // A writer set through SetCharacterWriter takes over; while it tests false, CharacterFileWriter
  // does the writing.
  if (Writer()) return Writer()(path, g);
  return CharacterFileWriter(path, g);
}

using ui::Kind;

// A button that picks a code.
struct ChoiceButton {
  // The control name from the screen's row table.
  const char* name;
  // The race or class code stored in GameState when the button is clicked.
  int code;
};

// The names are not in code order: each pairs a button of kRaceControls with its code. For
// example, Command7 is captioned "Human" and picks kRaceHuman, so captions and codes must be kept
// matched.
const ChoiceButton kRaceButtons[] = {
    {"Command7", kRaceHuman},        {"Command2", kRaceElf},        {"Command1", kRaceDwarf},
    {"Command3", kRaceGnome},        {"Command4", kRaceHalfling},   {"Command6", kRaceTigris},
    {"Command5", kRaceSprite},       {"Command9", kRaceReptillian}, {"Command8", kRaceMinotaur},
    {"Command10", kRaceUndeadHuman},
};

// These names reuse the race table's numbers but belong to the class screen, where Command10 is
// Warrior. Power Mage (Command12) is wired separately, because the table leaves it hidden.
const ChoiceButton kClassButtons[] = {
    {"Command10", kClassWarrior}, {"Command9", kClassThief},     {"Command2", kClassBarbarian},
    {"Command6", kClassMage},     {"Command4", kClassGladiator}, {"Command3", kClassCleric},
    {"Command8", kClassRanger},   {"Command1", kClassAssassin},  {"Command5", kClassKnight},
    {"Command7", kClassMerchant},
};

// The first four screens of the chain: their caption, border and place.
constexpr ui::ScreenRow GeneratorScreen(const char* name, QPoint at, QSize twips,
                                        std::uint32_t back) {
  // The first four screens share this caption and sit at a fixed twip position instead of being
  // centred.
  return {.name = name,
          .caption = "Character Generator",
          .twips = twips,
          .place = ui::Place::At,
          .at = at,
          .back = back};
}

// The big title at the top of the first four screens.
constexpr ui::ControlRow GeneratorTitle(QRect twips, const char* caption) {
  // Every title is named Label1: 24 points, transparent and centred.
  return {.name = "Label1",
          .twips = twips,
          .caption = caption,
          .points = 24,
          .flags = ui::kTransparent | ui::kCentre};
}

// A solid red oval 255 by 735 twips at top 120, hidden by the table until RaceScreen::OnLoad shows
// it.
constexpr ui::ControlRow RaceMarker(const char* name, int left) {
  return {.kind = Kind::Shape,
          .name = name,
          .twips = {left, 120, 255, 735},
          .back = ui::kRed,
          .flags = ui::kHidden,
          .shape = ui::ShapeKind::Oval,
          .fill = ui::FillStyle::Solid};
}

const ui::ScreenRow kRaceScreenRow =
    GeneratorScreen(kRaceScreen, {2250, 1395}, {4830, 5070}, ui::kLightCyan);

// The Human button carries kDefault, so it is the race screen's default button.
const ui::ControlRow kRaceControls[] = {
    GeneratorTitle({525, 240, 3660, 555}, "Choose a Race:"),
    ui::ButtonRow("Command7", {240, 1080, 2055, 615}, "Human", 12, ui::kDefault),
    ui::ButtonRow("Command2", {240, 1800, 2055, 615}, "Elf", 12),
    ui::ButtonRow("Command1", {240, 2520, 2055, 615}, "Dwarf", 12),
    ui::ButtonRow("Command3", {240, 3240, 2055, 615}, "Gnome", 12),
    ui::ButtonRow("Command4", {240, 3960, 2055, 615}, "Halfling", 12),
    ui::ButtonRow("Command6", {2520, 1080, 2055, 615}, "Tigris", 12),
    ui::ButtonRow("Command5", {2520, 1800, 2055, 615}, "Sprite", 12),
    ui::ButtonRow("Command9", {2520, 2520, 2055, 615}, "Reptillian", 12),
    ui::ButtonRow("Command8", {2520, 3240, 2055, 615}, "Minotaur", 12),
    ui::ButtonRow("Command10", {2520, 3960, 2055, 615}, "Undead Human", 12),
    ui::ButtonRow("Command11", {960, 4800, 2895, 255}, "Cancel Character Generation"),
    RaceMarker("Shape1", 120),
    RaceMarker("Shape2", 4440),
    // The hidden spot over the left marker: the Hyper Reptillian.
    {.name = "Label2", .twips = {120, 360, 255, 255}, .caption = " ", .flags = ui::kTransparent},
};

const ui::ScreenRow kSexScreenRow =
    GeneratorScreen(kSexScreen, {2250, 1410}, {4815, 5070}, ui::kLightYellow);

const ui::ControlRow kSexControls[] = {
    GeneratorTitle({735, 240, 3345, 555}, "Choose a Sex:"),
    {.kind = Kind::Button,
     .name = "Command1",
     .twips = {1080, 1200, 2655, 1455},
     .caption = "Male",
     .points = 24},
    {.kind = Kind::Button,
     .name = "Command2",
     .twips = {1080, 2760, 2655, 1455},
     .caption = "Female",
     .points = 24},
    ui::ButtonRow("Command3", {840, 4680, 3135, 375}, "Return to Race selection screen"),
};

const ui::ScreenRow kClassScreenRow =
    GeneratorScreen(kClassScreen, {2250, 1410}, {4815, 5070}, ui::kLightGreen);

// Power Mage starts hidden and disabled; ClassScreen::OnLoad decides per race whether it appears.
const ui::ControlRow kClassControls[] = {
    GeneratorTitle({405, 120, 4005, 555}, "Choose a Class:"),
    ui::ButtonRow("Command10", {120, 840, 2175, 615}, "Warrior", 12, ui::kDefault),
    ui::ButtonRow("Command9", {2520, 840, 2175, 615}, "Thief", 12),
    ui::ButtonRow("Command2", {120, 1560, 2175, 615}, "Barbarian", 12),
    ui::ButtonRow("Command6", {2520, 1560, 2175, 615}, "Mage", 12),
    ui::ButtonRow("Command4", {120, 2280, 2175, 615}, "Gladiator", 12),
    ui::ButtonRow("Command3", {2520, 2280, 2175, 615}, "Cleric", 12),
    ui::ButtonRow("Command8", {120, 3000, 2175, 615}, "Ranger", 12),
    ui::ButtonRow("Command1", {2520, 3000, 2175, 615}, "Assassin", 12),
    ui::ButtonRow("Command5", {120, 3720, 2175, 615}, "Knight", 12),
    ui::ButtonRow("Command7", {2520, 3720, 2175, 615}, "Merchant", 12),
    {.kind = Kind::Button,
     .name = "Command12",
     .twips = {1680, 4440, 1335, 255},
     .caption = "Power Mage",
     .back = ui::kMagenta,
     .flags = ui::kHidden | ui::kDisabled},
    ui::ButtonRow("Command11", {720, 4680, 3375, 375}, "Return to Sex selection screen"),
};

const ui::ScreenRow kNameScreenRow =
    GeneratorScreen(kNameScreen, {2250, 1410}, {4815, 5070}, ui::kLavender);

const ui::ControlRow kNameControls[] = {
    GeneratorTitle({1560, 240, 1695, 555}, "Name:"),
    {.kind = Kind::TextBox, .name = "Text1", .twips = {720, 1920, 3375, 735}, .points = 13.5},
    {.name = "Label2",
     .twips = {600, 3120, 3645, 675},
     .caption = "Your character's name must be less than 11characters long.",
     .points = 9.75,
     .back = ui::kYellow,
     .flags = ui::kBorder | ui::kCentre | ui::kWordWrap},
    {.kind = Kind::Button,
     .name = "Command2",
     .twips = {1680, 4080, 1455, 495},
     .caption = "OK",
     .points = 13.5},
    ui::ButtonRow("Command1", {840, 4680, 3135, 375}, "Return to Class selection screen"),
};

// Opens the next screen of the chain over this one, which owns it and takes
// no input until the player comes back to it.
void ShowNext(const QString& from, const QString& to) {
  ui::Screens().Load(to);
  ui::Screens().SetOwner(to, ui::Screens().Find(from));
  ui::Screens().Show(to);
}

// Goes back to the previous screen of the chain and closes this one.
void ReturnTo(const QString& from, const QString& to) {
  // The previous screen is shown before this one closes, so a screen of the chain stays on view
  // throughout.
  ui::Screens().Show(to);
  ui::Screens().Close(from);
}

void CloseGenerator() {
  for (const char* name : kChain) ui::Screens().Close(name);
}

void BackToMainMenu() {
  // The menu is shown before the chain closes, so the player never sees an empty desktop in
  // between.
  ui::Screens().Show(screen::kMainMenu);
  CloseGenerator();
}

QString Padded(const QString& text) {
  // The heading labels are auto-sized with a border, so two spaces on each side keep the text off
  // the border. For example, "Ann" becomes "  Ann  ".
  return QStringLiteral("  ") + text + QStringLiteral("  ");
}

}  // namespace

void SetCharacterWriter(CharacterWriter writer) {
  // Storing an empty writer makes WriteCharacter fall back to CharacterFileWriter again.
  Writer() = std::move(writer);
}

// ---- CHARGEN1: race ------------------------------------------------------------

RaceScreen::RaceScreen() : ui::Screen(kRaceScreen) {
  ui::ApplyScreenRow(this, kRaceScreenRow);
  const ui::Form form = ui::PlaceRows(this, kRaceControls);
  for (const ChoiceButton& b : kRaceButtons) {
    const int race = b.code;
    // The code is copied into the lambda for each iteration, so every button keeps its own race.
    form.Get<ui::CommandButton>(b.name)->onClick = [this, race] { ChooseRace(race); };
  }
  // Cancel leaves the whole chain, not just this screen.
  form.Get<ui::CommandButton>("Command11")->onClick = [] { BackToMainMenu(); };
  shape1_ = form.Get<ui::Shape>("Shape1");
  shape2_ = form.Get<ui::Shape>("Shape2");
  // The transparent spot over the left marker is the only way to reach kRaceHyperReptillian; it is
  // not in kRaceButtons.
  form.Get<ui::Label>("Label2")->onClick = [this] { ChooseRace(kRaceHyperReptillian); };
}

void RaceScreen::OnLoad() {
  // Every load clears race, sex and class to 0, so an earlier pick does not carry into a new
  // character.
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
  ui::ApplyScreenRow(this, kSexScreenRow);
  const ui::Form form = ui::PlaceRows(this, kSexControls);
  male_ = form.Get<ui::CommandButton>("Command1");
  male_->onClick = [this] { ChooseSex(0); };
  female_ = form.Get<ui::CommandButton>("Command2");
  female_->onClick = [this] { ChooseSex(1); };
  form.Get<ui::CommandButton>("Command3")->onClick = [] { ReturnTo(kSexScreen, kRaceScreen); };
}

void SexScreen::OnLoad() {
  // Unlike the later screens, the sex screen closes the race screen as soon as it loads.
  ui::Screens().Close(kRaceScreen);
  // A Tigris can only be female and a Minotaur only male; the other button is disabled.
  if (Game().CurRace == kRaceTigris) male_->SetEnabled(false);
  if (Game().CurRace == kRaceMinotaur) female_->SetEnabled(false);
}

void SexScreen::ChooseSex(int sex) {
  Game().CurSex = sex;
  ShowNext(kSexScreen, kClassScreen);
}

// ---- CHARGEN3: class -------------------------------------------------------------

ClassScreen::ClassScreen() : ui::Screen(kClassScreen) {
  ui::ApplyScreenRow(this, kClassScreenRow);
  const ui::Form form = ui::PlaceRows(this, kClassControls);
  for (const ChoiceButton& b : kClassButtons) {
    const int cls = b.code;
    form.Get<ui::CommandButton>(b.name)->onClick = [this, cls] { ChooseClass(cls); };
  }
  powerMage_ = form.Get<ui::CommandButton>("Command12");
  powerMage_->onClick = [this] { ChooseClass(kClassPowerMage); };
  form.Get<ui::CommandButton>("Command11")->onClick = [] { ReturnTo(kClassScreen, kSexScreen); };
}

void ClassScreen::OnLoad() {
  for (const ChoiceButton& b : kClassButtons) {
    // Each class button is enabled or disabled again on every load, because the race may have
    // changed since the last visit.
    FindControl(b.name)->SetEnabled(ClassOpenToRace(Game().CurRace, b.code));
  }
  const bool powerMage = ClassOpenToRace(Game().CurRace, kClassPowerMage);
  powerMage_->SetEnabled(powerMage);
  // Power Mage is both shown and enabled only for a race open to it; otherwise it stays invisible.
  powerMage_->SetVisible(powerMage);
}

void ClassScreen::ChooseClass(int cls) {
  Game().CurClass = cls;
  ShowNext(kClassScreen, kNameScreen);
}

// ---- CHARGEN4: name ----------------------------------------------------------------

NameScreen::NameScreen() : ui::Screen(kNameScreen) {
  ui::ApplyScreenRow(this, kNameScreenRow);
  const ui::Form form = ui::PlaceRows(this, kNameControls);
  text1_ = form.Get<ui::TextBox>("Text1");
  // Only typed keys reach the box: no paste menu, no drops, no input method.
  text1_->SetTypingOnly(true);
  text1_->onKeyPress = [this](int code) { return FilterKey(code); };
  text1_->onChange = [this] { CheckWholeText(); };
  form.Get<ui::CommandButton>("Command2")->onClick = [this] { AcceptCharacterName(); };
  form.Get<ui::CommandButton>("Command1")->onClick = [] { ReturnTo(kNameScreen, kClassScreen); };
}

int NameScreen::FilterKey(int code) {
  // Any key press resets the cheat state to 0 unless it is 2, the value AcceptCharacterName checks
  // for the once-per-character refusal.
  if (Game().NameCheatState != 2) Game().NameCheatState = 0;
  // Enter (13) accepts the name, and returning 0 keeps the carriage return out of the box.
  if (code == 13) {
    AcceptCharacterName();
    return 0;
  }
  // Returning the code lets the key through; 0 swallows a refused key after the warning.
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
  // The whole text is cleared, not just the refused character.
  text1_->SetText(QString());
}

void NameScreen::AcceptCharacterName() {
  GameState& g = Game();
  const QString text = text1_->Text();
  // Only CheatPhrase (when not already used) and Name go on to the hourglass and the statistics
  // screen; every other verdict returns and leaves the player on this screen.
  switch (CheckName(text)) {
    case NameVerdict::CheatPhrase:
      // State 2 means the cheat was already used for this character, so the phrase is refused and
      // cleared.
      if (g.NameCheatState == 2) {
        ui::MsgBox("QXG Cheat is available only once per character.", ui::Buttons::Ok,
                   ui::Icon::Exclamation, QString("QXG Warning"));
        text1_->SetText(QString());
        return;
      }
      g.NameCheatState = 1;
      ui::MsgBox("QXG Cheat Installed.", ui::Buttons::Ok, ui::Icon::Exclamation, QString("QXG"));
      // The cheat stores kCheatName, not the typed phrase, as the character's name.
      g.CurName = kCheatName;
      break;
    case NameVerdict::TooLong:
      ui::MsgBox("Name must be less than 11 characters long.", ui::Buttons::Ok,
                 ui::Icon::Information, QString("Name too long!"));
      text1_->SetText(QString());
      return;
    case NameVerdict::Empty:
      // An empty name does nothing: no message and no change.
      return;
    case NameVerdict::BadCharacter:
      RefuseCharacter();
      return;
    case NameVerdict::Name:
      g.CurName = text;
      break;
  }
  // The hourglass stays until StatsScreen::OnActivate sets the arrow back.
  ui::SetPointer(ui::Pointer::Hourglass);
  ShowNext(kNameScreen, kStatsScreen);
}

// ---- CHARGEN5: statistics ------------------------------------------------------------

namespace {

// At its place the frame would reach below the design area and cut the last
// button in half.
const ui::ScreenRow kStatsScreenRow = {
    .name = kStatsScreen,
    .caption = "Character Generator",
    .border = ui::Border::FixedDialog,
    .twips = {7080, 5535},
    .place = ui::Place::Inside,
    .at = {1245, 1410},
    .back = ui::kYellow,
};

constexpr ui::ControlRow StatsHeading(const char* name, int top, const char* caption) {
  return {.name = name,
          .twips = {120, top, 3900, 435},
          .caption = caption,
          .points = 18,
          .flags = ui::kBorder | ui::kAutoSize};
}

constexpr ui::ControlRow StatsBox(const char* name, QRect twips, const char* caption,
                                  std::uint32_t back, unsigned flags = 0) {
  return ui::BoxedLabelRow(name, twips, caption, 13.5, back, flags);
}

constexpr ui::ControlRow StatsValue(const char* name, int top, std::uint32_t back) {
  // "00" is a placeholder until the first roll writes the real value.
  return StatsBox(name, {2400, top, 495, 375}, "00", back, ui::kCentre);
}

// Strength, Dexterity, Intelligence, Charisma, then the hit points: a name
// and its value.
const ui::ControlRow kStatsControls[] = {
    StatsHeading("Label1", 120, "name"),
    StatsHeading("Label3", 720, "sex"),
    StatsHeading("Label2", 1320, "race"),
    StatsHeading("Label18", 1920, "class"),
    StatsBox("Label7", {600, 2520, 1815, 375}, "Strength", ui::kGreen),
    StatsValue("Label12", 2520, ui::kGreen),
    StatsBox("Label8", {600, 3000, 1815, 375}, "Dexterity", ui::kGreen),
    StatsValue("Label13", 3000, ui::kGreen),
    StatsBox("Label9", {600, 3480, 1815, 375}, "Intelligence", ui::kGreen),
    StatsValue("Label14", 3480, ui::kGreen),
    StatsBox("Label10", {600, 3960, 1815, 375}, "Charisma", ui::kGreen),
    StatsValue("Label15", 3960, ui::kGreen),
    StatsBox("Label11", {600, 4440, 1815, 375}, "Hit Points", ui::kDarkGreen),
    StatsValue("Label16", 4440, ui::kDarkGreen),
    {.kind = Kind::Image, .name = "Image1", .twips = {4200, 120, 2760, 2745}, .flags = ui::kBorder},
    {.kind = Kind::Button,
     .name = "Command1",
     .twips = {4200, 3000, 2775, 615},
     .caption = "Reroll Stats",
     .points = 12,
     .back = ui::kRed,
     .flags = ui::kDefault},
    ui::ButtonRow("Command2", {4200, 3720, 2775, 615}, "Save Character", 12),
    ui::ButtonRow("Command3", {4200, 4440, 2775, 615}, "Quit Without Saving", 12),
    ui::ButtonRow("Command4", {4200, 5160, 2775, 375}, "Return to Name screen"),
    {.kind = Kind::Button,
     .name = "Command5",
     .twips = {5160, 120, 1095, 195},
     .caption = "Hit Points",
     .flags = ui::kHidden},
};

// The value labels, in the order of the stats.
constexpr const char* kValueLabels[5] = {"Label12", "Label13", "Label14", "Label15", "Label16"};

}  // namespace

StatsScreen::StatsScreen() : ui::Screen(kStatsScreen) {
  ui::ApplyScreenRow(this, kStatsScreenRow);
  const ui::Form form = ui::PlaceRows(this, kStatsControls);
  // Roll indexes values_ by static_cast<int>(Stat), so the Stat values must run 0 to 4 in this
  // label order, with hit points at index 4.
  for (int i = 0; i < 5; ++i) values_[i] = form.Get<ui::Label>(kValueLabels[i]);
  form.Get<ui::CommandButton>("Command1")->onClick = [this] { Roll(); };
  form.Get<ui::CommandButton>("Command2")->onClick = [this] { SaveCharacterFile(); };
  form.Get<ui::CommandButton>("Command3")->onClick = [this] { QuitWithoutSaving(); };
  form.Get<ui::CommandButton>("Command4")->onClick = [] { ReturnTo(kStatsScreen, kNameScreen); };
  hitPoints_ = form.Get<ui::CommandButton>("Command5");
  // The button is hidden in the table; RollStats can reveal it through showHitPointsButton.
  hitPoints_->onClick = [this] { AskHitPoints(); };
}

void StatsScreen::OnLoad() {
  const GameState& g = Game();
  Find<ui::Label>("Label1")->SetCaption(Padded(g.CurName));
  Find<ui::Label>("Label2")->SetCaption(Padded(RaceName(g.CurRace)));
  Find<ui::Label>("Label3")->SetCaption(Padded(SexName(g.CurSex)));
  Find<ui::Label>("Label18")->SetCaption(Padded(ClassName(g.CurClass)));
  Find<ui::Image>("Image1")->SetPicture(RacePortrait(g.CurRace, g.CurSex));
  // Rolling on load means the values are shown as soon as the screen appears, not left at "00".
  Roll();
}

void StatsScreen::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
}

void StatsScreen::Roll() {
  RollStatsView view;
  // RollStats decides which callbacks to call and with what values; this screen only shows the
  // results.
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
  // The prompt lines are joined with carriage returns to form a four-line message.
  const QString prompt =
      QStringList{"Please type in", "the number of", "hit points you want.", "(Up to 255)"}.join(
          QChar('\r'));
  const QString answer =
      ui::InputBox(prompt, QString("Select Hit Points"), NumberText(Game().CurMaxHP));
  // HitPointsFromAnswer gets the current maximum as well as the typed answer, and its result is
  // both stored and shown.
  Game().CurMaxHP = HitPointsFromAnswer(answer, Game().CurMaxHP);
  ShowMaxHP(Game().CurMaxHP);
}

void StatsScreen::SaveCharacterFile() {
  // The name becomes the file's name: only a checked name gets that far.
  FileResult result = FileResult::Failure(QString());
  if (IsSafeCharacterName(Game().CurName)) {
    // At most two writes are tried, and the loop stops at the first that succeeds.
    for (int attempt = 0; attempt < 2 && !result.ok; ++attempt) {
      result = WriteCharacter(CharacterFilePath(Game().CurName, Game().GamePath), Game());
    }
  }
  if (!result.ok) {
    QString text = "Your character could not be saved.";
    // The writer's error text is added only when it has one.
    if (!result.error.isEmpty()) text += "\r" + result.error;
    text += "\rNothing is lost: you can try to save again, or quit.";
    ui::MsgBox(text, ui::Buttons::Ok, ui::Icon::Exclamation, QString("Save Character"));
    return;
  }
  const ui::Answer again =
      ui::MsgBox("Would you like to make another character?", ui::Buttons::YesNo,
                 ui::Icon::Question, QString("Generate Another?"));
  if (again == ui::Answer::Yes) {
    // The four earlier screens are closed, race included, then the race screen is shown again
    // before the statistics screen closes.
    for (const char* name : {kSexScreen, kClassScreen, kNameScreen, kRaceScreen}) {
      ui::Screens().Close(name);
    }
    ui::Screens().Show(kRaceScreen);
    ui::Screens().Close(kStatsScreen);
  } else {
    // "No" returns to the main menu, and CloseGenerator closes the statistics screen along with
    // the rest of the chain.
    BackToMainMenu();
  }
}

void StatsScreen::QuitWithoutSaving() {
  const ui::Answer answer =
      ui::MsgBox("Are you sure you want to quit without saving?", ui::Buttons::YesNo,
                 ui::Icon::Critical, QString("Quit without saving?"));
  // Only "Yes" leaves; "No" keeps the rolled character on screen, still unsaved.
  if (answer == ui::Answer::Yes) BackToMainMenu();
}

}  // namespace qm
