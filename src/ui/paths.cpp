/*
 * Path helpers built on Qt file checks: JoinGamePath normalises the game's backslash segments,
 * InstalledDataDir picks the data folder unless a test override is set, and FindDataFile uses both
 * to look in the game folder before the data folder.
 */
#include "ui/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace ui {

namespace {
QString& DataDirOverride() {
  static QString dir;
  return dir;
}
}  // namespace

// Example: folder "/g/" and segment "\SAVE\A.GAM" give tail "SAVE/A.GAM" and head "/g", so the
// result is "/g/SAVE/A.GAM"; a lone "/" folder keeps its slash, giving "/SAVE/A.GAM".
QString JoinGamePath(const QString& folder, const QString& segment) {
  QString tail = segment;
  tail.replace('\\', '/');
  while (tail.startsWith('/')) tail.remove(0, 1);
  if (folder.isEmpty()) return tail;
  QString head = folder;
  while (head.size() > 1 && head.endsWith('/')) head.chop(1);
  if (tail.isEmpty()) return head;
  return head.endsWith('/') ? head + tail : head + '/' + tail;
}

QString InstalledDataDir() {
  if (!DataDirOverride().isEmpty()) return DataDirOverride();
  const QString exeDir = QCoreApplication::applicationDirPath();
  const QString candidates[] = {exeDir + "/game", exeDir + "/../share/quellmark"};
  for (const QString& dir : candidates) {
    if (QFileInfo(dir).isDir()) return QDir::cleanPath(dir);
  }
  return QString();
}

void SetInstalledDataDir(const QString& dir) {
  DataDirOverride() = dir;
}

QString FindDataFile(const QString& gamePath, const QString& dataDir, const QString& name) {
  const QString inGame = JoinGamePath(gamePath, name);
  if (!gamePath.isEmpty() && QFileInfo(inGame).isFile()) return inGame;
  if (!dataDir.isEmpty()) {
    const QString inData = JoinGamePath(dataDir, name);
    if (QFileInfo(inData).isFile()) return inData;
  }
  // With neither copy present, the game-folder path comes back, so a caller that opens it fails on
  // that path.
  return inGame;
}

bool MatchesPattern(const QString& fileName, const QString& pattern) {
  const QString re = QRegularExpression::wildcardToRegularExpression(pattern);
  return QRegularExpression(re, QRegularExpression::CaseInsensitiveOption)
      .match(fileName)
      .hasMatch();
}

}  // namespace ui
