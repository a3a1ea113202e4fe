// What the player saw, in order: every screen shown, every message and input
// box with its title, and the steps a scripted game took. With
// QM_TRANSCRIPT=FILE the lines also go to that file as they happen, so a
// crash still leaves them.
#pragma once

#include <QFile>
#include <QMetaObject>
#include <QString>
#include <QStringList>

#include "support/fakes.h"

namespace qmtest {

class Transcript {
 public:
  // The first line names the running test; or the title, when one is given
  // (a walk played outside a test).
  explicit Transcript(TestServices& services, const QString& title = QString());
  ~Transcript();
  Transcript(const Transcript&) = delete;
  Transcript& operator=(const Transcript&) = delete;

  // For the story's walks: the sounds played and the answers given go in
  // too, and nothing a fight shows while the battle screen is open (the
  // walk's Fight step sums the fight up in one line).
  void KeepStoryDetail();

  void Add(const QString& line);
  const QStringList& Lines() const { return lines_; }
  // The last n lines, one a line, for a failure message.
  std::string Tail(int n = 10) const;
  // Whether some line from index `from` on holds text.
  bool HasSince(int from, const QString& text) const;

 private:
  TestServices& services_;
  QStringList lines_;
  QFile file_;
  QMetaObject::Connection shown_;
  bool story_ = false;
};

}  // namespace qmtest
