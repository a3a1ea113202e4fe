/*
 * Records what the player saw as lines, in order. The constructor hooks the screen manager's Shown
 * signal and the fake dialogs' record callback; KeepStoryDetail adds hooks for sounds and answers.
 * Every line goes through Add, which keeps it in memory and, when QM_TRANSCRIPT names a file,
 * writes and flushes it at once. The destructor clears every hook the transcript may have set, so
 * no service calls into a destroyed transcript. In story mode, lines raised while BattleScreen is
 * open are dropped, except the battle screen's own showing.
 */
#include "support/transcript.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "support/failure_sink.h"
#include "ui/screen_manager.h"

namespace qmtest {

namespace {

// An unset title adds nothing; a set one is bracketed with a trailing space, as "[Save] ".
QString TitleText(const ui::Title& title) {
  return title ? QStringLiteral("[%1] ").arg(*title) : QString();
}

QString BoxLine(const BoxRecord& box) {
  // The "box" kind is padded to the width of "input " so the texts of both kinds line up.
  const QString kind = box.isInput ? QStringLiteral("input ") : QStringLiteral("box   ");
  QString text = box.text;
  // A CR alone breaks a box's line as CR LF does.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // Each break shows as " / " so a box stays on one line: "Yes\r\nNo" becomes "Yes / No".
  text.replace(QLatin1Char('\n'), QStringLiteral(" / "));
  return kind + TitleText(box.title) + text;
}

bool InFight() {
  return ui::Screens().IsOpen(QStringLiteral("BattleScreen"));
}

}  // namespace

Transcript::Transcript(TestServices& services, const QString& title) : services_(services) {
  const QString path = qEnvironmentVariable("QM_TRANSCRIPT");
  if (!path.isEmpty()) {
    // The first transcript of a run starts the file afresh; the tests after
    // it add theirs below, each under its name.
    static QStringList started;
    file_.setFileName(path);
    const auto mode = started.contains(path) ? QIODevice::Append : QIODevice::Truncate;
    if (!file_.open(QIODevice::WriteOnly | mode | QIODevice::Text)) {
      QM_ADD_FAILURE() << "QM_TRANSCRIPT: cannot write " << path.toStdString();
    }
    started << path;
  }
  if (!title.isEmpty()) {
    Add(QStringLiteral("==== ") + title);
  } else if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
    Add(QStringLiteral("==== %1.%2").arg(test->test_suite_name(), test->name()));
  }
  // In story mode, every screen shown during a fight is dropped except BattleScreen itself.
  shown_ = QObject::connect(&ui::Screens(), &ui::ScreenManager::Shown, [this](const QString& name) {
    if (story_ && InFight() && name != QLatin1String("BattleScreen")) return;
    Add(QStringLiteral("screen ") + name);
  });
  services_.dialogs.onRecord = [this](const BoxRecord& box) {
    if (story_ && InFight()) return;
    Add(BoxLine(box));
  };
}

Transcript::~Transcript() {
  QObject::disconnect(shown_);
  services_.dialogs.onRecord = nullptr;
  services_.dialogs.onAnswer = nullptr;
  services_.sound.onPlay = nullptr;
}

void Transcript::KeepStoryDetail() {
  story_ = true;
  services_.sound.onPlay = [this](const QString& path) {
    if (InFight()) return;
    Add(QStringLiteral("sound  ") + QFileInfo(path).fileName());
  };
  services_.dialogs.onAnswer = [this](const BoxRecord&, ui::Answer answer) {
    if (InFight()) return;
    Add(answer == ui::Answer::Yes ? QStringLiteral("answer Yes") : QStringLiteral("answer No"));
  };
}

void Transcript::Add(const QString& line) {
  lines_ << line;
  if (file_.isOpen()) {
    file_.write(line.toUtf8() + '\n');
    // Flushed after each line so a crash still leaves every line written before it.
    file_.flush();
  }
}

std::string Transcript::Tail(int n) const {
  QString text = QStringLiteral("\nThe last lines of the transcript:");
  // An n larger than the line count starts from the first line.
  for (qsizetype k = std::max<qsizetype>(0, lines_.size() - n); k < lines_.size(); ++k) {
    text += QStringLiteral("\n  ") + lines_[k];
  }
  return text.toStdString();
}

bool Transcript::HasSince(int from, const QString& text) const {
  for (qsizetype k = from; k < lines_.size(); ++k) {
    if (lines_[k].contains(text)) return true;
  }
  return false;
}

}  // namespace qmtest
