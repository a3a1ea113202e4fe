/*
 * Runs a scripted game step by step. Each step method first calls Begin, which refuses once an
 * earlier step failed, runs the optional per-step hook, notes how many boxes the fake dialogs hold
 * and logs the step. Steps find controls by their shown caption or by name, drive them through the
 * screen driver and pump events so the game reacts before the next step. Fail marks the walk
 * failed and reports the open screens and the transcript's last ten lines. Time passes only
 * through the fake timers, in pumped slices.
 */
#include "support/walk_steps.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QTest>
#include <algorithm>

#include "app/main_menu.h"
#include "app/options.h"
#include "app/start_points.h"
#include "state/game_state.h"
#include "state/state_test_fields.h"
#include "support/failure_sink.h"
#include "support/golden.h"
#include "support/screen_driver.h"
#include "ui/control.h"
#include "ui/menu_bar.h"
#include "ui/screen_manager.h"

namespace qmtest {

namespace {

// Compares captions without the mnemonic's "&" and with runs of blanks collapsed: "&Move  Forward"
// equals "Move Forward".
QString Plain(QString caption) {
  return caption.remove(QLatin1Char('&')).simplified();
}

// The first visible, enabled control in the screen's order whose plain text matches; a hidden or
// disabled control with that caption is skipped.
ui::Control* ShowingCaption(const ui::Screen* screen, const QString& caption) {
  for (ui::Control* c : screen->Controls()) {
    if (c->Visible() && c->Enabled() && Plain(c->Text()) == Plain(caption)) return c;
  }
  return nullptr;
}

bool TakesClicks(const QString& screen) {
  return ui::Screens().IsVisible(screen) && ui::Screens().TakesInput(screen);
}

// The field of the game state with this name, or nullptr.
const FieldRef* FieldNamed(const QString& name) {
  // Built once on first use and kept for the program, so the pointer returned stays valid; lookup
  // is a linear search by name.
  static const std::vector<FieldRef> fields = AllGameStateFields();
  for (const FieldRef& field : fields) {
    if (QString::fromStdString(field.name) == name) return &field;
  }
  return nullptr;
}

// Entries match by trimmed text; the first match wins.
QListWidgetItem* ItemOf(QListWidget* list, const QString& entry) {
  for (int k = 0; k < list->count(); ++k) {
    if (list->item(k)->text().trimmed() == entry) return list->item(k);
  }
  return nullptr;
}

}  // namespace

bool Walk::Begin(const QString& step) {
  if (!ok_) return false;
  if (beforeEachStep_) beforeEachStep_();
  boxesAtStepStart_ = services_.dialogs.Boxes().size();
  transcript_.Add(QStringLiteral("step   ") + step);
  return true;
}

void Walk::Fail(const QString& why) {
  // With ok_ false, Begin refuses every later step, so only the first failure of a walk is
  // reported.
  ok_ = false;
  QM_ADD_FAILURE() << why.toStdString() << "; open screens: " << OpenScreensText()
                   << transcript_.Tail(10);
}

void Walk::Click(const QString& caption) {
  if (!Begin(QStringLiteral("click \"%1\"").arg(caption))) return;
  // Screens are tried from the last name of the stacking order back to the first; the first that
  // takes clicks and shows the caption gets the click.
  const QStringList order = ui::Screens().StackingOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (!TakesClicks(*it)) continue;
    if (ui::Control* c = ShowingCaption(ui::Screens().Find(*it), caption)) {
      qmtest::Click(*it, c->Name());
      return;
    }
  }
  Fail(QStringLiteral("No screen that takes input shows \"%1\"").arg(caption));
}

void Walk::ClickOn(const QString& screen, const QString& caption) {
  if (!Begin(QStringLiteral("click \"%1\" on %2").arg(caption, screen))) return;
  ui::Screen* s = ui::Screens().Find(screen);
  ui::Control* c = s ? ShowingCaption(s, caption) : nullptr;
  if (!c || !TakesClicks(screen)) {
    Fail(QStringLiteral("%1 shows no \"%2\" that takes a click").arg(screen, caption));
    return;
  }
  qmtest::Click(screen, c->Name());
}

void Walk::Press(const QString& screen, const QString& control) {
  if (!Begin(QStringLiteral("click %1 on %2").arg(control, screen))) return;
  // Press looks the control up by name, not by caption.
  ui::Control* c = ControlOf(screen, control);
  if (!c || !c->Visible() || !c->Enabled() || !TakesClicks(screen)) {
    Fail(QStringLiteral("%1 on %2 takes no click").arg(control, screen));
    return;
  }
  qmtest::Click(screen, control);
}

void Walk::DoubleClick(const QString& screen, const QString& control) {
  if (!Begin(QStringLiteral("double-click %1 on %2").arg(control, screen))) return;
  if (!ControlOf(screen, control) || !TakesClicks(screen)) {
    Fail(QStringLiteral("%1 on %2 takes no double-click").arg(control, screen));
    return;
  }
  qmtest::DoubleClick(screen, control);
  Pump();
}

void Walk::Key(int key, Qt::KeyboardModifiers modifiers) {
  if (!Begin(QStringLiteral("key %1").arg(QKeySequence(key | modifiers).toString()))) return;
  qmtest::Type(key, modifiers);
  Pump();
}

void Walk::Type(const QString& text) {
  if (!Begin(QStringLiteral("type \"%1\"").arg(text))) return;
  qmtest::TypeText(text);
  Pump();
}

void Walk::Pick(const QString& screen, const QString& list, const QString& entry) {
  if (!Begin(QStringLiteral("pick \"%1\" in %2 on %3").arg(entry, list, screen))) return;
  auto* widget = dynamic_cast<QListWidget*>(ControlOf(screen, list));
  QListWidgetItem* item = widget ? ItemOf(widget, entry) : nullptr;
  if (!item || !TakesClicks(screen)) {
    Fail(QStringLiteral("%1 on %2 offers no \"%3\"").arg(list, screen, entry));
    return;
  }
  // The item is scrolled into view first so its visual rectangle lies inside the viewport; the
  // click lands at its centre.
  widget->scrollToItem(item);
  QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier,
                    widget->visualItemRect(item).center());
  Pump();
}

void Walk::Route(const QString& screen, const QString& route,
                 const std::function<bool()>& whenHeld) {
  if (!Begin(QStringLiteral("walk %1 on %2").arg(route.simplified(), screen))) return;
  // White space in the route is skipped, so "FF L F" is four moves.
  static const std::pair<QChar, const char*> kButtons[] = {
      {u'F', "Move Forward"}, {u'L', "Turn Left"}, {u'R', "Turn Right"}};
  int done = 0;
  for (const QChar step : route) {
    if (step.isSpace()) continue;
    const auto button = std::find_if(std::begin(kButtons), std::end(kButtons),
                                     [step](const auto& b) { return b.first == step; });
    if (button == std::end(kButtons)) {
      Fail(QStringLiteral("The route holds \"%1\", not F, L or R").arg(step));
      return;
    }
    ui::Screen* s = ui::Screens().Find(screen);
    ui::Control* c = s && TakesClicks(screen) ? ShowingCaption(s, button->second) : nullptr;
    // When the button is not found, whenHeld gets one chance to clear what holds the route up; ok_
    // is checked before and after because whenHeld may run steps that fail. True from it means
    // look the button up once more.
    if (!c && whenHeld && ok_ && whenHeld() && ok_) {
      s = ui::Screens().Find(screen);
      c = s && TakesClicks(screen) ? ShowingCaption(s, button->second) : nullptr;
    }
    if (!ok_) return;
    if (!c) {
      // done counts the moves clicked so far: failing at the third letter reports 2 moves.
      Fail(QStringLiteral("%1 left or stopped taking clicks after %2 moves of the route")
               .arg(screen)
               .arg(done));
      return;
    }
    qmtest::Click(screen, c->Name());
    ++done;
  }
}

void Walk::Fight(bool cheating, int maxRounds) {
  const QString battle = QStringLiteral("BattleScreen");
  // Read before the fight, so the step and the summary name the group even once it is beaten.
  const QString group = qm::Game().MonsterGroupName;
  if (!Begin(QStringLiteral("fight %1%2").arg(group, cheating ? " (cheating)" : ""))) return;
  if (!TakesClicks(battle)) {
    Fail(QStringLiteral("No fight is up"));
    return;
  }
  if (cheating) {
    qmtest::Click(battle, QStringLiteral("Cheat"));
    qmtest::Click(battle, QStringLiteral("CheatOpt"));
  }
  int rounds = 0;
  for (; ui::Screens().IsVisible(battle); ++rounds) {
    ui::Control* c = ShowingCaption(ui::Screens().Find(battle), QStringLiteral("Attack"));
    if (!c || !TakesClicks(battle)) {
      Fail(QStringLiteral("The fight is up but takes no \"Attack\""));
      return;
    }
    // Tested only after Attack is found, so up to maxRounds attacks run: with maxRounds 3, a
    // fourth round fails.
    if (rounds == maxRounds) {
      Fail(QStringLiteral("The fight still goes on after %1 attacks").arg(maxRounds));
      return;
    }
    qmtest::Click(battle, c->Name());
    // Ten seconds at once: the cheat's timer brings everyone back.
    if (cheating && ui::Screens().IsVisible(battle)) {
      services_.timers.Advance(10000);
      Pump();
    }
  }
  // Won when the foes are down, whatever follows (a reward, a scene, a
  // scripted defeat).
  const char* outcome = qm::Game().MonsterGroupHP < 1                        ? "won"
                        : ui::Screens().IsVisible(QStringLiteral("YOULOSE")) ? "lost"
                                                                             : "over";
  // Added straight to the transcript, not through Begin, so the summary is not a step.
  transcript_.Add(QStringLiteral("fight  %1: %2 attacks, %3").arg(group).arg(rounds).arg(outcome));
}

void Walk::Cheat(const QString& caption) {
  if (!Begin(QStringLiteral("cheat \"%1\"").arg(caption))) return;
  auto* menu = ui::Screens().Find<qm::MainMenu>(QStringLiteral("MainMenu"));
  if (!menu || !TakesClicks(QStringLiteral("MainMenu"))) {
    Fail(QStringLiteral("The main menu is not up"));
    return;
  }
  ShowMainWindow();
  QKeyEvent chord(QEvent::KeyPress, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  // The chord goes straight to Command4's widget, not through focus, before the Cheats menu is
  // clicked.
  QCoreApplication::sendEvent(menu->FindControl(QStringLiteral("Command4"))->Widget(), &chord);
  // The caption is matched in plain form against kStartPoints; the matching point's menu name is
  // what gets clicked.
  for (const qm::StartPoint& point : qm::kStartPoints) {
    if (Plain(QString::fromUtf8(point.caption)) != Plain(caption)) continue;
    // A refused menu click fails the walk but still pumps and returns, so the missing-caption
    // failure below is not reported too.
    if (!menu->Menu()->Click(QString::fromUtf8(point.menuName))) {
      Fail(QStringLiteral("The Cheats menu takes no click on \"%1\"").arg(caption));
    }
    Pump();
    return;
  }
  Fail(QStringLiteral("The Cheats menu has no \"%1\"").arg(caption));
}

void Walk::ClickWhileUp(const QString& caption, const QString& screen,
                        std::optional<ui::Answer> answering, int maxClicks) {
  QString step = QStringLiteral("click \"%1\" while %2 is up").arg(caption, screen);
  if (answering)
    step += *answering == ui::Answer::Yes ? QStringLiteral(", answering Yes")
                                          : QStringLiteral(", answering No");
  if (!Begin(step)) return;
  // Ends as soon as the screen is no longer visible; maxClicks is checked only after the caption
  // is found, so exactly maxClicks clicks are allowed.
  for (int clicks = 0; ui::Screens().IsVisible(screen); ++clicks) {
    ui::Control* c = ShowingCaption(ui::Screens().Find(screen), caption);
    if (!c || !TakesClicks(screen)) {
      Fail(QStringLiteral("%1 is up but shows no \"%2\" that takes a click").arg(screen, caption));
      return;
    }
    if (clicks == maxClicks) {
      Fail(QStringLiteral("%1 still up after %2 clicks").arg(screen).arg(maxClicks));
      return;
    }
    // Queued before every click, so each click's box finds an answer waiting.
    if (answering) services_.dialogs.QueueAnswer(*answering);
    qmtest::Click(screen, c->Name());
  }
}

void Walk::NextRolls(std::initializer_list<double> values) {
  QStringList shown;
  for (double v : values) shown << QString::number(v);
  if (!Begin(QStringLiteral("the next random numbers: ") + shown.join(", "))) return;
  // The values are logged in the step text, then queued for the fake random source.
  services_.random.Queue(values);
}

void Walk::Answer(ui::Answer answer) {
  if (!Begin(answer == ui::Answer::Yes ? QStringLiteral("the next box: Yes")
                                       : QStringLiteral("the next box: No"))) {
    return;
  }
  services_.dialogs.QueueAnswer(answer);
}

void Walk::Enter(const QString& text) {
  if (!Begin(QStringLiteral("the next input box: \"%1\"").arg(text))) return;
  services_.dialogs.QueueInput(text);
}

// The check runs before each slice; the last slice is cut so time never passes maxMs. With maxMs
// 120 the slices are 50, 50 and 20, then false if the check still fails. A check true at once
// returns true with no time passed.
bool Walk::PassTime(const std::function<bool()>& check, int maxMs) {
  constexpr int kSlice = 50;
  for (int passed = 0; !check(); passed += kSlice) {
    if (passed >= maxMs) return false;
    services_.timers.Advance(std::min(kSlice, maxMs - passed));
    Pump();
  }
  return true;
}

void Walk::Wait(int ms) {
  if (!Begin(QStringLiteral("wait %1 ms").arg(ms))) return;
  // The check never holds, so the full time always passes; the false result is expected and
  // ignored.
  PassTime([] { return false; }, ms);
}

void Walk::WaitUntil(const QString& what, const std::function<bool()>& check, int maxMs) {
  if (!Begin(QStringLiteral("wait until ") + what)) return;
  if (!PassTime(check, maxMs))
    Fail(QStringLiteral("Still not so after %1 ms: %2").arg(maxMs).arg(what));
}

void Walk::WaitForScreen(const QString& screen, int maxMs) {
  if (!Begin(QStringLiteral("wait for screen ") + screen)) return;
  if (!PassTime([&screen] { return TakesClicks(screen); }, maxMs)) {
    Fail(QStringLiteral("%1 is still not up and taking input after %2 ms").arg(screen).arg(maxMs));
  }
}

void Walk::StartFrom(const QString& savedGame) {
  if (!Begin(QStringLiteral("start from the saved game ") + savedGame)) return;
  // A relative name is taken under the fixtures' saves/ directory.
  const QString path = QFileInfo(savedGame).isAbsolute()
                           ? savedGame
                           : FixturePath(QStringLiteral("saves/") + savedGame);
  if (!QFile::exists(path)) {
    Fail(QStringLiteral("No saved game ") + path);
    return;
  }
  if (!qm::LoadGame(path, {})) {
    Fail(QStringLiteral("The saved game %1 does not load").arg(path));
    return;
  }
  Pump();
}

void Walk::ExpectScreen(const QString& screen) {
  if (!Begin(QStringLiteral("expect screen ") + screen)) return;
  if (!TakesClicks(screen)) Fail(screen + QStringLiteral(" is not up and taking input"));
}

void Walk::ExpectBox(const QString& text) {
  // Read before Begin overwrites it, so the search covers the boxes raised since the previous step
  // began.
  const size_t from = boxesAtStepStart_;
  if (!Begin(QStringLiteral("expect a box \"%1\"").arg(text))) return;
  const auto& boxes = services_.dialogs.Boxes();
  for (size_t k = from; k < boxes.size(); ++k) {
    if (boxes[k].text.contains(text)) return;
  }
  Fail(QStringLiteral("No box \"%1\" in the last step").arg(text));
}

void Walk::ExpectCaption(const QString& screen, const QString& control, const QString& text) {
  if (!Begin(QStringLiteral("expect %1 on %2 to show \"%3\"").arg(control, screen, text))) return;
  const QString shown = Caption(screen, control);
  if (shown != text) Fail(QStringLiteral("%1 on %2 shows \"%3\"").arg(control, screen, shown));
}

void Walk::Expect(const QString& what, bool holds) {
  if (!Begin(QStringLiteral("expect ") + what)) return;
  if (!holds) Fail(QStringLiteral("Not so: ") + what);
}

void Walk::ExpectFlag(const QString& name, double value) {
  if (!Begin(QStringLiteral("expect %1 = %2").arg(name).arg(value))) return;
  const FieldRef* field = FieldNamed(name);
  // A name that exists but holds text fails here as if it were missing; the same holds for a
  // number in the text overload.
  if (!field || !field->number) {
    Fail(QStringLiteral("The game state has no number named ") + name);
    return;
  }
  const double now = *field->number(qm::Game());
  // Compared exactly, with no tolerance.
  if (now != value) Fail(QStringLiteral("%1 is %2, not %3").arg(name).arg(now).arg(value));
}

void Walk::ExpectFlag(const QString& name, const QString& text) {
  if (!Begin(QStringLiteral("expect %1 = \"%2\"").arg(name, text))) return;
  const FieldRef* field = FieldNamed(name);
  if (!field || !field->text) {
    Fail(QStringLiteral("The game state has no text named ") + name);
    return;
  }
  const QString now = *field->text(qm::Game());
  if (now != text) Fail(QStringLiteral("%1 is \"%2\", not \"%3\"").arg(name, now, text));
}

}  // namespace qmtest
