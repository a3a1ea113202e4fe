/*
 * Saves and loads the game as 152 text lines, one value per line, in an order fixed by a table of
 * SavedLine entries built at compile time. Each entry points at a GameState number, a pack slot, a
 * member number or a member's name, and SavedNumber and SavedText turn it into a pointer into a
 * given state. Writing captures the state into a SavedGame, formats every line and hands the bytes
 * to ReplaceFile. Reading splits and parses the whole file into a SavedGame and checks ranges, and
 * only a load that passes every check is applied to the state.
 */
#include "files/saved_game.h"

#include <QFile>
#include <charconv>
#include <cmath>
#include <string>

#include "files/file_reading.h"
#include "files/file_writing.h"
#include "state/town_numbers.h"
#include "ui/paths.h"

namespace qm {

namespace {

using Kind = SavedLine::Kind;

// Lines 1 to 16.
constexpr double GameState::*kHeadLines[] = {
    &GameState::TownNumber,  &GameState::StoryEvent,     &GameState::PartySize,
    &GameState::WizardQuest, &GameState::WellQuest,      &GameState::SardonisQuest,
    &GameState::ReznickDeal, &GameState::MainQuestStage, &GameState::SaletesVisited,
    &GameState::HarpQuest,   &GameState::HarpistFreed,   &GameState::SlavesFreed,
    &GameState::SpareFlag,   &GameState::BreakinArmed,   &GameState::CaveRaining,
    &GameState::PartyGold,
};

// The 17 lines of a member block; nullptr stands for the Name line.
constexpr double PartyMember::*kMemberBlock[] = {
    &PartyMember::Race,         &PartyMember::Sex,
    &PartyMember::Class,        nullptr,
    &PartyMember::Strength,     &PartyMember::Dexterity,
    &PartyMember::Intelligence, &PartyMember::Charisma,
    &PartyMember::MaxHP,        &PartyMember::HP,
    &PartyMember::Armor,        &PartyMember::Weapon,
    &PartyMember::Trainings,    &PartyMember::SpecialUses,
    &PartyMember::SpellPoints,  &PartyMember::MaxSpellPoints,
    &PartyMember::Spare,
};

// Lines 149 to 152.
constexpr double GameState::*kTailLines[] = {
    &GameState::RudenessCount,
    &GameState::GrainQuest,
    &GameState::OgreQuest,
    &GameState::RedMageQuest,
};

// File order comes from these loops: the head lines, then every pack slot of member 1, member 2
// and so on, then each member's 17-line block, then the tail lines.
constexpr std::array<SavedLine, kSavedGameLines> BuildSavedLines() {
  std::array<SavedLine, kSavedGameLines> lines{};
  int i = 0;
  for (auto field : kHeadLines) lines[i++] = {Kind::Number, field, 0, 0, nullptr};
  for (int k = 1; k <= kPartySlots; ++k) {
    for (int j = 1; j <= kPackSlots; ++j) lines[i++] = {Kind::PackSlot, nullptr, k, j, nullptr};
  }
  for (int k = 1; k <= kPartySlots; ++k) {
    for (auto field : kMemberBlock) {
      // The null entry in kMemberBlock becomes the name line, the fourth line of each block.
      lines[i++] = {field ? Kind::MemberNumber : Kind::MemberName, nullptr, k, 0, field};
    }
  }
  for (auto field : kTailLines) lines[i++] = {Kind::Number, field, 0, 0, nullptr};
  return lines;
}

constexpr std::array<SavedLine, kSavedGameLines> kSavedLines = BuildSavedLines();

// A change to any table or slot count that alters the total stops compilation here.
static_assert(std::size(kHeadLines) + kPartySlots * (kPackSlots + std::size(kMemberBlock)) +
                      std::size(kTailLines) ==
                  kSavedGameLines,
              "the saved game has 152 lines");

// A saved game larger than this is not one of ours.
constexpr qint64 kMaxSavedGameBytes = 1024 * 1024;

// 1-based lines that are checked for range on reading.
constexpr int kTownNumberLine = 1;
constexpr int kPartySizeLine = 3;

bool IsBlank(QChar c) {
  return c == ' ' || c == '\t';
}

QString Damaged(const QString& path, const QString& why) {
  return QString("The saved game \"%1\" cannot be loaded: %2").arg(path, why);
}

// Splits the file into lines at LF, dropping a CR before it; a final line end
// is optional.
QList<QByteArray> SplitLines(const QByteArray& bytes) {
  QList<QByteArray> lines = bytes.split('\n');
  // Only one trailing empty piece is dropped: "a\nb\n" gives two lines, while a file ending in two
  // line ends keeps an empty last line and so counts one more.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QByteArray& line : lines) {
    if (line.endsWith('\r')) line.chop(1);
  }
  return lines;
}

// The bytes of a name line: the name in UTF-8. Nothing for a name that holds
// a control character (a CR or LF would break the file's lines) or that has
// no exact UTF-8 form (a lone surrogate).
std::optional<QByteArray> NameLine(const QString& name) {
  if (HasControlCharacter(name)) return std::nullopt;
  QByteArray bytes = name.toUtf8();
  // The round trip catches strings whose UTF-8 form decodes to something else.
  if (QString::fromUtf8(bytes) != name) return std::nullopt;
  return bytes;
}

// The name a line holds: only a line that the writer gives back byte for byte
// for that name, so every saved game that loads can be saved again.
std::optional<QString> NameFromLine(const QByteArray& line) {
  QString name = QString::fromUtf8(line);
  // Invalid UTF-8 decodes with replacement characters, which encode differently, so such a line is
  // refused.
  if (NameLine(name) != line) return std::nullopt;
  return name;
}

// A whole number in [low, high].
bool WholeInRange(double value, double low, double high) {
  // NaN fails every comparison, so it is never in range.
  return value >= low && value <= high && std::floor(value) == value;
}

std::optional<QString> CheckRanges(const SavedGame& saved) {
  const double town = saved.numbers[kTownNumberLine - 1];
  const double party = saved.numbers[kPartySizeLine - 1];
  // Party size is checked before the place number, so a file wrong in both reports the party size.
  if (!WholeInRange(party, 0, kPartySlots)) {
    return QString("the party size on line %1 is %2, not a number from 0 to 6.")
        .arg(kPartySizeLine)
        .arg(*FormatSavedNumber(party));
  }
  if (!WholeInRange(town, 0, kCastle)) {
    return QString("the place number on line %1 is %2, not a number from 0 to 16.")
        .arg(kTownNumberLine)
        .arg(*FormatSavedNumber(town));
  }
  return std::nullopt;
}

}  // namespace

const std::array<SavedLine, kSavedGameLines>& SavedGameLines() {
  return kSavedLines;
}

double* SavedNumber(GameState& g, const SavedLine& line) {
  // Each entry yields exactly one of a number pointer or a text pointer, which CaptureSavedGame
  // and ApplySavedGame rely on to fill numbers or texts line by line.
  switch (line.kind) {
    case Kind::Number:
      return &(g.*line.number);
    case Kind::PackSlot:
      return &g.Member(line.member).Pack(line.pack);
    case Kind::MemberNumber:
      return &(g.Member(line.member).*line.memberNumber);
    case Kind::MemberName:
      break;
  }
  return nullptr;
}

QString* SavedText(GameState& g, const SavedLine& line) {
  return line.kind == Kind::MemberName ? &g.Member(line.member).Name : nullptr;
}

SavedGame CaptureSavedGame(const GameState& g) {
  // Read-only use of the shared accessors.
  GameState& source = const_cast<GameState&>(g);
  SavedGame saved;
  for (int i = 0; i < kSavedGameLines; ++i) {
    if (const double* number = SavedNumber(source, kSavedLines[i])) saved.numbers[i] = *number;
    if (const QString* text = SavedText(source, kSavedLines[i])) saved.texts[i] = *text;
  }
  return saved;
}

void ApplySavedGame(const SavedGame& saved, GameState& g) {
  for (int i = 0; i < kSavedGameLines; ++i) {
    // Every one of the 152 places in g is overwritten; nothing in the state outside the table
    // changes.
    if (double* number = SavedNumber(g, kSavedLines[i])) *number = saved.numbers[i];
    if (QString* text = SavedText(g, kSavedLines[i])) *text = saved.texts[i];
  }
}

std::optional<QString> FormatSavedNumber(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // Negative zero compares equal to 0, so assigning 0 replaces it with plain zero.
  if (value == 0) value = 0;  // no "-0"
  char buffer[400];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (ec != std::errc()) return std::nullopt;
  return QString::fromLatin1(buffer, end - buffer);
}

std::optional<double> ParseSavedNumber(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  // A line holding only blanks, or nothing, reads as 0.
  if (first == last) return 0.0;
  const std::string digits = text.mid(first, last - first).toStdString();
  double value = 0;
  const char* begin = digits.data();
  const char* end = begin + digits.size();
  // from_chars accepts a leading minus but no plus sign, and stop must reach the end, so "12x" is
  // refused.
  const auto [stop, ec] = std::from_chars(begin, end, value, std::chars_format::fixed);
  if (ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<QString> SavedGamePath(const QString& typed, const QString& gamePath) {
  if (typed.isEmpty()) return std::nullopt;
  // A name already ending in .GAM, in any case, is used as typed, without the SAVE folder;
  // otherwise "castle" becomes the SAVE folder path plus /castle.GAM.
  if (typed.right(4).compare(".GAM", Qt::CaseInsensitive) == 0) return typed;
  return ui::JoinGamePath(gamePath, "\\SAVE") + '/' + typed + ".GAM";
}

std::optional<QString> SavedGamePath(const QString& typed) {
  return SavedGamePath(typed, Game().GamePath);
}

FileResult WriteSavedGameFile(const QString& path, const GameState& g) {
  const auto failure = [&](const QString& why) {
    return FileResult::Failure(QString("The game could not be saved to \"%1\": %2").arg(path, why));
  };
  const SavedGame saved = CaptureSavedGame(g);
  QByteArray bytes;
  for (int i = 0; i < kSavedGameLines; ++i) {
    // Any bad name or number returns before ReplaceFile, so the file on disk is not touched.
    if (kSavedLines[i].kind == Kind::MemberName) {
      const std::optional<QByteArray> name = NameLine(saved.texts[i]);
      if (!name) {
        return failure(
            QString("the name on line %1 holds a character a saved game cannot hold.").arg(i + 1));
      }
      bytes += *name;
    } else {
      const std::optional<QString> number = FormatSavedNumber(saved.numbers[i]);
      if (!number) return failure(QString("the value for line %1 is not a number.").arg(i + 1));
      bytes += number->toLatin1();
    }
    // Every line, the last included, ends in CR LF.
    bytes += "\r\n";
  }
  const FileResult written = ReplaceFile(path, bytes);
  return written ? written : failure(written.error);
}

FileResult WriteSavedGameFile(const QString& path) {
  return WriteSavedGameFile(path, Game());
}

SavedGameLoad ParseSavedGame(const QByteArray& bytes, const QString& path) {
  SavedGameLoad load;
  const auto refuse = [&](const QString& why) {
    load.result = FileResult::Failure(Damaged(path, why));
    // The game is reset so a refused load carries no partly filled values.
    load.game = SavedGame();
    return load;
  };
  if (bytes.size() > kMaxSavedGameBytes) return refuse("it is far too large to be a saved game.");
  const QList<QByteArray> lines = SplitLines(bytes);
  if (lines.size() != kSavedGameLines) {
    return refuse(QString("it has %1 lines where a saved game has 152.").arg(lines.size()));
  }
  for (int i = 0; i < kSavedGameLines; ++i) {
    if (kSavedLines[i].kind == Kind::MemberName) {
      const std::optional<QString> name = NameFromLine(lines[i]);
      if (!name) {
        return refuse(
            QString("the name on line %1 holds a character a name cannot hold.").arg(i + 1));
      }
      load.game.texts[i] = *name;
      continue;
    }
    // Latin-1 maps every byte to a character, so a non-ASCII byte reaches the parser and is
    // refused there.
    const std::optional<double> number = ParseSavedNumber(QString::fromLatin1(lines[i]));
    if (!number) {
      return refuse(QString("line %1 should hold a number but reads \"%2\".")
                        .arg(i + 1)
                        .arg(QString::fromUtf8(lines[i].left(40))));
    }
    load.game.numbers[i] = *number;
  }
  if (const std::optional<QString> why = CheckRanges(load.game)) return refuse(*why);
  load.result = FileResult::Success();
  return load;
}

SavedGameLoad TryReadSavedGame(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    SavedGameLoad load;
    load.result = FileResult::Failure(Damaged(path, file.errorString()));
    return load;
  }
  // One byte past the limit is read so that a file over the limit shows as too large instead of
  // being cut and parsed.
  return ParseSavedGame(ReadAtMost(file, kMaxSavedGameBytes + 1), path);
}

FileResult ReadSavedGameFile(const QString& path, GameState& g) {
  const SavedGameLoad load = TryReadSavedGame(path);
  // g is untouched on any failure, because the file is fully parsed and checked before
  // ApplySavedGame runs.
  if (load.result) ApplySavedGame(load.game, g);
  return load.result;
}

FileResult ReadSavedGameFile(const QString& path) {
  return ReadSavedGameFile(path, Game());
}

}  // namespace qm
