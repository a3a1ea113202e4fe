#include "story/level_file.h"

#include <QFile>

#include "files/file_reading.h"
#include "files/file_writing.h"

namespace qm {

QString LevelFileFault(const QString& path, const QString& why) {
  return QString("The level file \"%1\" cannot be played: %2").arg(path, why);
}

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// A field as the error shows it: a byte that prints as itself stays, any
// other (a NUL, a control byte, a byte above 127) shows as its code, so the
// box and what reads it aloud both show it whole.
QString Readable(const QByteArray& field) {
  QString text;
  for (const char c : field) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte > ' ' && byte < 127) {
      text += QChar(byte);
    } else {
      text += QString("<byte %1>").arg(byte);
    }
  }
  return text;
}

// Reads the cells one field at a time. Commas separate fields; blanks and
// line ends also end a number. A comma with no number before it on its line,
// or none after it, is an empty field.
class LevelParser {
 public:
  explicit LevelParser(LevelGrid& level) : level_(level) {}

  // Returns the fault, or an empty text when the file is good.
  QString Run(const QByteArray& bytes) {
    for (const char c : bytes) {
      if (c == ',') {
        if (!EndToken()) return fault_;
        if (!tokenSinceComma_) return EmptyField();
        tokenSinceComma_ = false;
        commaOpen_ = true;
      } else if (c == '\n') {
        if (!EndLine()) return fault_;
        ++line_;
      } else if (IsBlank(c)) {
        if (!EndToken()) return fault_;
      } else {
        token_ += c;
        if (token_.size() > 8)
          return Fault(QString("line %1 holds \"%2...\", which is no cell code.")
                           .arg(line_)
                           .arg(Readable(token_)));
      }
    }
    if (!EndLine()) return fault_;
    if (count_ < kLevelCells) {
      return QString("it holds %1 numbers where a level has 400.").arg(count_);
    }
    if (level_.startRow == 0) return QString("it has no start cell (2).");
    return QString();
  }

 private:
  bool EndLine() {
    if (!EndToken()) return false;
    if (commaOpen_) {
      fault_ = QString("line %1 ends in a comma (an empty field).").arg(line_);
      return false;
    }
    tokenSinceComma_ = false;
    return true;
  }

  QString EmptyField() {
    return QString("line %1 holds an empty field (a comma with no number before it).").arg(line_);
  }

  QString Fault(const QString& why) {
    fault_ = why;
    return fault_;
  }

  bool EndToken() {
    if (token_.isEmpty()) return true;
    const QByteArray token = token_;
    token_.clear();
    int code = 0;
    for (const char c : token) {
      if (c < '0' || c > '9') return Bad(token);
      code = code * 10 + (c - '0');
      if (code > kHighestCellCode) return Bad(token);
    }
    if (count_ == kLevelCells) {
      fault_ = QString("it holds more than 400 numbers (line %1).").arg(line_);
      return false;
    }
    const int row = count_ / kLevelSide + 1;
    const int column = count_ % kLevelSide + 1;
    level_.Set(row, column, code);
    if (code == kStartCell) {
      level_.startRow = row;
      level_.startColumn = column;
    }
    ++count_;
    tokenSinceComma_ = true;
    commaOpen_ = false;
    return true;
  }

  bool Bad(const QByteArray& token) {
    fault_ = QString("line %1 holds \"%2\" where a whole number from 0 to 8 belongs.")
                 .arg(line_)
                 .arg(Readable(token));
    return false;
  }

  LevelGrid& level_;
  QByteArray token_;
  QString fault_;
  int count_ = 0;
  int line_ = 1;
  bool tokenSinceComma_ = false;
  bool commaOpen_ = false;
};

}  // namespace

LevelLoad ParseLevelFile(const QByteArray& bytes, const QString& path) {
  LevelLoad load;
  if (bytes.size() > kMaxLevelFileBytes) {
    load.error = LevelFileFault(path, "it is far too large to be a level.");
    return load;
  }
  LevelGrid level;
  const QString fault = LevelParser(level).Run(bytes);
  if (!fault.isEmpty()) {
    load.error = LevelFileFault(path, fault);
    return load;
  }
  load.level = level;
  return load;
}

LevelLoad ReadLevelFile(const QString& path) {
  QFile file(path);
  if (!file.exists()) {
    LevelLoad load;
    load.error = LevelFileFault(path, "it is missing.");
    return load;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    LevelLoad load;
    load.error = LevelFileFault(path, file.errorString());
    return load;
  }
  return ParseLevelFile(ReadAtMost(file, kMaxLevelFileBytes + 1), path);
}

QByteArray LevelFileText(const LevelGrid& level) {
  QByteArray text;
  for (int row = 1; row <= kLevelSide; ++row) {
    for (int column = 1; column <= kLevelSide; ++column) {
      if (column > 1) text += ',';
      text += QByteArray::number(level.At(row, column));
    }
    text += "\r\n";
  }
  return text;
}

FileResult WriteLevelFile(const QString& path, const LevelGrid& level) {
  return ReplaceFile(path, LevelFileText(level));
}

}  // namespace qm
