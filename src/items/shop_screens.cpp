/*
 * Builds the shop screens from control rows and wires their clicks to the shared shop rules. The
 * three weapon shops share WeaponShop, laid out from a WeaponShopDesign of colours, sizes, rows
 * and texts. Each price row's click goes through BuyItem and, once the gold is paid, opens the
 * purchase picker. Every shop sets ShopKind or AtEnchantress at load or before opening the
 * inventory picker; the sale and enchant services read these, and leaving clears them. Warblade,
 * the scroll shop and the Enchantress leave through LeaveService with LeaveSteps; Harkus and
 * Sardonis leave through LeaveStoryShop.
 */
#include "items/shop_screens.h"

#include <vector>

#include "party/premade_characters.h"
#include "state/game_state.h"
#include "state/number_text.h"
#include "state/politeness.h"
#include "state/screen_names.h"
#include "state/town_numbers.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

namespace {

using ui::Kind;

// A text on the shop's own colour.
constexpr ui::ControlRow ShopText(const char* name, QRect twips, const char* caption, double points,
                                  std::uint32_t fore = ui::kWhite) {
  // Texts are transparent over the shop's colour and word-wrapped; their fore colour defaults to
  // white.
  return {.name = name,
          .twips = twips,
          .caption = caption,
          .points = points,
          .fore = fore,
          .flags = ui::kTransparent | ui::kWordWrap};
}

constexpr ui::ControlRow ShopBox(const char* name, QRect twips, const char* caption,
                                 std::uint32_t fore, std::uint32_t back, double points,
                                 unsigned flags = 0) {
  // Boxes always have a border; callers add alignment through flags.
  return {.name = name,
          .twips = twips,
          .caption = caption,
          .points = points,
          .fore = fore,
          .back = back,
          .flags = ui::kBorder | flags};
}

constexpr ui::ControlRow ShopKeeper(const char* name, QRect twips) {
  return {.kind = Kind::Image, .name = name, .twips = twips, .flags = ui::kBorder};
}

// A weapon shop's rows from its design: the picture and welcome, the price
// rows under their title, the gold and the three buttons.
std::vector<ui::ControlRow> WeaponShopRows(const WeaponShopDesign& d) {
  // The keeper's picture and welcome stand at x 4200, right of the price column at x 600. The
  // welcome's top and width come from the design so that it can follow the picture's height.
  std::vector<ui::ControlRow> rows = {
      ShopKeeper("Image1", {4200, 120, d.imageWidthTw, d.imageHeightTw}),
      ShopText("Label15", {4200, d.welcomeTopTw, d.welcomeWidthTw, 735}, d.welcome, 8.25),
      ShopBox("Label14", {600, 480, 3015, 375}, "The Store's Inventory", d.titleFore, d.titleBack,
              12, ui::kCentre),
      ShopText("Label13", {720, 960, 3015, 255}, "What would you like to buy?", 9.75),
  };
  // Rows stack 360 twips apart from 1200: Warblade's tenth row (i = 9) sits at 4440, above the
  // gold at 5040.
  for (size_t i = 0; i < d.rows.size(); ++i) {
    rows.push_back(ShopBox(d.rows[i].label, {600, 1200 + 360 * int(i), 3015, 255},
                           d.rows[i].caption, ui::kBlack, d.rowBack, 8.25));
  }
  // The three buttons share one column at x 4200 and step down from thankTopTw by buttonStepTw.
  const int x = 4200;
  const int w = d.buttonWidthTw;
  const int h = d.buttonHeightTw;
  // Label12 holds the gold figure that ShowGold fills; Timer1 drives TickGold.
  rows.insert(
      rows.end(),
      {
          ShopBox("Label11", {240, 5040, 855, 390}, "Gold:", ui::kYellow, ui::kBlack, 13.5,
                  ui::kCentre),
          ShopBox("Label12", {1080, 5040, 1095, 390}, "", ui::kBlack, ui::kYellow, 13.5,
                  ui::kCentre),
          ui::ButtonRow("Command3", {x, d.thankTopTw, w, h}, d.thankCaption, 12),
          ui::ButtonRow("Command2", {x, d.thankTopTw + d.buttonStepTw, w, h}, "Inventory", 12),
          ui::ButtonRow("Command1", {x, d.thankTopTw + 2 * d.buttonStepTw, w, h}, "Leave the Shop",
                        13.5),
          {.kind = Kind::Timer, .name = "Timer1", .interval = 1000},
      });
  return rows;
}

// OnLoad replaces the caption's placeholder with ScrollKeeperName.
const ui::ScreenRow kScrollShopScreen = {
    .name = screen::kScrollShop,
    .caption = "%SCROLL GUY%'s Scroll Shop",
    .twips = {7275, 5625},
    .back = ui::kPaleGreen,
};

// The price rows go between the welcome and the keeper's picture.
const ui::ControlRow kScrollShopWelcome[] = {
    ShopText("Label1", {240, 120, 3015, 255}, "Hello, I am %SCROLLGUY%.", 9.75, ui::kBlack),
    ShopText("Label2", {240, 360, 3135, 1215},
             "Welcome to my Scroll Shop.  We sell magic scrolls that can help you in battle.  If "
             "you see anything that interests you, just tell me.",
             9.75, ui::kBlack),
};

// These button names mean different things than in the weapon shops: here Command2 thanks,
// Command1 opens the inventory picker and Command3 leaves.
const ui::ControlRow kScrollShopKeeper[] = {
    ShopKeeper("ScrollGuyPicture", {4080, 480, 2760, 2745}),
    ui::ButtonRow("Command2", {4080, 3720, 2775, 495}, "Thank Scrollguy", 12),
    ui::ButtonRow("Command1", {4080, 4320, 2775, 495}, "Inventory", 12),
    ui::ButtonRow("Command3", {4080, 4920, 2775, 495}, "Leave the Shop", 13.5),
};

const ui::ScreenRow kEnchantressScreen = {
    .name = screen::kEnchantress,
    .caption = "Welcome to the Enchanting Shop",
    .twips = {7365, 5625},
    .back = ui::kPurple,
};

// The Enchantress uses yet another order: Command3 thanks, Command1 opens the inventory picker and
// Command2 leaves.
const ui::ControlRow kEnchantressControls[] = {
    ShopText("Label1", {240, 360, 3615, 4335},
             "Hello.  I am the Enchantress.  I can turn some of your normal items and weapons into "
             "more powerful magical ones.  Some complain about our prices, but we consider it a "
             "small fee.  After all, some creatures in the land are much too powerful to defeat "
             "with normal weapons.  Check your inventories.  If you have something you would like "
             "to enchant, just tell me and I'll see what I can do.",
             12),
    ShopKeeper("EnchantressPicture", {4080, 360, 2760, 2745}),
    ui::ButtonRow("Command3", {4080, 3600, 2775, 495}, "Thank the Enchantress", 9.75),
    ui::ButtonRow("Command1", {4080, 4200, 2775, 495}, "Inventory", 12),
    ui::ButtonRow("Command2", {4080, 4800, 2775, 615}, "Exit the Shop", 13.5),
};

// The steps of leaving a shop for the town screen.
ServiceExitSteps LeaveSteps(ui::Screen* shop, std::function<void()> cleanUp) {
  // The steps keep a copy of the screen's name rather than the pointer. In initializer order they
  // are: the goodbye text, the caller's clean-up, hiding the shop under the hourglass, showing the
  // generic town, and closing the shop by name.
  const QString name = shop->Name();
  return {kGoodbyeText, std::move(cleanUp),
          [name] {
            ui::SetPointer(ui::Pointer::Hourglass);
            ui::Screens().Hide(name);
          },
          [] { ui::Screens().Show(screen::kGenericTown); }, [name] { ui::Screens().Close(name); }};
}

// The story shops leave without the manners of Pintaria.
void LeaveStoryShop(ui::Screen* shop, const QString& goodbye, const QString& town) {
  // Says goodbye and clears ShopKind first. The shop is then hidden, the town shown, and the shop
  // closed only after that.
  ui::Say(goodbye, ui::kEmptyTitle);
  Game().ShopKind = 0;
  ui::SetPointer(ui::Pointer::Hourglass);
  ui::Screens().Hide(shop->Name());
  ui::Screens().Show(town);
  ui::Screens().Close(shop->Name());
}

// ShopKind is set before the inventory picker opens, so a sale from the inventory goes to this
// shop's buyer: 1 for Warblade and Sardonis, 2 for Harkus, 3 for scrolls.
void OpenMemberPicker(double shopKind) {
  Game().ShopKind = shopKind;
  ui::Screens().Show(screen::kInventoryPicker);
}

}  // namespace

// ------------------------------------------------------------------ weapon shop

WeaponShop::WeaponShop(const WeaponShopDesign& d) : ui::Screen(d.name) {
  // Every weapon shop is 7365 by 5610 twips; the name, caption and colour come from the design.
  ui::ApplyScreenRow(this,
                     {.name = d.name, .caption = d.caption, .twips = {7365, 5610}, .back = d.back});
  const ui::Form form = ui::PlaceRows(this, WeaponShopRows(d));
  for (const PriceRow& row : d.rows) {
    // row refers into the file-scope table behind the design's span, so the reference outlives the
    // temporary design the constructor was given.
    form.Get<ui::Label>(row.label)->onClick = [this, &row] { Buy(row); };
  }
  form.Get<ui::CommandButton>("Command3")->onClick = [this] { Thank(); };
  form.Get<ui::CommandButton>("Command2")->onClick = [this] { OpenInventory(); };
  form.Get<ui::CommandButton>("Command1")->onClick = [this] { Leave(); };
  form.Get<ui::Timer>("Timer1")->onTick = [this] { TickGold(); };
}

void WeaponShop::ShowGold() {
  Find<ui::Label>("Label12")->SetCaption(NumberText(Game().PartyGold));
}

void WeaponShop::TickGold() {
  // The figure is refreshed only when it differs, which picks up gold changed by other screens,
  // such as a sale in the inventory.
  if (Find<ui::Label>("Label12")->Caption() != NumberText(Game().PartyGold)) ShowGold();
}

void WeaponShop::SetPointerArrow() {
  ui::SetPointer(ui::Pointer::Arrow);
}

void WeaponShop::Buy(const PriceRow& row) {
  // The weapon shops recompute the tier before charging, and the picker opens only after a paid
  // purchase.
  if (BuyItem(Game(), row, true)) ui::Screens().Show(screen::kPurchasePicker);
}

// ------------------------------------------------------------------ War Blade

namespace {

WeaponShopDesign WarbladeDesign() {
  return {
      screen::kWarblade,
      "A Weapon Isn't a Weapon Unless it's a War Blade.",
      ui::kDarkRed,
      WarbladeRows(),
      ui::kRed,
      ui::kWhite,
      ui::kBlue,
      2760,
      2745,
      3000,
      2775,
      "Welcome to the War Blade Weapon Shop.  We sell the greatest weapons in the land.",
      2775,
      495,
      3720,
      600,
      "Thank the Armorer",
  };
}

}  // namespace

Warblade::Warblade() : WeaponShop(WarbladeDesign()) {}

void Warblade::OnLoad() {
  // ShopKind 1 is set at load as well as by the Inventory button.
  Game().ShopKind = 1;
  UpdatePriceTier(Game());
  Find<ui::Image>("Image1")->SetPicture("Thief");
  ShowGold();
}

void Warblade::OnActivate() {
  SetPointerArrow();
  // thanked_ is cleared at every activation, so Leave sees only a thank given since the shop last
  // became active.
  thanked_ = false;
}

void Warblade::Thank() {
  ui::Say(
      "It's a good thing you bought your weapons here.  From the looks of you, you're going to "
      "need all the help you can get!",
      ui::kEmptyTitle);
  thanked_ = true;
}

void Warblade::OpenInventory() {
  OpenMemberPicker(1);
}

void Warblade::Leave() {
  LeaveService(Game(), ServiceKind::Merchant, thanked_, LeaveSteps(this, [] {
                 GameState& g = Game();
                 // Leaving Wenbury's shop with BreakinArmed set marks the break-in as pending;
                 // ShopKind is cleared in every case.
                 if (g.TownNumber == kTownWenbury && g.BreakinArmed == 1) g.BreakinPending = 1;
                 g.ShopKind = 0;
               }));
}

// ------------------------------------------------------------------- Harkus

namespace {

WeaponShopDesign HarkusDesign() {
  return {
      screen::kHarkusWeapons,
      "Harkus's Weapons:  The Best in the Land",
      ui::kDarkGreen,
      HarkusRows(),
      ui::kGreen,
      ui::kBlack,
      ui::kYellow,
      2655,
      2655,
      2880,
      2655,
      "Welcome to my weapon shop.  I sell the best handcrafted weapons in the land.",
      2655,
      375,
      4080,
      480,
      "Thank Harkus",
  };
}

}  // namespace

// Label6 copies CheatMail's rectangle and caption. It is not in HarkusRows, so it has no click.
HarkusWeapons::HarkusWeapons() : WeaponShop(HarkusDesign()) {
  // Label6 sells nothing: CheatMail lies over it, in front, and is shown by
  // every load.
  auto* cheat = Find<ui::Label>("CheatMail");
  // The QByteArray keeps the caption's bytes alive while PlaceRows reads the row.
  const QByteArray caption = cheat->Caption().toUtf8();
  const ui::ControlRow rows[] = {
      ShopBox("Label6", cheat->DesignRect(), caption.constData(), ui::kBlack, ui::kGreen, 8.25),
      ui::ButtonRow("Chat", {4200, 3600, 2655, 375}, "Talk to Harkus", 12, ui::kHidden),
  };
  const ui::Form form = ui::PlaceRows(this, rows);
  // Lowered so that CheatMail, shown at load, stays in front of it.
  form.Get<ui::Label>("Label6")->lower();
  // CheatMail and the picture stay hidden until OnLoad shows them.
  cheat->SetVisible(false);
  form.Get<ui::CommandButton>("Chat")->onClick = [this] { Talk(); };
  Find<ui::Image>("Image1")->SetVisible(false);
}

void HarkusWeapons::OnLoad() {
  GameState& g = Game();
  g.ShopKind = 2;
  // With WellQuest 2 the welcome greets the party as returning, in the singular for a party of
  // one.
  if (g.WellQuest == 2) {
    Find<ui::Label>("Label15")->SetCaption(g.PartySize == 1
                                               ? "Hail great warrior!  Welcome back to my shop."
                                               : "Hail great warriors!  Welcome back to my shop.");
  }
  UpdatePriceTier(g);
  Find<ui::Label>("CheatMail")->SetVisible(true);
  auto* chat = Find<ui::CommandButton>("Chat");
  // The Chat rules run in order and the last match wins. WizardQuest 1 shows it, WellQuest 1 or 2
  // hides it, and MainQuestStage 3 shows it again: WizardQuest 1 with WellQuest 2 at stage 2
  // leaves it hidden.
  if (g.WizardQuest == 1) chat->SetVisible(true);
  if (g.WellQuest == 1 || g.WellQuest == 2) chat->SetVisible(false);
  if (g.MainQuestStage == 3) chat->SetVisible(true);
  auto* image = Find<ui::Image>("Image1");
  image->SetPicture("Harkus");
  image->SetVisible(true);
  ShowGold();
}

void HarkusWeapons::OnActivate() {
  SetPointerArrow();
}

QString ForgingOffer(int weapons) {
  // Counts below 2 take "weapon.": 1 gives "1 weapon." and 3 gives "3 weapons."
  return "     \"Oh, Zalborius said that you would be needing my services.  I can forge that ore "
         "pretty easily.  It looks like you have just enough ore to make " +
         NumberText(weapons) + " " + (weapons < 2 ? "weapon." : "weapons.") +
         "  All you have to do is tell me what kind of weapon you want,\" says Harkus.";
}

void HarkusWeapons::Talk() {
  GameState& g = Game();
  // Both paths leave the shop: after the next screen is shown, ShopKind is cleared and the shop
  // closed.
  if (g.MainQuestStage != 3) {
    ui::Screens().Show(screen::kTalkWithHarkus);
  } else {
    // The shop is hidden before the offer is said and the weapon choice shown.
    ui::Screens().Hide(Name());
    ui::Say(ForgingOffer(PlayersInParty(g)), ui::kEmptyTitle);
    ui::Screens().Show(screen::kChooseYourWeapon);
  }
  g.ShopKind = 0;
  ui::Screens().Close(Name());
}

void HarkusWeapons::Thank() {
  const double quest = Game().WizardQuest;
  // WizardQuest below 1, or exactly 99, gets the farewell thanks and exactly 1 gets the blessing;
  // any other value says nothing.
  if (quest < 1 || quest == 99) {
    ui::Say("Thank you for visiting my shop.  I hope to see you again.", ui::kEmptyTitle);
  } else if (quest == 1) {
    ui::Say("May the power of good protect you always.", ui::kEmptyTitle);
  }
}

void HarkusWeapons::OpenInventory() {
  OpenMemberPicker(2);
}

void HarkusWeapons::Leave() {
  // Harkus leaves straight to Saletes without LeaveService, so no thank is checked.
  LeaveStoryShop(this, kGoodbyeText, screen::kSaletes);
}

// ------------------------------------------------------------------ Sardonis

namespace {

WeaponShopDesign SardonisDesign() {
  return {
      screen::kSardonisSwords,
      "Sardonis's Swords",
      ui::kMidnightBlue,
      SardonisRows(),
      ui::kGreen,
      ui::kWhite,
      ui::kRoyalBlue,
      2655,
      2655,
      2880,
      2655,
      "I've got to leave quickly, so if you need something buy it and get out.",
      2655,
      495,
      3720,
      600,
      "Thank Sardonis",
  };
}

const char* const kSardonisStory[][2] = {
    {"   You help Sardonis off the floor and begin to question him.  You ask him who the men "
     "were.",
     ""},
    {"   \"Those thugs were hustlers, thats what they were.  They're hustlers from the Blade.  "
     "I've got to close my shop down.  The Blade'll just send more to kill me.\"",
     ""},
    {"You pull the arrow from the chest of the slain mercenary.  It is made of finely crafted red "
     "wood, and is fledged with red feathers.  You ask Sardonis if he's ever seen an arrow like "
     "this before.  His eyes shift a little.  He obviously recognizes the arrow.",
     "Hmmm, a red arrow?"},
    {"\"No.  I've never seen an arrow like that before.  Listen, I've got to close this shop "
     "before those thugs come back.  Here's 20 gold pieces.  Go to the tavern and talk to Inn "
     "Master Gullus.  He'll fill you in on the situation in this city.  Tell him Sardonis sent "
     "you if he doesn't feel like talking.\"",
     ""},
};

}  // namespace

// The picture stays hidden until OnLoad sets it.
SardonisSwords::SardonisSwords() : WeaponShop(SardonisDesign()) {
  Find<ui::Image>("Image1")->SetVisible(false);
}

void SardonisSwords::OnLoad() {
  GameState& g = Game();
  g.ShopKind = 1;
  UpdatePriceTier(g);
  auto* image = Find<ui::Image>("Image1");
  image->SetPicture("SomeGuy");
  image->SetVisible(true);
  ShowGold();
  // The shop is shown before the story, so the four messages appear over it.
  ui::Screens().Show(Name());  // the story is told over the open shop
  for (const auto& [text, title] : kSardonisStory) ui::Say(text, QString(title));
  // Every load adds 20 gold and sets SardonisQuest to 1.
  g.PartyGold += 20;
  g.SardonisQuest = 1;
}

void SardonisSwords::OnActivate() {
  SetPointerArrow();
}

void SardonisSwords::Thank() {
  ui::Say("Thank you, too, but I have to leave.", std::nullopt);
}

void SardonisSwords::OpenInventory() {
  OpenMemberPicker(1);
}

void SardonisSwords::Leave() {
  LeaveStoryShop(this, "Goodbye!", screen::kGenericTown);
}

// ------------------------------------------------------------------- scrolls

ScrollShop::ScrollShop() : ui::Screen(kScrollShopScreen.name) {
  ui::ApplyScreenRow(this, kScrollShopScreen);
  ui::PlaceRows(this, kScrollShopWelcome);
  std::vector<ui::ControlRow> prices;
  const std::span<const PriceRow> rows = ScrollShopRows();
  // Scroll rows stack 480 twips apart from 1680: the seventh (i = 6) sits at 4560.
  for (size_t i = 0; i < rows.size(); ++i) {
    prices.push_back(ShopBox(rows[i].label, {240, 1680 + 480 * int(i), 3015, 375}, rows[i].caption,
                             ui::kBlack, ui::kLightGreen, 12, ui::kRight));
  }
  const ui::Form priceForm = ui::PlaceRows(this, prices);
  for (const PriceRow& row : rows) {
    // Scrolls are bought with weaponShop false, so price[0] is charged whatever the tier. The
    // captured row refers into the file-scope table.
    priceForm.Get<ui::Label>(row.label)->onClick = [&row] {
      if (BuyItem(Game(), row, false)) ui::Screens().Show(screen::kPurchasePicker);
    };
  }
  const ui::Form form = ui::PlaceRows(this, kScrollShopKeeper);
  form.Get<ui::CommandButton>("Command2")->onClick = [this] {
    ui::Say("Oh, you are very welcome.  May the power of good follow you always.", ui::kEmptyTitle);
    thanked_ = true;
  };
  // ShopKind 3 makes the inventory's sale accept only scrolls.
  form.Get<ui::CommandButton>("Command1")->onClick = [] { OpenMemberPicker(3); };
  form.Get<ui::CommandButton>("Command3")->onClick = [this] { Leave(); };
}

void ScrollShop::OnLoad() {
  // The caption, thank button and greeting are all rebuilt from ScrollKeeperName at each load.
  const QString keeper = Game().ScrollKeeperName;
  SetCaption(keeper + "'s Scroll Shop");
  Find<ui::CommandButton>("Command2")->SetCaption("Thank " + keeper);
  Find<ui::Label>("Label1")->SetCaption("Hello, I am " + keeper + ".");
  Find<ui::Image>("ScrollGuyPicture")->SetPicture("GoodPriest");
  Game().ShopKind = 3;
}

void ScrollShop::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
  thanked_ = false;
}

void ScrollShop::Leave() {
  LeaveService(Game(), ServiceKind::Merchant, thanked_,
               LeaveSteps(this, [] { Game().ShopKind = 0; }));
}

// ---------------------------------------------------------------- Enchantress

Enchantress::Enchantress() : ui::Screen(kEnchantressScreen.name) {
  ui::ApplyScreenRow(this, kEnchantressScreen);
  const ui::Form form = ui::PlaceRows(this, kEnchantressControls);
  form.Get<ui::CommandButton>("Command3")->onClick = [this] {
    ui::Say("Oh, you are very welcome.  May magic aid you always.", ui::kEmptyTitle);
    thanked_ = true;
  };
  // The inventory picker opens without ShopKind being touched; AtEnchantress, set at load, marks
  // this shop instead.
  form.Get<ui::CommandButton>("Command1")->onClick = [] {
    ui::Screens().Show(screen::kInventoryPicker);
  };
  form.Get<ui::CommandButton>("Command2")->onClick = [this] { Leave(); };
}

void Enchantress::OnLoad() {
  Find<ui::Image>("EnchantressPicture")->SetPicture("ELFFEMALE");
  Game().AtEnchantress = 1;
}

void Enchantress::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
  thanked_ = false;
}

void Enchantress::Leave() {
  // The clean-up step clears AtEnchantress, and ServiceKind::Enchantress tells LeaveService which
  // service is being left.
  LeaveService(Game(), ServiceKind::Enchantress, thanked_,
               LeaveSteps(this, [] { Game().AtEnchantress = 0; }));
}

}  // namespace qm
