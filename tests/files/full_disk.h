// A full disk without root, for the tests of the game's writers.
//
// FullDisk lowers this process's file-size limit (the soft RLIMIT_FSIZE, which
// any user may lower and raise again up to the hard limit) while it lives:
// a write that would take any regular file past `room` bytes fails, as a
// write to a full disk does. The game's code runs unchanged against the real
// file system: temporary files, renames and in-place writes all meet the
// limit where they would meet a full disk. SIGXFSZ, which the kernel sends
// with such a failure, is ignored meanwhile so the write only reports it.
//
// Keep the scope to the writer call: nothing else should write files (test
// logs included) while the disk is "full".
//
// WithoutRoot runs a function in a child process that has given up root, so
// that folder permissions hold even when the tests run as root.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QStringList>
#include <csignal>
#include <functional>

namespace qmtest {

class FullDisk {
 public:
  explicit FullDisk(rlim_t room = 0) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = room;
    active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  // False when the limit could not be set (the test then proves nothing).
  bool active() const { return active_; }

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = SIG_DFL;
  bool active_ = false;
};

// Runs body in a child process; a child of root first becomes the user
// "nobody" (65534). Gives back body's result, or -1 when the child failed.
inline int WithoutRoot(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(250);
    _exit(body());
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Every file in a folder, hidden ones included: a failed save leaves none
// behind.
inline QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

}  // namespace qmtest
