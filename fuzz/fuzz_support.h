// What the fuzz targets share: a scratch folder for the files they read and
// write, a state with something in every saved part, and the check that ends
// a run as a crash.
#pragma once

#include <QByteArray>
#include <QString>

#include "state/game_state.h"

namespace qmfuzz {

// A private folder that lives as long as the process.
const QString& Scratch();
// Scratch()/name, holding exactly these bytes.
QString PutFile(const QString& name, const QByteArray& bytes);
// The whole file, or an empty array.
QByteArray Contents(const QString& path);

// A state whose saved items and a few others are not zero, so a reader that
// touches what it should not shows up as a changed state.
qm::GameState Baseline();

// Ends the run as a crash when the rule does not hold.
void Require(bool holds, const char* rule);

}  // namespace qmfuzz
