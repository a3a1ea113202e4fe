/*
 * Keeps one process-wide failure sink, made on first use; ReportFailure hands each message to it
 * when one is set and otherwise adds a gtest failure.
 */
#include "support/failure_sink.h"

#include <gtest/gtest.h>

#include <utility>

namespace qmtest {

namespace {

FailureSink& Sink() {
  static FailureSink sink;
  return sink;
}

}  // namespace

FailureSink SetFailureSink(FailureSink sink) {
  return std::exchange(Sink(), std::move(sink));
}

void ReportFailure(const std::string& message) {
  if (Sink()) {
    Sink()(message);
    return;
  }
  ReportFailureToTest(message);
}

void ReportFailureToTest(const std::string& message) {
  ADD_FAILURE() << message;
}

}  // namespace qmtest
