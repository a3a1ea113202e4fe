#include "ui/paths.h"

#include <gtest/gtest.h>

namespace {

struct JoinCase {
  const char* folder;
  const char* segment;
  const char* expected;
};

TEST(JoinGamePath, TurnsBackslashSegmentsIntoNativePaths) {
  const JoinCase cases[] = {
      {"/home/a/.local/share/quellmark", "\\SAVE\\GAME1.GAM",
       "/home/a/.local/share/quellmark/SAVE/GAME1.GAM"},
      {"/home/a/q/", "\\CHARS\\Bob.CHA", "/home/a/q/CHARS/Bob.CHA"},
      {"/g", "\\Dragon.WAV", "/g/Dragon.WAV"},
      {"/g", "Heart1.MAP", "/g/Heart1.MAP"},
      {"/", "\\SAVE", "/SAVE"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::JoinGamePath(c.folder, c.segment), QString(c.expected)) << c.segment;
  }
}

TEST(MatchesPattern, IsCaseInsensitive) {
  EXPECT_TRUE(ui::MatchesPattern("x.gam", "*.GAM"));
  EXPECT_TRUE(ui::MatchesPattern("X.GAM", "*.GAM"));
  EXPECT_TRUE(ui::MatchesPattern("Bob.Cha", "*.CHA"));
  EXPECT_FALSE(ui::MatchesPattern("x.gam.bak", "*.GAM"));
  EXPECT_FALSE(ui::MatchesPattern("x.cha", "*.GAM"));
}

}  // namespace
