/*
 * Builds the world map screen from control rows, wires its clicks, right-clicks and keys, and
 * moves the party marker. The constructor places the picture, names and bars first, then the spots
 * built from the world's tables, then the Red Mage spot and the "You" marker, and last the
 * highlight circles, the chicken image and Timer1. After that it caches the marker and timer,
 * connects the handlers by control name and installs the key filters. Travel goes through
 * ChooseTravel and a Journey whose hooks call back into this screen. The shown click, right-click
 * and key handlers return early while Busy reports a walk or the flight timer.
 */
#include "world/map_screen.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <vector>

#include "state/game_state.h"
#include "state/number_text.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/keys.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "ui/shapes.h"
#include "world/map_story.h"
#include "world/town_options.h"
#include "world/world_screens.h"

namespace qm {

namespace {

using ui::Kind;

// Marker size shared by the "You" circle and every highlight circle, so a lit neighbour circle
// matches the marker.
constexpr int kMarkerWidthTw = 225;
constexpr int kMarkerHeightTw = 195;

// Copies the table's left, top, width and height straight into QRect's (x, y, w, h) order.
constexpr QRect ToQRect(const Rect& r) {
  return QRect(r.left, r.top, r.width, r.height);
}

// A kingdom's name, sized to its text.
constexpr ui::ControlRow Kingdom(const char* name, const char* caption, int left, int top) {
  // The 1000 by 255 size is only a starting box; kAutoSize resizes it to the caption.
  return {.name = name,
          .twips = {left, top, 1000, 255},
          .caption = caption,
          .points = 9.75,
          .fore = ui::kYellow,
          .flags = ui::kTransparent | ui::kAutoSize | ui::kClickThrough};
}

constexpr ui::ControlRow Bar(const char* name, QRect twips, const char* caption,
                             std::uint32_t back) {
  return {.name = name,
          .twips = twips,
          .caption = caption,
          .points = 12,
          .fore = ui::kWhite,
          .back = back,
          .flags = ui::kBorder | ui::kCentre};
}

// A spot of the map that takes clicks, over the picture.
constexpr ui::ControlRow Spot(const char* name, const Rect& rect) {
  // A transparent label holding only a name and a rect; ConnectSpots later finds it by that name,
  // so the two must match.
  return {.name = name, .twips = ToQRect(rect), .flags = ui::kTransparent};
}

// The picture, the kingdoms' names and the two bars under it; the world's
// spots follow (rows made from the world's tables), then the markers.
const ui::ControlRow kMapPictureControls[] = {
    {.kind = Kind::Image,
     .name = "MapPic",
     .twips = ToQRect(kMapPicRect),
     .caption = "MapScreen_MapPic",
     .flags = ui::kBorder | ui::kClickThrough},
    {.kind = Kind::Image,
     .name = "BlackCastle",
     .twips = ToQRect(kBlackCastleRect),
     .caption = "MapScreen_BlackCastle",
     .flags = ui::kClickThrough},
    Kingdom("Label1", "Minosia", 1320, 840),
    Kingdom("Label2", "Tinker", 1920, 2280),
    Kingdom("Label3", "Tolkia", 1680, 3120),
    Kingdom("Label4", "Elvania", 5280, 3480),
    Kingdom("Label5", "Stafford", 4440, 1680),
    Kingdom("Label6", "Rasht", 4200, 1080),
    Bar("Label23", {120, 4080, 7095, 375}, "Click on the Area You Wish to Move To.", ui::kDarkRed),
    Bar("Label10", {840, 4440, 5655, 375}, "Right Click an Area for Information", ui::kMaroon),
    {.kind = Kind::Button,
     .name = "HelpButton",
     .twips = {6960, 4560, 375, 360},
     .caption = "?",
     .points = 13.5},
};

// Placed hidden; OnActivate shows it once MainQuestStage passes 4.
const ui::ControlRow kTobinHeadControls[] = {
    {.kind = Kind::Image,
     .name = "TobinHead",
     .twips = ToQRect(kTobinHeadRect),
     .caption = "MapScreen_TobinHead",
     .flags = ui::kHidden},
};

// The "You" marker starts at (0, 0); SnapToPlace moves it onto the current town's place.
const ui::ControlRow kRedMageControls[] = {
    Spot("RedMage", kRedMageRect),
    {.kind = Kind::Shape,
     .name = "You",
     .twips = {0, 0, kMarkerWidthTw, kMarkerHeightTw},
     .fore = ui::kBlack,
     .back = ui::kRed,
     .shape = ui::ShapeKind::Circle,
     .fill = ui::FillStyle::Solid},
};

// The circles that light the neighbours of the party's place.
constexpr ui::ControlRow Hilight(const char* name) {
  // Each circle starts hidden at (3, 3), the same spot ShowNeighbours parks unused circles on.
  return {.kind = Kind::Shape,
          .name = name,
          .twips = {3, 3, kMarkerWidthTw, kMarkerHeightTw},
          .fore = ui::kYellow,
          .flags = ui::kHidden,
          .shape = ui::ShapeKind::Circle};
}

// Timer1 is placed disabled with a 600 ms interval; enabling it starts the chicken flight's ticks,
// and Busy treats it as busy while enabled.
const ui::ControlRow kMarkerControls[] = {
    Hilight("Hilight(0)"),
    Hilight("Hilight(1)"),
    Hilight("Hilight(2)"),
    Hilight("Hilight(3)"),
    Hilight("Hilight(4)"),
    {.kind = Kind::Image,
     .name = "ChickenMan",
     .twips = ToQRect(kChickenManRect),
     .caption = "MapScreen_ChickenMan",
     .flags = ui::kHidden | ui::kClickThrough},
    {.kind = Kind::Timer, .name = "Timer1", .flags = ui::kDisabled, .interval = 600},
};
// ShowNeighbours and StartFlight look up "Hilight(0)" to "Hilight(kNeighbourSlots-1)", so the five
// rows above must match the slot count.
static_assert(kNeighbourSlots == 5);

// The debug mode's single steps on the numeric keypad.
struct DebugStepKey {
  char key;
  Dir dir;
};

// Digit keys laid out like a numeric keypad: 8 goes up, 2 down, 4 and 6 sideways, and the corner
// digits go diagonally.
constexpr DebugStepKey kDebugSteps[] = {
    {'8', Dir::U},  {'2', Dir::D},  {'4', Dir::L},  {'6', Dir::R},
    {'7', Dir::UL}, {'9', Dir::UR}, {'1', Dir::DL}, {'3', Dir::DR},
};

// A negative index gives the bare name; otherwise it gives "name(index)", so ("Hilight", 2)
// becomes "Hilight(2)". Both placement and wiring use it, so their names agree.
QString Indexed(const char* name, int index) {
  return index < 0 ? QString::fromLatin1(name) : QStringLiteral("%1(%2)").arg(name).arg(index);
}

}  // namespace

// Order matters: Find only works after PlaceRows, ConnectSpots needs every spot placed, and
// WatchKeys comes last so each placed control's widget gets the filter.
MapScreen::MapScreen() : ui::Screen(screen::kMapScreen) {
  ui::ApplyScreenRow(this, {.name = screen::kMapScreen,
                            .caption = "The Land of Dramere",
                            .twips = {7335, 4935},
                            .place = ui::Place::Inside,
                            .at = {1095, 1485},
                            .back = ui::kRed});
  ui::PlaceRows(this, kMapPictureControls);
  PlaceWorldSpots();
  ui::PlaceRows(this, kRedMageControls);
  ui::PlaceRows(this, kMarkerControls);
  you_ = Find<ui::Shape>("You");
  timer1_ = Find<ui::Timer>("Timer1");
  timer1_->onTick = [this] { FlightTick(); };
  Find<ui::CommandButton>("HelpButton")->onClick = [this] { ShowHelp(); };
  ConnectSpots();
  WatchKeys();
}

MapScreen::~MapScreen() = default;

void MapScreen::PlaceWorldSpots() {
  // The landmarks keep the names of the original's control arrays.
  std::vector<QByteArray> names;
  // Each row keeps a pointer to its name's bytes. Reserving space stops the vector from
  // reallocating while rows point into it, and the names outlive the PlaceRows call below.
  names.reserve(kLandmarks.size());
  std::vector<ui::ControlRow> landmarks;
  for (const Landmark& l : kLandmarks) {
    names.push_back(Indexed(l.control, l.index).toUtf8());
    landmarks.push_back(Spot(names.back().constData(), l.rect));
  }
  ui::PlaceRows(this, landmarks);
  ui::PlaceRows(this, kTobinHeadControls);
  std::vector<ui::ControlRow> places;
  // Place spots are named by their hotSpot field, the same name ConnectSpots looks up.
  for (const Place& p : kPlaces) places.push_back(Spot(p.hotSpot, p.hotSpotRect));
  ui::PlaceRows(this, places);
}

void MapScreen::ConnectSpots() {
  for (const Landmark& l : kLandmarks) {
    // The text is copied into the closure, so the handler holds its own QString.
    const QString text = QString::fromUtf8(l.text);
    Find<ui::Label>(Indexed(l.control, l.index))->onRightPress = [this, text] {
      if (!Busy()) ui::Say(text, ui::kEmptyTitle);
    };
  }
  Find<ui::Label>("MountainsOfMayhem")->onClick = [this] { MountainsClick(); };
  Find<ui::Image>("TobinHead")->onRightPress = [this] {
    if (!Busy()) ShowStoryBox(StoryBox::TobinHead, Game());
  };
  for (const Place& p : kPlaces) {
    auto* spot = Find<ui::Label>(p.hotSpot);
    const int number = p.number;
    spot->onClick = [this, number] { TravelTo(number); };
    spot->onRightPress = [this, number] {
      if (Busy()) return;
      // The castle's box depends on the harp job's state, so it comes from StoryBoxFor and not
      // from the place table.
      if (number == kCastle) {
        ShowStoryBox(StoryBox::Castle, Game());
      } else {
        // Place numbers start at 1 and follow table order: place 3 reads kPlaces[2].
        const Place& place = kPlaces[number - 1];
        ui::Say(QString::fromUtf8(place.infoText), QString::fromUtf8(place.infoTitle));
      }
    };
  }
  auto* redMage = Find<ui::Label>("RedMage");
  redMage->onClick = [this] { VisitRedMageCastle(); };
  redMage->onRightPress = [this] {
    if (!Busy()) ShowStoryBox(StoryBox::RedMage, Game());
  };
}

void MapScreen::WatchKeys() {
  // The map sees every key before its controls do.
  installEventFilter(this);
  // Controls without a widget are skipped.
  for (ui::Control* c : Controls()) {
    if (QWidget* w = c->Widget()) w->installEventFilter(this);
  }
}

bool MapScreen::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses are handled here; any other event goes to the base filter.
  if (event->type() != QEvent::KeyPress) return ui::Screen::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // Nothing answers keys while the marker is under way.
  if (Busy() || !ui::Screens().TakesInput(screen::kMapScreen)) return true;
  // KeyDown may show a message box, and the screen can be destroyed during it; the QPointer
  // detects that, so no member is touched afterwards.
  QPointer<MapScreen> self(this);
  ui::RunHandler([&] { KeyDown(key); });
  if (!self) return true;
  const int code = ui::KeyPressCode(key);
  // In debug mode any key with a positive code is handled by KeyPress and consumed.
  if (code > 0 && Game().DebugMode == 1) {
    ui::RunHandler([&] { KeyPress(code); });
    return true;
  }
  // Outside debug mode, only the hidden chord is consumed; other keys go on to the control.
  return ui::IsHiddenChord(key);
}

void MapScreen::OnLoad() {
  Game().DebugMode = 0;
  // Mode 2 places the marker and lights the neighbours without opening the arrival dialog.
  SnapToPlace(2);
}

void MapScreen::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
  if (Game().MainQuestStage > 4) Find<ui::Image>("TobinHead")->SetVisible(true);
  if (Game().ChickenFlight == 1) {
    // A walk under way (back from a road fight, say) ends first: the flight
    // starts at the map's next activation with no walk running.
    if (!Walking()) StartFlight();
    return;
  }
  // GuidedTrip itself refuses a second run on this map through tripRan_.
  if (Game().TownNumber == kTownGuggldyzow && Game().MainQuestStage == 2) GuidedTrip();
}

// The marker's position is the top-left corner of its design rect, the same coordinates
// PlaceMarker and Moved use.
Point MapScreen::Marker() const {
  const QRect r = you_->DesignRect();
  return {r.left(), r.top()};
}

void MapScreen::PlaceMarker(Point p) {
  you_->Move(p.x, p.y);
}

void MapScreen::SnapToPlace(int mode) {
  // With no place for the current town the marker stays put; ShowNeighbours returns early as well.
  if (const Place* place = FindPlace(Game().TownNumber)) PlaceMarker(place->marker);
  ShowNeighbours();
  if (mode == 1) ShowArrivalDialog();
}

// Slots with neighbour 0 are parked and hidden; each other slot is moved to that place's highlight
// point. For example, neighbours {4, 7, 0, 0, 0} light two circles, at places 4 and 7.
void MapScreen::ShowNeighbours() {
  const Place* place = FindPlace(Game().TownNumber);
  if (!place) return;
  for (int k = 0; k < kNeighbourSlots; ++k) {
    auto* circle = Find<ui::Shape>(QStringLiteral("Hilight(%1)").arg(k));
    const int n = place->neighbours[k];
    if (n == 0) {
      circle->Move(3, 3);
      circle->SetVisible(false);
    } else {
      circle->Move(kPlaces[n - 1].highlight.x, kPlaces[n - 1].highlight.y);
      circle->SetVisible(true);
    }
  }
}

bool MapScreen::Walking() const {
  return journey_ && journey_->Running();
}

bool MapScreen::Busy() const {
  return Walking() || timer1_->TimerEnabled();
}

// True only while the screen manager's registered map is this very instance; journeys use it to
// stop once this map is gone.
bool MapScreen::Alive() const {
  return ui::Screens().Find(screen::kMapScreen) == this;
}

// Reopen only snaps back and opens the arrival dialog. A route is used only for Walk; every other
// kind does nothing.
void MapScreen::TravelTo(int t) {
  if (Busy()) return;
  const TravelChoice choice = ChooseTravel(Game().TownNumber, Marker(), t);
  if (choice.kind == TravelKind::Reopen) {
    SnapToPlace(1);
    return;
  }
  if (choice.kind != TravelKind::Walk) return;
  std::unique_ptr<Journey> journey = NewJourney();
  // When the walk finishes, the map snaps to the new town with mode 1, which opens the arrival
  // dialog.
  PlanTravel(*journey, Game(), *choice.route, [this] { SnapToPlace(1); });
  Run(std::move(journey));
}

std::unique_ptr<Journey> MapScreen::NewJourney() {
  JourneyHooks hooks;
  // The hooks connect a journey to this screen: moving the marker, enabling the map in the
  // manager, checking it is still alive, and starting a battle whose end calls done.
  hooks.moved = [this](Point p) { PlaceMarker(p); };
  hooks.setEnabled = [](bool enabled) { ui::Screens().SetEnabled(screen::kMapScreen, enabled); };
  hooks.alive = [this] { return Alive(); };
  hooks.fight = [this](const BattleStart& start, std::function<void(bool)> done) {
    StartBattle(start);
    WhenBattleOver(this, std::move(done));
  };
  // Each journey starts from the marker's current position.
  return std::make_unique<Journey>(Game(), std::move(hooks), Marker());
}

void MapScreen::Run(std::unique_ptr<Journey> journey) {
  // Every caller checks Busy first, so the journey replaced here is never still running.
  journey_ = std::move(journey);
  journey_->Start();
}

void MapScreen::ShowHelp() {
  if (Busy()) return;
  ui::Say(QStringLiteral("How to move around: \r"
                         "  1.  Click on a nearby area or a highlighted town.\r"
                         "  2.  Right click an area or town for information about it.\r"),
          QStringLiteral("Help me!"));
}

void MapScreen::MountainsClick() {
  if (Busy()) return;
  // Only Guggldyzow gets the message; from anywhere else the click does nothing.
  if (Game().TownNumber == kTownGuggldyzow) {
    ui::Say(QStringLiteral("You can't reach the Mountains of Mayhem without a guide."),
            ui::kEmptyTitle);
  }
}

void MapScreen::KeyDown(QKeyEvent* event) {
  // Only the hidden chord does anything here. Any DebugMode other than 0 counts as on and resets
  // to 0.
  if (!ui::IsHiddenChord(event)) return;
  if (Game().DebugMode == 0) {
    ui::Say(QStringLiteral("Now Entering Debug Mode"), ui::kEmptyTitle);
    Game().DebugMode = 1;
  } else {
    ui::Say(QStringLiteral("Now Exiting Debug Mode"), ui::kEmptyTitle);
    Game().DebugMode = 0;
  }
}

void MapScreen::KeyPress(int code) {
  GameState& g = Game();
  // The direction digits are checked before the letter commands.
  for (const DebugStepKey& k : kDebugSteps) {
    if (code == k.key) {
      DebugStep(k.dir);
      return;
    }
  }
  switch (code) {
    case 'J':
      g.TownNumber += 1;
      // The town number wraps: past kLastTown it returns to kTownWenbury, and the snap then opens
      // the arrival dialog.
      if (g.TownNumber > kLastTown) g.TownNumber = kTownWenbury;
      SnapToPlace(1);
      break;
    case 'T':
      ui::Say("TownNumber = " + NumberText(g.TownNumber), std::nullopt);
      break;
    case 'L':
      ui::Say(QStringLiteral("%1 , %2").arg(Marker().x).arg(Marker().y),
              QStringLiteral("  X  ,  Y  "));
      break;
    case '?':
      ui::Say(
          QStringLiteral("J = Jump Towns\rNumeric Keypad = Move\rL = Location\rT = Town Number"),
          QStringLiteral("Menu"));
      break;
    default:
      break;
  }
}

void MapScreen::DebugStep(Dir d) {
  // Moves only the marker one step; TownNumber is left as it is.
  PlaceMarker(Moved(Marker(), d));
}

void RegisterMapScreens() {
  ui::Screens().Register(screen::kMapScreen, [] { return std::make_unique<MapScreen>(); });
  ui::Screens().Register(screen::kTownOptions, [] { return std::make_unique<TownOptions>(); });
  // The arrival dialog holds the map and closes with it.
  ui::Screens().SetOwnedRule(screen::kTownOptions, {true, ui::OnOwnerGone::Close});
}

}  // namespace qm
