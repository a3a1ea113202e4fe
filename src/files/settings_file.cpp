#include "files/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qm {

namespace {

// The settings file is tiny; anything larger is not ours to read whole.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

QString FirstLine(const QByteArray& bytes) {
  const qsizetype end = bytes.indexOf('\n');
  QByteArray line = end < 0 ? bytes : bytes.left(end);
  if (line.endsWith('\r')) line.chop(1);
  return QString::fromUtf8(line);
}

// The rest of the file after its first line, line end included.
QByteArray AfterFirstLine(const QByteArray& bytes) {
  const qsizetype end = bytes.indexOf('\n');
  return end < 0 ? QByteArray() : bytes.mid(end + 1);
}

QString WithoutTrailingSeparator(QString path) {
  while (path.size() > 1 && path.endsWith('/')) path.chop(1);
  return path;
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
  QSaveFile file(settingsFile);
  if (!file.open(QIODevice::WriteOnly)) return failure(file.errorString());
  file.write(gamePath.toUtf8() + "\n" + rest);
  if (!file.commit()) return failure(file.errorString());
  return FileResult::Success();
}

FileResult SetUpFirstRun(GameState& g, const GameFolders& folders, const QString& settingsFile) {
  g.GamePath = DefaultGamePath(folders);
  const FileResult folder = EnsureGameFolder(g.GamePath);
  QFile existing(settingsFile);
  if (!existing.exists()) {
    const FileResult written = WriteSettings(settingsFile, g.GamePath, QByteArray());
    return folder ? written : folder;
  }
  if (!existing.open(QIODevice::ReadOnly)) {
    return FileResult::Failure(QString("The settings file \"%1\" could not be read: %2")
                                   .arg(settingsFile, existing.errorString()));
  }
  const QByteArray rest = AfterFirstLine(existing.read(kMaxSettingsBytes));
  existing.close();
  const FileResult written = WriteSettings(settingsFile, g.GamePath, rest);
  return folder ? written : folder;
}

}  // namespace

std::optional<QString> ReadSettingsLine(const QString& settingsFile) {
  QFile file(settingsFile);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return FirstLine(file.read(kMaxSettingsBytes));
}

FileResult ReadSettingsFile(GameState& g, const GameFolders& folders) {
  const QString settingsFile = SettingsFilePath(folders);
  const std::optional<QString> line = ReadSettingsLine(settingsFile);
  if (!line || line->trimmed().isEmpty()) return SetUpFirstRun(g, folders, settingsFile);
  g.GamePath = WithoutTrailingSeparator(*line);
  return EnsureGameFolder(g.GamePath);
}

FileResult ReadSettingsFile() {
  return ReadSettingsFile(Game(), DefaultGameFolders());
}

}  // namespace qm
