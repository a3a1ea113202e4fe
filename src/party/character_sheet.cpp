/*
 * Builds the character sheet dialog from fixed layout rows and fills it on load from the party
 * member numbered CurrentMember. The filled values are name, sex, race, class, the four statistics
 * and the maximum hit points. Loading also copies that member into the working copy with
 * CopyMemberToCurrent, and the portrait then uses the working copy's race and sex with the
 * member's class. The pointer shows an hourglass during the load and an arrow again on activation.
 * The single button returns to the view picker and closes the sheet.
 */
#include "party/character_sheet.h"

#include "state/codes.h"
#include "state/game_state.h"
#include "state/member_copy.h"
#include "state/number_text.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/shapes.h"

namespace qm {

namespace {

using ui::Kind;

// Point size the race label switches to when the member is a Hyper Reptillian; every other race
// keeps the row's 18 points.
constexpr double kSmallRacePoints = 12;

const ui::ScreenRow kSheetScreen = {
    .name = screen::kCharacterSheet,
    .caption = "Character 1",
    .border = ui::Border::FixedDialog,
    .twips = {5910, 4725},
    .place = ui::Place::At,
    .at = {1875, 1470},
    .back = ui::kWhite,
};

// The stats' values, in the order strength, dexterity, intelligence, charisma.
constexpr const char* kSheetValueLabels[] = {"Label10", "Label11", "Label12", "Label13"};

// Name, sex, race and class at the top; the stats below the rule.
const ui::ControlRow kSheetControls[] = {
    ui::BoxedLabelRow("Label1", {360, 120, 2775, 495}, "", 18, ui::kYellow),
    ui::BoxedLabelRow("Label2", {360, 720, 2775, 495}, "", 18, ui::kGreen),
    ui::BoxedLabelRow("Label3", {360, 1320, 2775, 495}, "", 18, ui::kCyan),
    ui::BoxedLabelRow("Label4", {360, 1920, 2775, 495}, "", 18, ui::kMagenta),
    {.kind = Kind::Image, .name = "Image1", .twips = {3360, 120, 2175, 2295}, .flags = ui::kBorder},
    {.kind = Kind::Line,
     .name = "Line1",
     .twips = {QPoint(0, 2640), QPoint(5880, 2640)},
     .lineWidth = 3},
    ui::BoxedLabelRow("Label5", {360, 2760, 1575, 375}, "Strength", 12, ui::kGrey),
    ui::BoxedLabelRow("Label10", {1920, 2760, 615, 375}, "", 12, ui::kGrey),
    ui::BoxedLabelRow("Label6", {360, 3120, 1575, 375}, "Dexterity", 12, ui::kGrey),
    ui::BoxedLabelRow("Label11", {1920, 3120, 615, 375}, "", 12, ui::kGrey),
    ui::BoxedLabelRow("Label7", {360, 3480, 1575, 375}, "Intelligence", 12, ui::kGrey),
    ui::BoxedLabelRow("Label12", {1920, 3480, 615, 375}, "", 12, ui::kGrey),
    ui::BoxedLabelRow("Label8", {360, 3840, 1575, 375}, "Charisma", 12, ui::kGrey),
    ui::BoxedLabelRow("Label13", {1920, 3840, 615, 375}, "", 12, ui::kGrey),
    ui::BoxedLabelRow("Label9", {360, 4200, 1575, 375}, "Hit Points", 13.5, ui::kDarkGrey),
    ui::BoxedLabelRow("Label14", {1920, 4200, 615, 375}, "", 12, ui::kDarkGrey),
    {.kind = Kind::Button,
     .name = "Command1",
     .twips = {3480, 4200, 2175, 375},
     .caption = "Exit to Character View"},
};

}  // namespace

// The class portrait is fetched first because it serves two cases: a Vorn Golem, and any race and
// sex for which RacePortrait returns an empty string.
QString SheetPortrait(double race, double sex, double cls) {
  const QString byClass = ClassPortrait(cls);
  if (race == kRaceVornGolem) return byClass;
  const QString byRace = RacePortrait(race, sex);
  return byRace.isEmpty() ? byClass : byRace;
}

CharacterSheet::CharacterSheet() : ui::Screen(kSheetScreen.name) {
  ui::ApplyScreenRow(this, kSheetScreen);
  // The view picker is shown first, and then the sheet closes itself by its own name.
  ui::PlaceRows(this, kSheetControls).Get<ui::CommandButton>("Command1")->onClick = [this] {
    ui::Screens().Show(screen::kViewPicker);
    ui::Screens().Close(Name());
  };
}

void CharacterSheet::OnLoad() {
  GameState& g = Game();
  ui::SetPointer(ui::Pointer::Hourglass);
  // CurrentMember is truncated to an int, so a value of 3 gives the caption "Character 3" and
  // copies member 3.
  const int k = static_cast<int>(g.CurrentMember);
  const PartyMember& m = g.Member(g.CurrentMember);
  SetCaption(QStringLiteral("Character %1").arg(k));
  Find<ui::Label>("Label1")->SetCaption(m.Name);
  // When SexName gives empty text, Label2 keeps whatever caption it already holds, which is empty
  // on a fresh sheet.
  if (!SexName(m.Sex).isEmpty()) Find<ui::Label>("Label2")->SetCaption(SexName(m.Sex));
  auto* race = Find<ui::Label>("Label3");
  race->SetCaption(RaceName(m.Race));
  if (m.Race == kRaceHyperReptillian) race->SetFontSize(kSmallRacePoints);
  Find<ui::Label>("Label4")->SetCaption(ClassName(m.Class));
  // This array is in the same order as kSheetValueLabels, so index 0 goes to Label10 and index 3
  // to Label13.
  const double values[] = {m.Strength, m.Dexterity, m.Intelligence, m.Charisma};
  for (int i = 0; i < 4; ++i)
    Find<ui::Label>(kSheetValueLabels[i])->SetCaption(NumberText(values[i]));
  Find<ui::Label>("Label14")->SetCaption(NumberText(m.MaxHP));
  // The portrait call below reads the working copy's race and sex, so it has to stay after this
  // copy.
  CopyMemberToCurrent(g, k);
  Find<ui::Image>("Image1")->SetPicture(SheetPortrait(g.CurRace, g.CurSex, m.Class));
}

void CharacterSheet::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
}

}  // namespace qm
