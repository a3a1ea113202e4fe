// Reading a file the game did not write itself: never more than a limit, and
// memory only for what the file holds.
#pragma once

#include <QByteArray>
#include <QIODevice>

namespace qm {

// Reads from an open device until its end or until limit bytes are read.
QByteArray ReadAtMost(QIODevice& device, qint64 limit);

}  // namespace qm
