#include "files/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "files/file_reading.h"
#include "files/file_writing.h"

namespace qm {

namespace {

// A settings file larger than this is not one the game rewrites.
constexpr qint64 kMaxSettingsBytes = 1024 * 1024;

QByteArray FirstLineBytes(const QByteArray& bytes) {
  const qsizetype end = bytes.indexOf('\n');
  QByteArray line = end < 0 ? bytes : bytes.left(end);
  if (line.endsWith('\r')) line.chop(1);
  return line;
}

// Blanks at either end dropped, separators cleaned, no trailing separator;
// repeated until nothing changes, so the folder reads back as itself.
QString CleanFolder(QString path) {
  for (;;) {
    const QString clean = QDir::cleanPath(path).trimmed();
    if (clean == path) return path;
    path = clean;
  }
}

FileResult WriteSettings(const QString& settingsFile, const QString& gamePath,
                         const QByteArray& rest) {
  const auto failure = [&](const QString& why) {
    return FileResult::Failure(
        QString("The settings file \"%1\" could not be written: %2").arg(settingsFile, why));
  };
  if (!QDir().mkpath(QFileInfo(settingsFile).absolutePath())) {
    return failure("its folder could not be created.");
  }
  const FileResult written = ReplaceFile(settingsFile, SettingsFileBytes(gamePath, rest));
  return written ? written : failure(written.error);
}

// The game's own folder, made ready; the first failure is reported.
FileResult UseDefaultFolder(GameState& g, const GameFolders& folders, const FileResult& before) {
  g.GamePath = DefaultGamePath(folders);
  const FileResult folder = EnsureGameFolder(g.GamePath);
  return before ? folder : before;
}

}  // namespace

SettingsRead ParseSettings(const QByteArray& bytes, const QString& home) {
  const QByteArray lineBytes = FirstLineBytes(bytes);
  const QString line = QString::fromUtf8(lineBytes);
  const QString trimmed = line.trimmed();
  if (line.toUtf8() != lineBytes || HasControlCharacter(trimmed)) {
    return {SettingsRead::Kind::Refused, QString()};
  }
  if (trimmed.isEmpty()) return {SettingsRead::Kind::FirstRun, QString()};
  // A relative folder (a leading ":" included, which Qt would take for a
  // resource) hangs from the home folder.
  const QString absolute = trimmed.startsWith('/') ? trimmed : home + '/' + trimmed;
  return {SettingsRead::Kind::Folder, CleanFolder(absolute)};
}

QByteArray SettingsAfterFirstLine(const QByteArray& bytes) {
  const qsizetype end = bytes.indexOf('\n');
  return end < 0 ? QByteArray() : bytes.mid(end + 1);
}

QByteArray SettingsFileBytes(const QString& gamePath, const QByteArray& rest) {
  return gamePath.toUtf8() + "\n" + rest;
}

std::optional<QString> ReadSettingsLine(const QString& settingsFile) {
  QFile file(settingsFile);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromUtf8(FirstLineBytes(ReadAtMost(file, kMaxSettingsBytes)));
}

FileResult ReadSettingsFile(GameState& g, const GameFolders& folders) {
  const QString settingsFile = SettingsFilePath(folders);
  QFile file(settingsFile);
  if (!file.exists()) {
    const FileResult written = WriteSettings(settingsFile, DefaultGamePath(folders), QByteArray());
    return UseDefaultFolder(g, folders, written);
  }
  if (!file.open(QIODevice::ReadOnly)) {
    return UseDefaultFolder(
        g, folders,
        FileResult::Failure(QString("The settings file \"%1\" could not be read: %2")
                                .arg(settingsFile, file.errorString())));
  }
  const QByteArray bytes = ReadAtMost(file, kMaxSettingsBytes + 1);
  file.close();
  const QString home = folders.home.isEmpty() ? QDir::homePath() : folders.home;
  const SettingsRead read = ParseSettings(bytes, home);
  switch (read.kind) {
    case SettingsRead::Kind::Folder:
      g.GamePath = read.gamePath;
      return EnsureGameFolder(g.GamePath);
    case SettingsRead::Kind::Refused:
      return UseDefaultFolder(
          g, folders,
          FileResult::Failure(QString("The first line of the settings file \"%1\" names no folder "
                                      "the game can use; the game uses its own folder \"%2\".")
                                  .arg(settingsFile, DefaultGamePath(folders))));
    case SettingsRead::Kind::FirstRun:
      break;
  }
  // An empty first line: the game's own folder goes there, every other line
  // kept. A file too large to hold in memory whole is left as it is.
  if (bytes.size() > kMaxSettingsBytes) {
    return UseDefaultFolder(
        g, folders,
        FileResult::Failure(QString("The settings file \"%1\" is too large to be rewritten; it is "
                                    "left as it is and the game uses its own folder.")
                                .arg(settingsFile)));
  }
  const FileResult written =
      WriteSettings(settingsFile, DefaultGamePath(folders), SettingsAfterFirstLine(bytes));
  return UseDefaultFolder(g, folders, written);
}

FileResult ReadSettingsFile() {
  return ReadSettingsFile(Game(), DefaultGameFolders());
}

}  // namespace qm
