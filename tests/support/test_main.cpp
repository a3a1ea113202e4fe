// Test main: a headless QApplication for every test program.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/game.h"
#include "support/screen_names_check.h"

// Leak checks are on. Qt and the libraries below it keep some allocations
// for the life of the process; tests/support/lsan.supp names those (and only
// those).
extern "C" const char* __asan_default_options() {
  return "detect_leaks=1";
}
extern "C" const char* __lsan_default_options() {
  return "suppressions=" QM_DEFAULT_SOURCE_DIR "/tests/support/lsan.supp:print_suppressions=0";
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
  // What the game's set-up installs beside its screens, for every test; the
  // fixtures install it afresh between tests.
  qm::InstallOutcomes();
  return RUN_ALL_TESTS();
}
