/*
 * Implements the scripted fakes. Each dialog box is recorded, runs its hooks and any queued action
 * while open, then takes its answer from a queue. Random draws come from a queue and then from an
 * optional xorshift stream. Timers fire only inside Advance, and idle waits run queued steps. Each
 * shortfall is reported once through QM_ADD_FAILURE, and a run that keeps hitting it is stopped by
 * an exception. TestServices swaps all fakes into ui::Svc() and the idle waits for its lifetime
 * and restores both in its destructor.
 */
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/failure_sink.h"
#include "ui/screen_manager.h"

namespace qmtest {

std::string OpenScreensText() {
  const QStringList open = ui::Screens().StackingOrder();
  return open.isEmpty() ? std::string("none") : open.join(", ").toStdString();
}

void ScriptedDialogs::WhileOpen(const BoxRecord& box) {
  // The screen manager is told of the box around the hooks and the queued action, so code run
  // inside it sees a box open.
  ui::Screens().BoxOpened();
  if (whileOpen) whileOpen(box);
  if (!insideNext_.empty()) {
    std::function<void()> action = std::move(insideNext_.front());
    insideNext_.pop_front();
    action();
  }
  ui::Screens().BoxClosed();
}

void ScriptedDialogs::Unscripted(const char* kind, const QString& text) {
  // Only the first unscripted box is reported; later ones only count, so one missing answer gives
  // one failure.
  if (unscripted_++ == 0) {
    QM_ADD_FAILURE() << "Unexpected " << kind << " box, nothing scripted: \"" << text.toStdString()
                     << "\"; open screens: " << OpenScreensText();
  }
  // A flow that keeps asking would never end: stop it.
  if (unscripted_ > 1000) throw std::runtime_error("endless unscripted boxes");
}

ui::Answer ScriptedDialogs::Message(const QString& text, ui::Buttons buttons, ui::Icon icon,
                                    const ui::Title& title) {
  BoxRecord box{false, text, buttons, icon, title, QString()};
  boxes_.push_back(box);
  if (onRecord) onRecord(box);
  WhileOpen(box);
  // OK boxes answer by themselves, take nothing from the answer queue and skip onAnswer.
  if (buttons == ui::Buttons::Ok) return ui::Answer::Ok;
  if (answers_.empty()) {
    Unscripted("Yes/No", text);
    return ui::Answer::No;
  }
  const ui::Answer answer = answers_.front();
  answers_.pop_front();
  if (onAnswer) onAnswer(box, answer);
  return answer;
}

QString ScriptedDialogs::Input(const QString& prompt, const ui::Title& title,
                               const QString& preset) {
  BoxRecord box{true, prompt, ui::Buttons::Ok, ui::Icon::None, title, preset};
  boxes_.push_back(box);
  if (onRecord) onRecord(box);
  WhileOpen(box);
  if (inputs_.empty()) {
    Unscripted("input", prompt);
    return QString();
  }
  const QString answer = inputs_.front();
  inputs_.pop_front();
  return answer;
}

QStringList ScriptedDialogs::Texts() const {
  QStringList texts;
  for (const BoxRecord& box : boxes_) texts << box.text;
  return texts;
}

void ScriptedRandom::ThenSeeded(quint32 seed) {
  // Zero would make xorshift return zero forever, so it becomes 1.
  stream_ = seed ? seed : 1u;
}

double ScriptedRandom::Rnd() {
  if (values_.empty() && stream_) {
    // xorshift32: the same numbers on every machine and in every build.
    quint32 x = *stream_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    stream_ = x;
    // A nonzero state stays nonzero, so the result lies strictly between 0 and 1.
    return static_cast<double>(x) / 4294967296.0;
  }
  if (values_.empty()) {
    if (overdrawn_++ == 0) QM_ADD_FAILURE() << "Random number drawn but none was scripted";
    // A loop that keeps drawing would never end: stop it.
    if (overdrawn_ > 10000) throw std::runtime_error("endless random draws");
    return 0.0;
  }
  const double value = values_.front();
  values_.pop_front();
  return value;
}

void ScriptedRandom::Queue(std::initializer_list<double> values) {
  for (double v : values) values_.push_back(v);
}

int FakeTimers::StartAfter(int firstMs, int intervalMs, std::function<void()> tick) {
  const int id = nextId_++;
  timers_[id] = Entry{intervalMs, now_ + firstMs, std::move(tick)};
  return id;
}

int FakeTimers::Remaining(int id) const {
  auto it = timers_.find(id);
  return it == timers_.end() ? 0 : static_cast<int>(std::max(0LL, it->second.due - now_));
}

void FakeTimers::Advance(int ms) {
  const long long end = now_ + ms;
  for (;;) {
    int nextId = 0;
    // Starting above end limits firing to timers due by end; the strict less-than picks the lowest
    // id among timers due together, as the map iterates in id order.
    long long nextDue = end + 1;
    for (const auto& [id, entry] : timers_) {
      if (entry.due < nextDue) {
        nextDue = entry.due;
        nextId = id;
      }
    }
    if (nextId == 0) break;
    now_ = nextDue;
    Entry& entry = timers_[nextId];
    // A timer with interval 0 or less moves on 1 ms, so the loop cannot fire it forever at one
    // instant. For example, first 100 and interval 50 with Advance(200) from 0 fires at 100, 150
    // and 200.
    entry.due += entry.interval > 0 ? entry.interval : 1;
    std::function<void()> tick = entry.tick;  // the tick may stop its own timer
    tick();
  }
  now_ = end;
}

bool ScriptedWaits::Idle(const QString& what) {
  if (steps_.empty()) {
    QM_ADD_FAILURE() << "A wait would sleep with nothing scripted: waiting for "
                     << what.toStdString() << "; open screens: " << OpenScreensText();
    return false;
  }
  std::function<void()> step = std::move(steps_.front());
  steps_.pop_front();
  step();
  return true;
}

TestServices::TestServices() : saved_(ui::Svc()), savedWaits_(ui::InstalledIdleWaits()) {
  ui::SetIdleWaits(&waits);
  ui::Services& s = ui::Svc();
  s.dialogs = &dialogs;
  s.random = &random;
  s.clock = &clock;
  s.sound = &sound;
  s.timers = &timers;
  s.terminator = &terminator;
  ui::ResetProgramEnding();
}

TestServices::~TestServices() {
  ui::Svc() = saved_;
  ui::SetIdleWaits(savedWaits_);
  ui::ResetProgramEnding();
}

}  // namespace qmtest
