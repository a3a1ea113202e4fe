// levelcheck FILE...: reads each level file as the maze does and checks it
// against every rule a shipped level keeps. Prints each level north-up with
// its start, doors, fights, rest spots and the shortest walk to the exit;
// exits non-zero naming each broken rule and its cell.
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include "story/level_check.h"
#include "story/level_file.h"

namespace {

QString DoorCell(const qm::LevelGrid& level, int code) {
  for (int row = 1; row <= qm::kLevelSide; ++row) {
    for (int column = 1; column <= qm::kLevelSide; ++column) {
      if (level.At(row, column) == code) return QString("row %1, column %2").arg(row).arg(column);
    }
  }
  return "none";
}

bool CheckFile(const QString& path, QTextStream& out) {
  const QString name = QFileInfo(path).fileName();
  const qm::LevelLoad load = qm::ReadLevelFile(path);
  if (!load) {
    out << name << ": BROKEN: " << load.error << "\n";
    return false;
  }
  const qm::LevelGrid& level = *load.level;
  const qm::LevelReport report = qm::CheckLevel(name, level);
  out << "== " << name << " (north up)\n";
  for (const QString& line : qm::NorthUp(level)) out << "   " << line << "\n";
  out << "start: row " << level.startRow << ", column " << level.startColumn << ", facing "
      << qm::CompassLetter(report.entryFacing) << "\n";
  out << "entrance door: " << DoorCell(level, qm::kEntranceDoor)
      << "; exit door: " << DoorCell(level, qm::kExitDoor) << "\n";
  out << "random fights: " << report.randomFights << "; fixed fights: " << report.fixedFights
      << "; rest spots: " << report.restSpots << "\n";
  if (report.walk.isEmpty()) {
    out << "walk to the exit: none\n";
  } else {
    out << "walk to the exit: " << report.walk.size() << " clicks (" << report.walk.count('M')
        << " steps): " << report.walk << "\n";
  }
  for (const qm::LevelFault& f : report.faults) {
    out << name << ": BROKEN: " << qm::DescribeFault(f) << "\n";
  }
  return report.Good();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  const QStringList files = app.arguments().mid(1);
  if (files.isEmpty()) {
    out << "usage: levelcheck FILE...\n";
    return 2;
  }
  bool good = true;
  for (const QString& path : files) good = CheckFile(path, out) && good;
  out << (good ? "all levels good\n" : "some levels are broken\n");
  return good ? 0 : 1;
}
