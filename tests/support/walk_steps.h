// The steps of a scripted game, as a player would say them: click a
// caption, answer the next box, type a name, expect a screen or a text.
// Each step goes into the transcript; a step that cannot be taken fails the
// test with the last lines of the transcript, and the steps after it do
// nothing (one fault, one failure).
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <utility>

#include "support/fakes.h"
#include "support/transcript.h"
#include "ui/services.h"

namespace qmtest {

class Walk {
 public:
  Walk(TestServices& services, Transcript& transcript)
      : services_(services), transcript_(transcript) {}

  // Clicks the control showing this caption on the topmost screen that
  // shows one and takes input ("&" marks of the caption ignored).
  void Click(const QString& caption);
  // The same on a given screen.
  void ClickOn(const QString& screen, const QString& caption);
  // Clicks or double-clicks a control by its name (a picture, a list).
  void Press(const QString& screen, const QString& control);
  void DoubleClick(const QString& screen, const QString& control);
  // Types into whatever has the keyboard focus.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void Type(const QString& text);
  // Picks an entry of a list box by its text.
  void Pick(const QString& screen, const QString& list, const QString& entry);

  // Walks a maze (the cave or a level) by its buttons: F "Move Forward",
  // L "Turn Left", R "Turn Right", blanks ignored. The route may end by
  // leaving the screen (a door, a hole); leaving it earlier fails the step.
  // With whenHeld: when the maze stops taking clicks before the route's end
  // (a fight on the way), whenHeld is called to get past it and the route
  // goes on if the maze takes clicks again.
  void Route(const QString& screen, const QString& route,
             const std::function<bool()>& whenHeld = nullptr);

  // A fight fought to its end by clicking "Attack": one line for the
  // transcript with the foes, the attacks made and the outcome. With the
  // hidden cheat the party's health comes back every ten seconds, and ten
  // seconds pass after each attack.
  void Fight(bool cheating = false, int maxRounds = 200);

  // Opens the hidden Cheats menu of the main menu by its chord on "Exit" and
  // takes the entry of that caption ("&" marks ignored).
  void Cheat(const QString& caption);

  // Clicks the caption again and again while the screen is up (at most
  // maxClicks times): a fight fought to its end. With an answer, each click
  // is followed by one Yes/No box answered so.
  void ClickWhileUp(const QString& caption, const QString& screen,
                    std::optional<ui::Answer> answering = std::nullopt, int maxClicks = 100);

  // The next random numbers the game draws (what decides a road battle);
  // the rest come from the test's fixed stream.
  void NextRolls(std::initializer_list<double> values);

  // Answers for the boxes the next steps open, in order.
  void Answer(ui::Answer answer);
  void Enter(const QString& text);

  // Time passes: the game's timers fire.
  void Wait(int ms);
  // Time passes until the check holds (at most maxMs).
  void WaitUntil(const QString& what, const std::function<bool()>& check, int maxMs = 60000);
  // Time passes until the screen is up and takes input (at most maxMs).
  void WaitForScreen(const QString& screen, int maxMs = 60000);

  // The walk starts from a saved game: the file (a path, or a name under
  // tests/fixtures/saves/) is loaded as the player loads one, and the map
  // comes up. The game's screens must be registered.
  void StartFrom(const QString& savedGame);

  // The screen is visible and takes input.
  void ExpectScreen(const QString& screen);
  // A box holding text opened since the last step began.
  void ExpectBox(const QString& text);
  // A control shows exactly this text.
  void ExpectCaption(const QString& screen, const QString& control, const QString& text);
  // A check of the game, named for the transcript.
  void Expect(const QString& what, bool holds);
  // A field of the game state, by its name ("OgreQuest", "TownNumber",
  // "Member2HP"...), holds this value.
  void ExpectFlag(const QString& name, double value);
  void ExpectFlag(const QString& name, const QString& text);

  bool Ok() const { return ok_; }

  // Called as each step begins, before it is written down or taken, while
  // the walk is still going: a caller that does not own the walk acts
  // between its steps (saves the game at a stage, say).
  void BeforeEachStep(std::function<void()> call) { beforeEachStep_ = std::move(call); }

 private:
  bool Begin(const QString& step);
  void Fail(const QString& why);
  // Lets time pass in slices until the check holds; false when maxMs pass
  // first.
  bool PassTime(const std::function<bool()>& check, int maxMs);

  TestServices& services_;
  Transcript& transcript_;
  size_t boxesAtStepStart_ = 0;  // the boxes opened before this step
  bool ok_ = true;
  std::function<void()> beforeEachStep_;
};

}  // namespace qmtest
