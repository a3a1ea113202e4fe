// What the game's three writers share: a whole file replaced safely, and the
// rule for the text a name may hold.
#pragma once

#include <QByteArray>
#include <QString>

#include "files/game_folder.h"

namespace qm {

// Replaces the file at path with bytes through a temporary file in the same
// folder and a rename. Every write, the flush and the rename are checked: when
// any fails (a full disk, a read-only folder, ...), the temporary file is
// removed, an existing file keeps every byte and the result says why (the
// system's reason, for the caller to put into its own message).
FileResult ReplaceFile(const QString& path, const QByteArray& bytes);

// True when the text holds a control character (0 to 31, or 127): such a
// character never belongs in a name or a folder line, and a line end inside
// one would break the file's lines.
bool HasControlCharacter(const QString& text);

}  // namespace qm
