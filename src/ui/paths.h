// Paths: the game joins its folder with fixed "\NAME" segments; these helpers
// turn them into native paths and find installed data files.
#pragma once

#include <QString>

namespace ui {

// Joins a folder with a fixed segment written with backslashes ("\SAVE\A.GAM").
// The segment's backslashes become separators; its case is kept.
QString JoinGamePath(const QString& folder, const QString& segment);

// The installed data folder: "game/" beside the executable in a build tree,
// "../share/quellmark/" beside it when installed. Empty when neither exists.
QString InstalledDataDir();
// Overrides InstalledDataDir() (tests; empty restores the default).
void SetInstalledDataDir(const QString& dir);

// Finds a data file by its exact name: in gamePath first, then in dataDir.
// Returns the path found, or the path in gamePath when neither has it.
QString FindDataFile(const QString& gamePath, const QString& dataDir, const QString& name);

// Case-insensitive match of a file name against a "*.EXT" style pattern.
bool MatchesPattern(const QString& fileName, const QString& pattern);

}  // namespace ui
