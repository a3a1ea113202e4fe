#include "party/character_sheet.h"

#include "state/codes.h"
#include "state/game_state.h"
#include "state/member_copy.h"
#include "state/number_text.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/shapes.h"

namespace qm {

namespace {

using ui::kDarkGrey;
using ui::kGrey;
using ui::kWhite;

constexpr double kRacePoints = 18;
constexpr double kSmallRacePoints = 12;

struct HeadRow {
  const char* name;
  int top;
  std::uint32_t back;
};

// Name, sex, race, class.
constexpr HeadRow kHeadRows[] = {
    {"Label1", 120, 0x0000FFFF},
    {"Label2", 720, 0x0000FF00},
    {"Label3", 1320, 0x00FFFF00},
    {"Label4", 1920, 0x00FF00FF},
};

struct SheetStatRow {
  const char* label;
  const char* caption;
  const char* value;
  int top;
};

constexpr SheetStatRow kSheetStatRows[] = {
    {"Label5", "Strength", "Label10", 2760},
    {"Label6", "Dexterity", "Label11", 3120},
    {"Label7", "Intelligence", "Label12", 3480},
    {"Label8", "Charisma", "Label13", 3840},
};

ui::Label* BoxLabel(ui::Screen* s, const QString& name, const QRect& r, const QString& text,
                    std::uint32_t back, double points) {
  auto* l = new ui::Label(s, name, r, text);
  l->SetBackColor(back);
  l->SetBorder(true);
  l->SetAlignment(ui::Align::Center);
  l->SetFontSize(points);
  return l;
}

}  // namespace

QString SheetPortrait(double race, double sex, double cls) {
  const QString byClass = ClassPortrait(cls);
  if (race == kRaceVornGolem) return byClass;
  const QString byRace = RacePortrait(race, sex);
  return byRace.isEmpty() ? byClass : byRace;
}

CharacterSheet::CharacterSheet() : ui::Screen(screen::kCharacterSheet) {
  SetCaption("Character 1");
  SetBorder(ui::Border::FixedDialog);
  SetClientSize(5910, 4725);
  SetPosition(1875, 1470);
  SetBackColor(kWhite);
  for (const HeadRow& row : kHeadRows) {
    BoxLabel(this, row.name, QRect(360, row.top, 2775, 495), {}, row.back, kRacePoints);
  }
  auto* portrait = new ui::Image(this, "Image1", QRect(3360, 120, 2175, 2295));
  portrait->SetBorder(true);
  auto* rule = new ui::Line(this, "Line1", 0, 2640, 5880, 2640);
  rule->SetBorderWidth(3);
  for (const SheetStatRow& row : kSheetStatRows) {
    BoxLabel(this, row.label, QRect(360, row.top, 1575, 375), row.caption, kGrey, 12);
    BoxLabel(this, row.value, QRect(1920, row.top, 615, 375), {}, kGrey, 12);
  }
  BoxLabel(this, "Label9", QRect(360, 4200, 1575, 375), "Hit Points", kDarkGrey, 13.5);
  BoxLabel(this, "Label14", QRect(1920, 4200, 615, 375), {}, kDarkGrey, 12);
  auto* exit = new ui::CommandButton(this, "Command1", QRect(3480, 4200, 2175, 375),
                                     "Exit to Character View");
  exit->onClick = [this] {
    ui::Screens().Show(screen::kViewPicker);
    ui::Screens().Close(Name());
  };
}

void CharacterSheet::OnLoad() {
  GameState& g = Game();
  ui::SetPointer(ui::Pointer::Hourglass);
  const int k = static_cast<int>(g.CurrentMember);
  const PartyMember& m = g.Member(g.CurrentMember);
  SetCaption(QStringLiteral("Character %1").arg(k));
  Find<ui::Label>("Label1")->SetCaption(m.Name);
  if (!SexName(m.Sex).isEmpty()) Find<ui::Label>("Label2")->SetCaption(SexName(m.Sex));
  auto* race = Find<ui::Label>("Label3");
  race->SetCaption(RaceName(m.Race));
  if (m.Race == kRaceHyperReptillian) race->SetFontSize(kSmallRacePoints);
  Find<ui::Label>("Label4")->SetCaption(ClassName(m.Class));
  const double values[] = {m.Strength, m.Dexterity, m.Intelligence, m.Charisma};
  for (int i = 0; i < 4; ++i)
    Find<ui::Label>(kSheetStatRows[i].value)->SetCaption(NumberText(values[i]));
  Find<ui::Label>("Label14")->SetCaption(NumberText(m.MaxHP));
  CopyMemberToCurrent(g, k);
  Find<ui::Image>("Image1")->SetPicture(SheetPortrait(g.CurRace, g.CurSex, m.Class));
}

void CharacterSheet::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
}

}  // namespace qm
