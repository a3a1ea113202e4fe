// The option button, text box, shapes, line and menu bar on a small screen.
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <functional>
#include <memory>
#include <vector>

#include "support/fakes.h"
#include "support/screen_driver.h"
#include "ui/geometry.h"
#include "ui/menu_bar.h"
#include "ui/option_button.h"
#include "ui/pointer.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"
#include "ui/shapes.h"
#include "ui/text_box.h"

namespace {

// ShowWith registers its factory under this one name each time it is called.
constexpr const char* kScreenName = "ControlsTestScreen";

// A plain screen whose controls the test builds in its constructor, so they
// are shown with it.
class TestScreen : public ui::Screen {
 public:
  // At scale 1.0 these tests treat 15 twips as one pixel, so 3000 x 1500 twips is 200 x 100
  // pixels. build runs after caption, border, size and position are set, so its controls appear
  // when the screen is shown.
  explicit TestScreen(const std::function<void(TestScreen*)>& build) : ui::Screen(kScreenName) {
    SetCaption("Controls");
    SetBorder(ui::Border::FixedSingle);
    SetClientSize(6000, 4500);
    SetPosition(300, 300);
    if (build) build(this);
  }
};

class ControlsTest : public ::testing::Test {
 protected:
  // Reset clears screens left by another test. The scale is fixed at 1.0 so the twip-to-pixel
  // numbers below hold, and the window's prior visibility is kept for TearDown.
  void SetUp() override {
    ui::Screens().Reset();
    ui::Screens().Window()->FixScale(1.0);
    windowWasVisible_ = ui::Screens().Window()->isVisible();
    ui::Screens().Window()->show();
  }
  // Hides the window only if SetUp found it hidden.
  void TearDown() override {
    ui::Screens().Reset();
    if (!windowWasVisible_) ui::Screens().Window()->hide();
  }

  // Builds the screen with the given controls and shows it.
  TestScreen* ShowWith(std::function<void(TestScreen*)> build) {
    // The factory captures build by value, so it does not refer to this function's parameter after
    // ShowWith returns.
    ui::Screens().Register(kScreenName, [build] { return std::make_unique<TestScreen>(build); });
    // dynamic_cast yields null if Show returns no screen or a screen of another type.
    return dynamic_cast<TestScreen*>(ui::Screens().Show(kScreenName));
  }

  qmtest::TestServices services;

 private:
  bool windowWasVisible_ = false;
};

// sendEvent delivers the press and the release straight to the widget and synchronously, so
// neither focus nor a running event loop is needed.
void Press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
           const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QCoreApplication::sendEvent(w, &release);
}

void Type(QWidget* w, const QString& text) {
  // Qt key codes for letters are the upper-case code points, so 'a' is sent as Qt::Key_A with the
  // text "a".
  for (QChar c : text) Press(w, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

// ---------------------------------------------------------------- TextBox

struct KeyCase {
  const char* what;
  int key;
  Qt::KeyboardModifiers mods;
  QString text;
  int code;  // 0: no key-press
};

// Each code is the character value of the key's text: 97 for 'a', 22 for Ctrl+V, and 13 for Enter
// from either Return or the keypad. Keys without text reach no filter, and neither does Delete
// despite its text.
const KeyCase kKeyCases[] = {
    {"letter a", Qt::Key_A, Qt::NoModifier, "a", 97},
    {"letter Z", Qt::Key_Z, Qt::ShiftModifier, "Z", 90},
    {"digit 7", Qt::Key_7, Qt::NoModifier, "7", 55},
    {"blank", Qt::Key_Space, Qt::NoModifier, " ", 32},
    {"full stop", Qt::Key_Period, Qt::NoModifier, ".", 46},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
    {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", 13},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", 27},
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16", 22},
    {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "\x01", 1},
    {"Left arrow", Qt::Key_Left, Qt::NoModifier, "", 0},
    {"Home", Qt::Key_Home, Qt::NoModifier, "", 0},
    {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", 0},
    {"F5", Qt::Key_F5, Qt::NoModifier, "", 0},
    {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, "", 0},
};

TEST_F(ControlsTest, KeyPressFilterSeesTheOriginalCodes) {
  ui::TextBox* box = nullptr;
  ShowWith([&](TestScreen* s) { box = new ui::TextBox(s, "Text1", QRect(120, 120, 3000, 375)); });
  std::vector<int> seen;
  box->onKeyPress = [&](int code) {
    seen.push_back(code);
    return 0;  // swallow, so no key changes anything
  };
  for (const KeyCase& c : kKeyCases) {
    seen.clear();
    Press(box, c.key, c.mods, c.text);
    if (c.code == 0) {
      EXPECT_TRUE(seen.empty()) << c.what;
    } else {
      EXPECT_EQ(seen, std::vector<int>{c.code}) << c.what;
    }
  }
}

TEST_F(ControlsTest, KeysLetThroughEditAsUsual) {
  ui::TextBox* box = nullptr;
  ShowWith([&](TestScreen* s) { box = new ui::TextBox(s, "Text1", QRect(120, 120, 3000, 375)); });
  // Returning the code unchanged lets every key through.
  box->onKeyPress = [](int code) { return code; };
  Type(box, "Ab 1");
  EXPECT_EQ(box->Text(), "Ab 1");
  Press(box, Qt::Key_Backspace, Qt::NoModifier, "\b");
  EXPECT_EQ(box->Text(), "Ab ");
  // Navigation keys work without a key-press: Home, then type at the start.
  Press(box, Qt::Key_Home);
  Type(box, "x");
  EXPECT_EQ(box->Text(), "xAb ");
  // The cursor sits after x, so Delete removes the A after it.
  Press(box, Qt::Key_Delete, Qt::NoModifier, "\x7f");
  EXPECT_EQ(box->Text(), "xb ");
  // Ctrl+V let through pastes.
  QApplication::clipboard()->setText("QZ");
  Press(box, Qt::Key_V, Qt::ControlModifier, "\x16");
  EXPECT_EQ(box->Text(), "xQZb ");
}

TEST_F(ControlsTest, SwallowingFilterLeavesTheTextAlone) {
  ui::TextBox* box = nullptr;
  ShowWith(
      [&](TestScreen* s) { box = new ui::TextBox(s, "Text1", QRect(120, 120, 3000, 375), "abc"); });
  int changes = 0;
  box->onChange = [&] { ++changes; };
  box->onKeyPress = [](int) { return 0; };
  // With the cursor at the end, a key let through would append, and Backspace would remove the c.
  box->setCursorPosition(3);
  QApplication::clipboard()->setText("PASTE");
  Type(box, "xyz9 ");
  Press(box, Qt::Key_Backspace, Qt::NoModifier, "\b");
  Press(box, Qt::Key_V, Qt::ControlModifier, "\x16");
  Press(box, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  EXPECT_EQ(box->Text(), "abc");
  EXPECT_EQ(changes, 0);
  // Arrows are not filtered: the cursor still moves.
  Press(box, Qt::Key_Left);
  // From position 3, Left moves the cursor to 2.
  EXPECT_EQ(box->cursorPosition(), 2);
}

TEST_F(ControlsTest, FilterMayReplaceTheCode) {
  ui::TextBox* box = nullptr;
  ShowWith([&](TestScreen* s) { box = new ui::TextBox(s, "Text1", QRect(120, 120, 3000, 375)); });
  // Upper-cases letters; turns "-" into a Backspace.
  box->onKeyPress = [](int code) {
    // Lower-case ASCII letters lie 32 above their capitals, so 'a' (97) becomes 'A' (65).
    if (code >= 'a' && code <= 'z') return code - 32;
    // 8 is the Backspace code, so '-' deletes the last character instead of being typed: ABC
    // becomes AB.
    if (code == '-') return 8;
    return code;
  };
  Type(box, "abc");
  EXPECT_EQ(box->Text(), "ABC");
  Press(box, Qt::Key_Minus, Qt::NoModifier, "-");
  EXPECT_EQ(box->Text(), "AB");
}

TEST_F(ControlsTest, EnterPressesTheDefaultButtonAfterTheFilter) {
  ui::TextBox* box = nullptr;
  ui::CommandButton* ok = nullptr;
  ui::CommandButton* other = nullptr;
  ShowWith([&](TestScreen* s) {
    box = new ui::TextBox(s, "Text1", QRect(120, 120, 3000, 375));
    other = new ui::CommandButton(s, "Command1", QRect(120, 720, 1500, 495), "Other");
    ok = new ui::CommandButton(s, "Command2", QRect(1800, 720, 1500, 495), "OK");
    ok->SetDefault(true);
  });
  QStringList log;
  bool swallowEnter = false;
  box->onKeyPress = [&](int code) {
    log.append(QString("key %1").arg(code));
    // Returns 0 to swallow Enter when swallowEnter is set, and otherwise passes every code on.
    return swallowEnter && code == 13 ? 0 : code;
  };
  ok->onClick = [&] { log.append("OK"); };
  other->onClick = [&] { log.append("Other"); };

  Press(box, Qt::Key_Return, Qt::NoModifier, "\r");
  // Enter goes through the filter first and then presses the default button.
  EXPECT_EQ(log, QStringList({"key 13", "OK"}));

  log.clear();
  swallowEnter = true;
  Press(box, Qt::Key_Enter, Qt::KeypadModifier, "\r");
  // A swallowed Enter reaches no button.
  EXPECT_EQ(log, QStringList({"key 13"}));

  // No default button: Enter reaches the filter and nothing else.
  log.clear();
  swallowEnter = false;
  ok->SetDefault(false);
  Press(box, Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_EQ(log, QStringList({"key 13"}));
}

TEST_F(ControlsTest, TextBoxLimitsLengthReportsChangesAndTakesNoInputMethod) {
  ui::TextBox* box = nullptr;
  ShowWith([&](TestScreen* s) { box = new ui::TextBox(s, "Text1", QRect(120, 120, 3000, 375)); });
  EXPECT_FALSE(box->testAttribute(Qt::WA_InputMethodEnabled));
  QStringList changes;
  box->onChange = [&] { changes.append(box->Text()); };
  box->SetMaxLength(3);
  // With a limit of 3, the fourth letter is refused and raises no change.
  Type(box, "abcd");
  EXPECT_EQ(box->Text(), "abc");
  box->SetText("zz");
  // onChange fires for typed keys and for SetText alike.
  EXPECT_EQ(changes, QStringList({"a", "ab", "abc", "zz"}));
  // A limit of 0 removes the limit, so all five digits are added to "zz".
  box->SetMaxLength(0);
  Type(box, "12345");
  EXPECT_EQ(box->Text(), "zz12345");
}

// ---------------------------------------------------------------- OptionButton

TEST_F(ControlsTest, OptionButtonsOfAScreenFormOneGroup) {
  std::vector<ui::OptionButton*> options;
  ShowWith([&](TestScreen* s) {
    const char* names[] = {"Goblins", "Moblins", "Trainer"};
    int y = 240;
    for (const char* name : names) {
      // The buttons sit 240 twips apart, one per row, all on the same screen.
      options.push_back(new ui::OptionButton(s, name, QRect(120, y, 1800, 255), name));
      y += 240;
    }
  });
  QStringList clicks;
  // Each handler captures its own button by value and logs that button's name.
  for (auto* o : options) o->onClick = [&clicks, o] { clicks.append(o->Name()); };

  options[1]->Click();
  EXPECT_EQ(clicks, QStringList({"Moblins"}));
  EXPECT_FALSE(options[0]->Value());
  EXPECT_TRUE(options[1]->Value());

  options[2]->Click();
  options[2]->Click();  // already chosen: no second click
  EXPECT_EQ(clicks, QStringList({"Moblins", "Trainer"}));
  EXPECT_FALSE(options[1]->Value());

  // Choosing from code clicks too; clearing from code does not.
  options[0]->SetValue(true);
  EXPECT_EQ(clicks.last(), "Goblins");
  EXPECT_FALSE(options[2]->Value());
  options[0]->SetValue(false);
  EXPECT_FALSE(options[0]->Value());
  // Still three clicks, so SetValue(false) raised none.
  EXPECT_EQ(clicks.size(), 3);

  options[1]->SetEnabled(false);
  // A disabled button ignores Click: its value and the handler are untouched.
  options[1]->Click();
  EXPECT_FALSE(options[1]->Value());
  EXPECT_EQ(clicks.size(), 3);
}

TEST_F(ControlsTest, OptionButtonTakesBlueGreenRedBackColour) {
  ui::OptionButton* option = nullptr;
  ShowWith([&](TestScreen* s) {
    option = new ui::OptionButton(s, "Option1", QRect(120, 240, 1800, 255), "&Mages");
    option->SetBackColor(0x00FF8000);  // blue FF, green 80, red 00
  });
  // The colour value is in 0x00BBGGRR order. The accessible name drops the & mnemonic marker,
  // while Text keeps it.
  EXPECT_EQ(option->palette().color(QPalette::Window), QColor(0x00, 0x80, 0xFF));
  EXPECT_EQ(option->accessibleName(), "Mages");
  EXPECT_EQ(option->Text(), "&Mages");
}

// ---------------------------------------------------------------- Shape

QImage Render(QWidget* w) {
  // The white fill means pixels the widget does not paint never count as red.
  QImage image(w->size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  // Only DrawChildren is passed, so the widget's own background is not drawn over the white.
  w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

bool IsRed(const QImage& img, int x, int y) {
  const QColor c = img.pixelColor(x, y);
  // Accepts strong red only: red above 200, with green and blue under 60. 0x000000FF in the
  // 0x00BBGGRR order is pure red.
  return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

struct GeometryCase {
  ui::ShapeKind kind;
  QRect twips;
  QRectF expectedPx;
};

TEST_F(ControlsTest, SquaresAndCirclesKeepTheSmallerSideCentred) {
  // 3000 x 1500 twips is 200 x 100 pixels. Square kinds take the smaller side, 100, and centre it
  // at x = (200 - 100) / 2 = 50. The tall circle centres vertically instead.
  const GeometryCase cases[] = {
      {ui::ShapeKind::Rectangle, QRect(0, 0, 3000, 1500), QRectF(0, 0, 200, 100)},
      {ui::ShapeKind::Oval, QRect(0, 0, 3000, 1500), QRectF(0, 0, 200, 100)},
      {ui::ShapeKind::RoundedRectangle, QRect(0, 0, 3000, 1500), QRectF(0, 0, 200, 100)},
      {ui::ShapeKind::Square, QRect(0, 0, 3000, 1500), QRectF(50, 0, 100, 100)},
      {ui::ShapeKind::Circle, QRect(0, 0, 3000, 1500), QRectF(50, 0, 100, 100)},
      {ui::ShapeKind::RoundedSquare, QRect(0, 0, 3000, 1500), QRectF(50, 0, 100, 100)},
      {ui::ShapeKind::Circle, QRect(0, 0, 1500, 3000), QRectF(0, 50, 100, 100)},
  };
  std::vector<ui::Shape*> shapes;
  ShowWith([&](TestScreen* s) {
    // All these shapes share the name "Shape", so the test tells them apart by index.
    for (const auto& c : cases) shapes.push_back(new ui::Shape(s, "Shape", c.twips, c.kind));
  });
  for (size_t i = 0; i < shapes.size(); ++i) {
    EXPECT_EQ(shapes[i]->ShapeRect(), cases[i].expectedPx) << i;
  }
}

TEST_F(ControlsTest, SquareAndCircleDrawOnlyInsideTheirSquare) {
  ui::Shape* square = nullptr;
  ui::Shape* circle = nullptr;
  ShowWith([&](TestScreen* s) {
    square = new ui::Shape(s, "Shape1", QRect(0, 0, 3000, 1500), ui::ShapeKind::Square);
    circle = new ui::Shape(s, "Shape2", QRect(0, 1500, 1500, 1500), ui::ShapeKind::Circle);
    for (ui::Shape* shape : {square, circle}) {
      shape->SetFillStyle(ui::FillStyle::Solid);
      shape->SetFillColor(0x000000FF);
      shape->SetBorderColor(0x000000FF);
    }
  });
  const QImage sq = Render(square);
  // The square spans x 50 to 150 of the 200-pixel-wide widget.
  EXPECT_FALSE(IsRed(sq, 20, 50));  // left of the square
  EXPECT_TRUE(IsRed(sq, 100, 50));
  EXPECT_FALSE(IsRed(sq, 180, 50));  // right of it
  const QImage ci = Render(circle);
  EXPECT_TRUE(IsRed(ci, 50, 50));
  // (3,3) lies inside the bounding square but outside the circle: it is about 66 pixels from the
  // centre (50,50), more than the radius of 50.
  EXPECT_FALSE(IsRed(ci, 3, 3));  // corner of the bounding square
}

// Pixels of the fill colour inside a 200 x 100 rectangle, away from the border.
struct HatchStats {
  int red = 0;
  int downPairs = 0;  // red with red at (x+1, y+1)
  int upPairs = 0;    // red with red at (x+1, y-1)
  int rowsAllRed = 0;
  int colsAllRed = 0;
};

HatchStats Stats(const QImage& img) {
  HatchStats s;
  // A 10-pixel margin keeps the border and its antialiasing out of the counts, leaving 180 x 80
  // pixels.
  const QRect inner(10, 10, 180, 80);
  for (int y = inner.top(); y <= inner.bottom(); ++y) {
    bool all = true;
    for (int x = inner.left(); x <= inner.right(); ++x) {
      const bool red = IsRed(img, x, y);
      all = all && red;
      if (!red) continue;
      ++s.red;
      // Neighbours at x + 1 and y ± 1 may fall just outside the inner rectangle but stay inside
      // the 200 x 100 image.
      if (IsRed(img, x + 1, y + 1)) ++s.downPairs;
      if (IsRed(img, x + 1, y - 1)) ++s.upPairs;
    }
    if (all) ++s.rowsAllRed;
  }
  for (int x = inner.left(); x <= inner.right(); ++x) {
    bool all = true;
    for (int y = inner.top(); y <= inner.bottom(); ++y) all = all && IsRed(img, x, y);
    if (all) ++s.colsAllRed;
  }
  return s;
}

TEST_F(ControlsTest, EachFillStyleDrawsItsOwnPattern) {
  const ui::FillStyle styles[] = {
      ui::FillStyle::Solid,    ui::FillStyle::Transparent,    ui::FillStyle::Horizontal,
      ui::FillStyle::Vertical, ui::FillStyle::UpwardDiagonal, ui::FillStyle::DownwardDiagonal,
      ui::FillStyle::Cross,    ui::FillStyle::DiagonalCross,
  };
  std::vector<ui::Shape*> shapes;
  ShowWith([&](TestScreen* s) {
    for (ui::FillStyle style : styles) {
      auto* shape = new ui::Shape(s, "Shape", QRect(0, 0, 3000, 1500));
      shape->SetFillStyle(style);
      shape->SetFillColor(0x000000FF);
      shapes.push_back(shape);
    }
  });
  std::vector<QImage> images;
  for (ui::Shape* shape : shapes) images.push_back(Render(shape));
  for (size_t i = 0; i < images.size(); ++i) {
    // Every pair of images must differ, so no two styles draw the same pattern.
    for (size_t j = i + 1; j < images.size(); ++j) EXPECT_NE(images[i], images[j]) << i << " " << j;
  }
  // 180 * 80 = 14400 pixels in the counted area.
  const int area = 180 * 80;
  EXPECT_EQ(Stats(images[0]).red, area);  // solid
  EXPECT_EQ(Stats(images[1]).red, 0);     // outline only
  const HatchStats hor = Stats(images[2]);
  // Horizontal hatching fills whole rows of the area, but no column is entirely red.
  EXPECT_GT(hor.rowsAllRed, 0);
  EXPECT_EQ(hor.colsAllRed, 0);
  const HatchStats ver = Stats(images[3]);
  EXPECT_GT(ver.colsAllRed, 0);
  EXPECT_EQ(ver.rowsAllRed, 0);
  const HatchStats up = Stats(images[4]);
  // Along an upward diagonal, a red pixel has a red neighbour at (x + 1, y - 1). More than half of
  // the red pixels must have one, and fewer than a tenth may follow the other diagonal.
  EXPECT_GT(up.upPairs, up.red / 2);
  EXPECT_LT(up.downPairs, up.red / 10);
  const HatchStats down = Stats(images[5]);  // top left to bottom right
  EXPECT_GT(down.downPairs, down.red / 2);
  EXPECT_LT(down.upPairs, down.red / 10);
  const HatchStats cross = Stats(images[6]);
  EXPECT_GT(cross.rowsAllRed, 0);
  EXPECT_GT(cross.colsAllRed, 0);
  const HatchStats diag = Stats(images[7]);
  // The diagonal cross has both kinds of pair, each for more than a third of the red pixels.
  EXPECT_GT(diag.downPairs, diag.red / 3);
  EXPECT_GT(diag.upPairs, diag.red / 3);
}

TEST_F(ControlsTest, OpaqueBackShowsUnderAHatchedFill) {
  ui::Shape* shape = nullptr;
  ShowWith([&](TestScreen* s) {
    shape = new ui::Shape(s, "Shape1", QRect(0, 0, 3000, 1500), ui::ShapeKind::RoundedRectangle);
    shape->SetBackOpaque(true);
    shape->SetBackColor(0);  // black
    shape->SetFillStyle(ui::FillStyle::DownwardDiagonal);
    shape->SetFillColor(0x000000FF);
  });
  const QImage img = Render(shape);
  int red = 0;
  int black = 0;
  for (int y = 10; y < 90; ++y) {
    for (int x = 10; x < 190; ++x) {
      if (IsRed(img, x, y)) ++red;
      if (img.pixelColor(x, y) == QColor(Qt::black)) ++black;
    }
  }
  EXPECT_GT(red, 0);
  EXPECT_GT(black, 0);
  // With an opaque black back, every inner pixel is either fill red or back black: 14400 in all.
  EXPECT_EQ(red + black, 180 * 80);
}

TEST_F(ControlsTest, ShapesLetClicksThroughUnlessTheyHaveAHandler) {
  ui::CommandButton* button = nullptr;
  ui::Shape* plain = nullptr;
  ui::Shape* clickable = nullptr;
  int clicks = 0;
  ShowWith([&](TestScreen* s) {
    button = new ui::CommandButton(s, "Command1", QRect(0, 0, 1500, 1500), "Under");
    plain = new ui::Shape(s, "Shape1", QRect(0, 0, 1500, 1500));
    // lower() puts the button beneath the plain shape, which covers it entirely.
    button->lower();
    clickable = new ui::Shape(s, "Shape2", QRect(3000, 0, 1500, 1500), ui::ShapeKind::Oval);
    clickable->onClick = [&] { ++clicks; };
  });
  QWidget* client = button->parentWidget();
  // childAt finds the button through the plain shape above it, so a shape without a handler lets
  // the mouse through. The clickable oval starts at 3000 twips, which is 200 pixels, so (250,50)
  // finds the oval itself.
  EXPECT_EQ(client->childAt(50, 50), button);
  EXPECT_EQ(client->childAt(250, 50), clickable);
  clickable->Click();
  EXPECT_EQ(clicks, 1);
}

// ---------------------------------------------------------------- Line

TEST_F(ControlsTest, LineRunsBetweenItsEnds) {
  ui::Line* line = nullptr;
  ShowWith([&](TestScreen* s) {
    // Twips (1650,1800) and (150,300) are pixels (110,120) and (10,20). The start stays the start
    // even though it lies right of the end.
    line = new ui::Line(s, "Line1", 1650, 1800, 150, 300);  // drawn right to left
    line->SetColor(0x000000FF);
    line->SetBorderWidth(3);
  });
  EXPECT_EQ(line->StartPx(), QPointF(110, 120));
  EXPECT_EQ(line->EndPx(), QPointF(10, 20));
  EXPECT_TRUE(line->geometry().contains(QPoint(10, 20)));
  EXPECT_TRUE(line->geometry().contains(QPoint(110, 120)));
  EXPECT_TRUE(line->testAttribute(Qt::WA_TransparentForMouseEvents));
  const QImage img = Render(line);
  const QPoint origin = line->pos();
  // Three points on the line from (10,20) to (110,120), shifted into the widget's own coordinates
  // by its position.
  for (QPoint p : {QPoint(11, 21), QPoint(60, 70), QPoint(109, 119)}) {
    EXPECT_TRUE(IsRed(img, p.x() - origin.x(), p.y() - origin.y())) << p.x() << "," << p.y();
  }
  // (100,30) lies far from the line, which follows y = x + 10.
  EXPECT_FALSE(IsRed(img, 100 - origin.x(), 30 - origin.y()));  // off the line

  ui::Screens().SetScaleFactor(2.0);
  // At scale 2.0 the same twips give twice the pixels: 1650 / 15 * 2 = 220.
  EXPECT_EQ(line->StartPx(), QPointF(220, 240));
  EXPECT_TRUE(line->geometry().contains(QPoint(20, 40)));
  line->SetEnds(0, 600, 3000, 600);  // level: no height of its own
  // 3000 twips at scale 2.0 is 400 pixels, and 600 twips is 80.
  EXPECT_EQ(line->EndPx(), QPointF(400, 80));
  EXPECT_GT(line->height(), 0);
  // Restores scale 1.0 for the tests that follow.
  ui::Screens().SetScaleFactor(1.0);
}

// ---------------------------------------------------------------- MenuBar

class MenuTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    screen = ShowWith([&](TestScreen* s) {
      bar = new ui::MenuBar(s);
      bar->AddMenu("mnuFile", "&File");
      // AddItem puts an entry into a named menu, while AddActionItem puts it straight on the bar,
      // as the top-level captions show.
      bar->AddItem("mnuFile", "mnuExit", "E&xit", [this] { log.append("exit"); });
      bar->AddActionItem("mnuAbout", "&About the Game", [this] {
        log.append(QString("about at depth %1").arg(ui::Screens().HandlerDepth()));
      });
      // false makes the Cheats menu start hidden.
      bar->AddMenu("mnuCheats", "&Cheats", false);
      bar->AddItem("mnuCheats", "mnuQuick", "&Quick Start", [this] { log.append("quick"); });
      bar->AddItem("mnuCheats", "mnuCave", "Start at &Zalbor's Cave",
                   [this] { log.append("cave"); });
    });
  }
  QStringList TopLevelCaptions() const {
    QStringList captions;
    for (QAction* a : bar->actions()) {
      // Only visible actions count, so a hidden menu drops out of the captions.
      if (a->isVisible()) captions.append(a->text());
    }
    return captions;
  }

  TestScreen* screen = nullptr;
  ui::MenuBar* bar = nullptr;
  QStringList log;
};

TEST_F(MenuTest, SitsOnTheScreenAboveTheClientArea) {
  EXPECT_EQ(screen->MenuBarWidget(), bar);
  EXPECT_GT(screen->MenuHeightTw(), 0);
  // The bar's bottom lies at or above the top of the client area.
  EXPECT_LE(bar->geometry().bottom(), screen->Client()->geometry().top());
  EXPECT_EQ(TopLevelCaptions(), QStringList({"&File", "&About the Game"}));
  EXPECT_EQ(bar->Find("mnuExit")->text(), "E&xit");
  EXPECT_EQ(bar->FindMenu("mnuCheats")->actions().size(), 2);
}

TEST_F(MenuTest, HiddenMenuOpensOnlyWhenShown) {
  EXPECT_FALSE(bar->IsVisible("mnuCheats"));
  // For an item in a hidden menu, Click returns false and runs nothing.
  EXPECT_FALSE(bar->Click("mnuQuick"));
  EXPECT_TRUE(log.isEmpty());

  bar->SetVisible("mnuCheats", true);
  EXPECT_EQ(TopLevelCaptions(), QStringList({"&File", "&About the Game", "&Cheats"}));
  EXPECT_TRUE(bar->Click("mnuCave"));
  EXPECT_EQ(log, QStringList({"cave"}));
}

TEST_F(MenuTest, ItemsAndActionItemsRunTheirHandlersInsideTheLayer) {
  EXPECT_TRUE(bar->Click("mnuAbout"));
  EXPECT_TRUE(bar->Click("mnuExit"));
  // Depth 1 shows that Click runs the handler one layer deep.
  EXPECT_EQ(log, QStringList({"about at depth 1", "exit"}));
  // The entry itself, triggered by Qt, runs the same handler.
  bar->Find("mnuAbout")->trigger();
  EXPECT_EQ(log.size(), 3);
  // A menu is not an item; unknown names do nothing.
  EXPECT_FALSE(bar->Click("mnuFile"));
  EXPECT_FALSE(bar->Click("mnuNothing"));
}

TEST_F(MenuTest, DisabledOrHiddenItemsAndMenusCannotBeChosen) {
  bar->SetEnabled("mnuExit", false);
  EXPECT_FALSE(bar->IsEnabled("mnuExit"));
  EXPECT_FALSE(bar->Click("mnuExit"));
  bar->SetEnabled("mnuExit", true);
  bar->SetEnabled("mnuFile", false);
  // A disabled menu blocks its items even when the item itself is enabled.
  EXPECT_FALSE(bar->Click("mnuExit"));
  bar->SetVisible("mnuAbout", false);
  EXPECT_FALSE(bar->Click("mnuAbout"));
  // With every item and menu enabled and visible again, a disabled screen still refuses menu
  // clicks.
  ui::Screens().SetEnabled(kScreenName, false);
  bar->SetEnabled("mnuFile", true);
  bar->SetVisible("mnuAbout", true);
  EXPECT_FALSE(bar->Click("mnuAbout"));
  EXPECT_TRUE(log.isEmpty());
}

}  // namespace

namespace {

TEST_F(MenuTest, DropDownMenusScaleWithTheDesignArea) {
  for (double f : {1.0, 2.0}) {
    ui::Screens().SetScaleFactor(f);
    // The drop-down menus and the bar itself must carry GameFont(8.25, f, false) at each scale.
    const QFont expected = ui::GameFont(8.25, f, false);
    for (const char* name : {"mnuFile", "mnuCheats"}) {
      const QFont font = bar->FindMenu(name)->font();
      EXPECT_EQ(font.family(), expected.family()) << name << " at " << f;
      EXPECT_DOUBLE_EQ(font.pointSizeF(), expected.pointSizeF()) << name << " at " << f;
    }
    EXPECT_DOUBLE_EQ(bar->font().pointSizeF(), expected.pointSizeF());
  }
  // Restores scale 1.0 for the tests that follow.
  ui::Screens().SetScaleFactor(1.0);
}

// A screen a later part of the game builds ("GenericTown" is one).
TEST_F(ControlsTest, ThePlaceholderScalesSetsTheArrowAndClosesToWhatLiesBelow) {
  // A screen with no controls is shown first, so the placeholder has a screen below it to close
  // back to.
  ShowWith(nullptr);
  // The hourglass is set so the test can see the placeholder put the arrow back.
  ui::SetPointer(ui::Pointer::Hourglass);
  ui::Screen* placeholder = ui::Screens().Show("GenericTown");
  ASSERT_NE(placeholder, nullptr);
  qmtest::Pump();
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);
  ui::Screens().SetScaleFactor(2.0);
  auto* text = placeholder->Find<ui::Label>("Label1");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->font().family(), ui::GameFont(8.25, 2.0).family());
  EXPECT_DOUBLE_EQ(text->font().pointSizeF(), ui::GameFont(8.25, 2.0).pointSizeF());
  EXPECT_TRUE(text->text().contains("GenericTown"));
  ui::Screens().SetScaleFactor(1.0);
  // Clears the log so only the activation caused by closing the placeholder is counted.
  ui::Screens().ClearActivationLog();
  qmtest::Click("GenericTown", "Close");
  EXPECT_FALSE(ui::Screens().IsOpen("GenericTown"));
  EXPECT_EQ(ui::Screens().Active(), QString(kScreenName));
  // Closing the placeholder activates the test screen below it exactly once.
  EXPECT_EQ(ui::Screens().ActivationLog(), QStringList{kScreenName});
}

}  // namespace
