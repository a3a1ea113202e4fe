// Scripted and recording fakes for every service of the layer. A test
// installs them all with TestServices; each records what the game asked of
// it so the test can assert the transcript.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "support/qt_print.h"
#include "ui/services.h"
#include "ui/wait.h"

namespace qmtest {

struct BoxRecord {
  bool isInput = false;
  QString text;  // message text or input prompt
  ui::Buttons buttons = ui::Buttons::Ok;
  ui::Icon icon = ui::Icon::None;
  ui::Title title;  // as given: nullopt when none was given
  QString preset;   // input boxes only
};

// Message boxes with an OK button answer OK by themselves; Yes/No boxes and
// input boxes take their answer from the queue and fail the test at once
// when it is empty (naming the box and the open screens); a flow that keeps
// asking after that is stopped. Every box is recorded.
class ScriptedDialogs : public ui::Dialogs {
 public:
  ui::Answer Message(const QString& text, ui::Buttons buttons, ui::Icon icon,
                     const ui::Title& title) override;
  QString Input(const QString& prompt, const ui::Title& title, const QString& preset) override;

  void QueueAnswer(ui::Answer answer) { answers_.push_back(answer); }
  void QueueYes() { QueueAnswer(ui::Answer::Yes); }
  void QueueNo() { QueueAnswer(ui::Answer::No); }
  void QueueInput(const QString& text) { inputs_.push_back(text); }

  // Told of each box as it opens, before anything else runs inside it.
  std::function<void(const BoxRecord&)> onRecord;
  // Told of the answer each Yes/No box was given, as it closes.
  std::function<void(const BoxRecord&, ui::Answer)> onAnswer;
  // Runs inside each box before it is answered (a box is modal: timers and
  // other events would still run while it is open).
  std::function<void(const BoxRecord&)> whileOpen;
  // Runs once, inside the next box that opens (after whileOpen). Queued
  // actions go to the boxes in the order they open, so a flow nested inside
  // a box (a box opened by an action) takes the next action.
  void DoInsideNextBox(std::function<void()> action) { insideNext_.push_back(std::move(action)); }

  const std::vector<BoxRecord>& Boxes() const { return boxes_; }
  QStringList Texts() const;
  bool QueuesEmpty() const { return answers_.empty() && inputs_.empty(); }
  void Clear() { boxes_.clear(); }

 private:
  void WhileOpen(const BoxRecord& box);
  void Unscripted(const char* kind, const QString& text);

  std::vector<BoxRecord> boxes_;
  std::deque<ui::Answer> answers_;
  std::deque<QString> inputs_;
  std::deque<std::function<void()>> insideNext_;
  int unscripted_ = 0;
};

// What a local wait does when it would sleep (no player in a test): runs the
// next scripted step, or fails the test at once, naming the wait and the
// open screens, and gives the wait up.
class ScriptedWaits : public ui::IdleWaits {
 public:
  bool Idle(const QString& what) override;
  void QueueStep(std::function<void()> step) { steps_.push_back(std::move(step)); }
  int Remaining() const { return static_cast<int>(steps_.size()); }

 private:
  std::deque<std::function<void()>> steps_;
};

// The open screens, bottom first, for failure messages.
std::string OpenScreensText();

// Random numbers in the order queued; every reseed is recorded. Drawing from
// an empty queue fails the test (it catches unexpected draws and endless
// redraw loops).
class ScriptedRandom : public ui::Random {
 public:
  double Rnd() override;
  void Randomize(double seed) override { seeds_.push_back(seed); }

  // Once the queue is empty, draws come from a fixed stream started from
  // seed instead of failing the test (a long scripted game queues only the
  // draws that decide what it checks).
  void ThenSeeded(quint32 seed);

  void Queue(std::initializer_list<double> values);
  void Queue(double value) { values_.push_back(value); }
  // Queues the raw value that makes floor(n * Rnd()) + 1 give k.
  void QueueRoll(int k, int n) { values_.push_back((k - 0.5) / n); }
  const std::vector<double>& Seeds() const { return seeds_; }
  size_t Remaining() const { return values_.size(); }

 private:
  std::deque<double> values_;
  std::vector<double> seeds_;
  int overdrawn_ = 0;
  std::optional<quint32> stream_;
};

class FixedClock : public ui::Clock {
 public:
  float SecondsSinceMidnight() override { return now; }
  float now = 36000.0f;
};

class RecordingSound : public ui::SoundPlayer {
 public:
  void PlayFile(const QString& path) override {
    played.push_back(path);
    if (onPlay) onPlay(path);
  }
  std::function<void(const QString&)> onPlay;
  void StopAll() override { ++stops; }
  QStringList played;
  int stops = 0;
};

// Timers that fire only when the test advances time.
class FakeTimers : public ui::Timers {
 public:
  int StartAfter(int firstMs, int intervalMs, std::function<void()> tick) override;
  int Remaining(int id) const override;
  void Stop(int id) override { timers_.erase(id); }
  // Moves time on by ms, firing every timer that falls due, in time order.
  void Advance(int ms);
  int Running() const { return static_cast<int>(timers_.size()); }
  long long Now() const { return now_; }

 private:
  struct Entry {
    int interval;
    long long due;
    std::function<void()> tick;
  };
  std::map<int, Entry> timers_;
  int nextId_ = 1;
  long long now_ = 0;
};

class RecordingTerminator : public ui::Terminator {
 public:
  void Terminate() override { ++calls; }
  int calls = 0;
};

// Puts a service in place of another for one scope and the one it replaced
// back when the scope ends, so no service is left pointing at a test's
// local object once the test body has returned.
template <typename Service>
class ScopedService {
 public:
  ScopedService(Service*& slot, Service* replacement) : slot_(slot), saved_(slot) {
    slot_ = replacement;
  }
  ~ScopedService() { slot_ = saved_; }
  ScopedService(const ScopedService&) = delete;
  ScopedService& operator=(const ScopedService&) = delete;

 private:
  Service*& slot_;
  Service* saved_;
};

// Installs every fake into the layer's services for the lifetime of the
// object, and puts the previous services back afterwards.
class TestServices {
 public:
  TestServices();
  ~TestServices();
  TestServices(const TestServices&) = delete;
  TestServices& operator=(const TestServices&) = delete;

  ScriptedDialogs dialogs;
  ScriptedRandom random;
  FixedClock clock;
  RecordingSound sound;
  FakeTimers timers;
  RecordingTerminator terminator;
  ScriptedWaits waits;

 private:
  ui::Services saved_;
  ui::IdleWaits* savedWaits_;
};

}  // namespace qmtest
