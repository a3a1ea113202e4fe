#include "files/file_writing.h"

#include <QSaveFile>

namespace qm {

FileResult ReplaceFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return FileResult::Failure(file.errorString());
  // The bytes may still sit in the file's buffer after write(); only a flush
  // shows whether the disk took them. The rename must not happen otherwise:
  // leaving without commit() removes the temporary file.
  if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
    const QString why = file.errorString();
    file.cancelWriting();
    return FileResult::Failure(why);
  }
  if (!file.commit()) return FileResult::Failure(file.errorString());
  return FileResult::Success();
}

bool HasControlCharacter(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
  }
  return false;
}

}  // namespace qm
