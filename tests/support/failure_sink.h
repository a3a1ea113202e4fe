// Where the faults a scripted game finds go: to the running test as its
// failure, or, in the story benchmark (no test running), to a count of its
// own. The fakes, the walk steps, the screen driver, the transcript and the
// golden files all report here.
#pragma once

#include <functional>
#include <sstream>
#include <string>

namespace qmtest {

using FailureSink = std::function<void(const std::string&)>;

// Sends every failure to sink from now on (an empty sink: the running test's
// failure again); returns the sink it replaces.
FailureSink SetFailureSink(FailureSink sink);

void ReportFailure(const std::string& message);
// The running test's failure, whatever the sink.
void ReportFailureToTest(const std::string& message);

// A failure written as a stream, reported when the statement ends:
// QM_ADD_FAILURE() << "what" << went << "wrong";
class Failure {
 public:
  Failure() = default;
  Failure(const Failure&) = delete;
  Failure& operator=(const Failure&) = delete;
  ~Failure() { ReportFailure(text_.str()); }
  template <class T>
  Failure& operator<<(const T& value) {
    text_ << value;
    return *this;
  }

 private:
  std::ostringstream text_;
};

}  // namespace qmtest

#define QM_ADD_FAILURE() ::qmtest::Failure()
