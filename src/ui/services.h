// The services every screen and rule reaches through the layer: message and
// input boxes, sound, the clock, random numbers, timers and the end of the
// program. The game installs the Qt implementations at start-up; tests install
// scripted fakes (tests/support).
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace ui {

// Message-box buttons, icons and answers, as the original toolkit had them.
// YesNoWithoutDefault: neither button holds the keyboard when the box opens,
// so Enter answers nothing until Tab, an arrow key or a click picks one (a
// question whose Yes cannot be taken back); the underlined letters answer.
enum class Buttons { Ok, YesNo, YesNoWithoutDefault };
enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Answer { Ok, Yes, No };

// A box's title: std::nullopt shows the game's title "Quellmark I.";
// an empty string shows an empty title bar.
using Title = std::optional<QString>;

inline constexpr const char* kGameTitle = "Quellmark I.";

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Modal message box. A lone CR or CR LF in text is a line break.
  virtual Answer Message(const QString& text, Buttons buttons, Icon icon, const Title& title) = 0;
  // Modal input box. Cancel gives an empty answer.
  virtual QString Input(const QString& prompt, const Title& title, const QString& preset) = 0;
};

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Plays a WAV file without waiting; a new sound cuts off the playing one.
  // A missing or unplayable file is silent.
  virtual void PlayFile(const QString& path) = 0;
  // Stops every sound ("close all").
  virtual void StopAll() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since midnight with their fraction, in single precision.
  virtual float SecondsSinceMidnight() = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  // Uniform in [0, 1).
  virtual double Rnd() = 0;
  // Mixes seed into the generator's state: two reseeds with the same value
  // do not replay the same numbers.
  virtual void Randomize(double seed) = 0;
};

// One-shot and repeating timers. Tests replace them with fake timers that
// fire when the test advances time.
class Timers {
 public:
  virtual ~Timers() = default;
  // Calls tick every interval ms until stopped; returns an id above 0.
  int Start(int intervalMs, std::function<void()> tick) {
    return StartAfter(intervalMs, intervalMs, std::move(tick));
  }
  // The same, the first tick coming after firstMs (a paused timer going on).
  virtual int StartAfter(int firstMs, int intervalMs, std::function<void()> tick) = 0;
  // Milliseconds until the timer's next tick.
  virtual int Remaining(int id) const = 0;
  virtual void Stop(int id) = 0;
};

class Terminator {
 public:
  virtual ~Terminator() = default;
  // Ends the process at once. Tests record the call instead.
  virtual void Terminate() = 0;
};

struct Services {
  Dialogs* dialogs = nullptr;
  SoundPlayer* sound = nullptr;
  Clock* clock = nullptr;
  Random* random = nullptr;
  Timers* timers = nullptr;
  Terminator* terminator = nullptr;
};

// The installed services. Set once by main() or by a test fixture.
Services& Svc();

// Shorthands over the installed services.
Answer MsgBox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
              const Title& title = std::nullopt);
// A message with an OK button and no icon. The title is always written where
// the line is said: kNoTitle shows the game's title, kEmptyTitle an empty bar.
inline const Title kNoTitle = std::nullopt;
inline const Title kEmptyTitle = QString();
void Say(const QString& text, const Title& title);
// A Yes/No question with no icon; true for Yes.
bool Ask(const QString& text, const Title& title);
// The same where an Enter pressed out of habit must not answer: neither
// button is the default.
bool AskWithoutDefault(const QString& text, const Title& title);
QString InputBox(const QString& prompt, const Title& title = std::nullopt,
                 const QString& preset = QString());
double Rnd();
void Randomize(double seed);
float SecondsSinceMidnight();
void PlayFile(const QString& path);

// Random roll as the game writes it: floor(n * Rnd()) + 1.
int Roll(int n);

// Ends the program: stops all sound and ends the process at once, from any
// depth of nested loops. Nothing is saved and no close handler runs.
void EndProgram();
// True once EndProgram has been called; every wait returns when it is.
bool ProgramEnding();
// The screen registry wakes its waits and boxes through this when the
// program ends (the services know nothing of windows).
void SetEndingNotifier(std::function<void()> notify);
// Test use only: forget a recorded EndProgram.
void ResetProgramEnding();

}  // namespace ui
