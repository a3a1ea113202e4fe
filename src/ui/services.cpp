/*
 * Routes the layer's box, random, clock and sound shorthands to the implementations held in the
 * one Services instance, and keeps the program-ending flag. EndProgram sets that flag before it
 * stops sound and terminates, so anything that runs afterwards, including the notifier when the
 * terminator returns, already sees ProgramEnding() as true.
 */
#include "ui/services.h"

#include <cmath>

namespace ui {

namespace {
bool g_ending = false;
std::function<void()> g_endingNotifier;
}  // namespace

void SetEndingNotifier(std::function<void()> notify) {
  g_endingNotifier = std::move(notify);
}

Services& Svc() {
  // A function-local static, so every caller shares one instance; its pointers stay null until
  // something installs them.
  static Services services;
  return services;
}

Answer MsgBox(const QString& text, Buttons buttons, Icon icon, const Title& title) {
  return Svc().dialogs->Message(text, buttons, icon, title);
}

void Say(const QString& text, const Title& title) {
  MsgBox(text, Buttons::Ok, Icon::None, title);
}

bool Ask(const QString& text, const Title& title) {
  return MsgBox(text, Buttons::YesNo, Icon::None, title) == Answer::Yes;
}

bool AskWithoutDefault(const QString& text, const Title& title) {
  return MsgBox(text, Buttons::YesNoWithoutDefault, Icon::None, title) == Answer::Yes;
}

QString InputBox(const QString& prompt, const Title& title, const QString& preset) {
  return Svc().dialogs->Input(prompt, title, preset);
}

double Rnd() {
  return Svc().random->Rnd();
}

void Randomize(double seed) {
  Svc().random->Randomize(seed);
}

float SecondsSinceMidnight() {
  return Svc().clock->SecondsSinceMidnight();
}

void PlayFile(const QString& path) {
  // Only sound is checked for null here; dialogs, random and clock are used directly and so must
  // be installed before these calls.
  if (Svc().sound) Svc().sound->PlayFile(path);
}

int Roll(int n) {
  // Example: n = 6 with Rnd() = 0.999 gives floor(5.994) + 1 = 6, and Rnd() = 0 gives 1, so a
  // positive n yields 1..n.
  return static_cast<int>(std::floor(n * Rnd())) + 1;
}

void EndProgram() {
  g_ending = true;
  if (Svc().sound) Svc().sound->StopAll();
  if (Svc().terminator) Svc().terminator->Terminate();
  // Where the terminator returns (tests), every wait and box unwinds.
  if (g_endingNotifier) g_endingNotifier();
}

bool ProgramEnding() {
  return g_ending;
}

void ResetProgramEnding() {
  g_ending = false;
}

}  // namespace ui
