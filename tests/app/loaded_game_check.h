// What loading a saved game leaves behind, checked the same way by every
// screen that loads one.
#pragma once

#include <gtest/gtest.h>

#include "files/saved_game.h"
#include "state/game_state.h"

namespace qmtest {

// loaded is the game after the load, saved the game as it was saved, later
// the game just before the load (its unsaved story flags all set). The saved
// items are back as saved, the story's unsaved flags start over, and every
// other field is as it was later. Call it under ASSERT_NO_FATAL_FAILURE.
inline void ExpectLoadedOver(const qm::GameState& loaded, const qm::GameState& saved,
                             const qm::GameState& later) {
  const qm::SavedGame got = qm::CaptureSavedGame(loaded);
  const qm::SavedGame want = qm::CaptureSavedGame(saved);
  EXPECT_EQ(got.numbers, want.numbers);
  EXPECT_EQ(got.texts, want.texts);
  ASSERT_TRUE(later.BorckCampOutcome != 0 && later.ChickenFlight != 0 && later.BreakinPending != 0);
  EXPECT_EQ(loaded.BorckCampOutcome, 0);
  EXPECT_EQ(loaded.ChickenFlight, 0);
  EXPECT_EQ(loaded.BreakinPending, 0);
  qm::GameState expected = later;
  expected.BorckCampOutcome = 0;
  expected.ChickenFlight = 0;
  expected.BreakinPending = 0;
  // Put the saved items back to the later values: everything else must
  // never have moved.
  qm::GameState rest = loaded;
  qm::ApplySavedGame(qm::CaptureSavedGame(later), rest);
  EXPECT_EQ(rest, expected);
}

}  // namespace qmtest
