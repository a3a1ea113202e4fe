// Test main: a headless QApplication for every test program.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/screen_names_check.h"

// Qt keeps some allocations for the life of the process; leak reports on them
// say nothing about the game.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}
extern "C" const char* __ubsan_default_options() {
  return "print_stacktrace=1:halt_on_error=1";
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QM_SOURCE_DIR")) qputenv("QM_SOURCE_DIR", QM_DEFAULT_SOURCE_DIR);
  if (qEnvironmentVariableIsEmpty("QM_DATA_DIR")) qputenv("QM_DATA_DIR", QM_DEFAULT_DATA_DIR);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  qmtest::CheckPlaceholderNames();
  return RUN_ALL_TESTS();
}
