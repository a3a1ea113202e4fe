/*
 * Reads an open device in 16 KiB chunks until it ends, a read fails or limit bytes are held.
 */
#include "files/file_reading.h"

#include <algorithm>

namespace qm {

QByteArray ReadAtMost(QIODevice& device, qint64 limit) {
  QByteArray bytes;
  char chunk[16 * 1024];
  while (bytes.size() < limit) {
    const qint64 want = std::min<qint64>(static_cast<qint64>(sizeof chunk), limit - bytes.size());
    const qint64 got = device.read(chunk, want);
    if (got <= 0) break;
    bytes.append(chunk, static_cast<qsizetype>(got));
  }
  return bytes;
}

}  // namespace qm
