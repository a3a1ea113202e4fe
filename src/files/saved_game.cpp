#include "files/saved_game.h"

#include <QFile>
#include <QSaveFile>
#include <charconv>
#include <cmath>
#include <string>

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

constexpr std::array<SavedLine, kSavedGameLines> BuildSavedLines() {
  std::array<SavedLine, kSavedGameLines> lines{};
  int i = 0;
  for (auto field : kHeadLines) lines[i++] = {Kind::Number, field, 0, 0, nullptr};
  for (int k = 1; k <= kPartySlots; ++k) {
    for (int j = 1; j <= kPackSlots; ++j) lines[i++] = {Kind::PackSlot, nullptr, k, j, nullptr};
  }
  for (int k = 1; k <= kPartySlots; ++k) {
    for (auto field : kMemberBlock) {
      lines[i++] = {field ? Kind::MemberNumber : Kind::MemberName, nullptr, k, 0, field};
    }
  }
  for (auto field : kTailLines) lines[i++] = {Kind::Number, field, 0, 0, nullptr};
  return lines;
}

constexpr std::array<SavedLine, kSavedGameLines> kSavedLines = BuildSavedLines();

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
QStringList SplitLines(const QByteArray& bytes) {
  QStringList lines = QString::fromUtf8(bytes).split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QString& line : lines) {
    if (line.endsWith('\r')) line.chop(1);
  }
  return lines;
}

// A whole number in [low, high].
bool WholeInRange(double value, double low, double high) {
  return value >= low && value <= high && std::floor(value) == value;
}

std::optional<QString> CheckRanges(const SavedGame& saved) {
  const double town = saved.numbers[kTownNumberLine - 1];
  const double party = saved.numbers[kPartySizeLine - 1];
  if (!WholeInRange(party, 0, kPartySlots)) {
    return QString("the party size on line %1 is %2, not a number from 0 to 6.")
        .arg(kPartySizeLine)
        .arg(*FormatSavedNumber(party));
  }
  if (!WholeInRange(town, 0, 16)) {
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
    if (double* number = SavedNumber(g, kSavedLines[i])) *number = saved.numbers[i];
    if (QString* text = SavedText(g, kSavedLines[i])) *text = saved.texts[i];
  }
}

std::optional<QString> FormatSavedNumber(double value) {
  if (!std::isfinite(value)) return std::nullopt;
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
  if (first == last) return 0.0;
  const std::string digits = text.mid(first, last - first).toStdString();
  double value = 0;
  const char* begin = digits.data();
  const char* end = begin + digits.size();
  const auto [stop, ec] = std::from_chars(begin, end, value, std::chars_format::fixed);
  if (ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<QString> SavedGamePath(const QString& typed, const QString& gamePath) {
  if (typed.isEmpty()) return std::nullopt;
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
    QString text = saved.texts[i];
    if (kSavedLines[i].kind != Kind::MemberName) {
      const std::optional<QString> number = FormatSavedNumber(saved.numbers[i]);
      if (!number) return failure(QString("the value for line %1 is not a number.").arg(i + 1));
      text = *number;
    } else if (text.contains('\n') || text.contains('\r')) {
      return failure(QString("the name on line %1 holds a line break.").arg(i + 1));
    }
    bytes += text.toUtf8() + "\r\n";
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failure(file.errorString());
  if (file.write(bytes) != bytes.size()) return failure(file.errorString());
  if (!file.commit()) return failure(file.errorString());
  return FileResult::Success();
}

FileResult WriteSavedGameFile(const QString& path) {
  return WriteSavedGameFile(path, Game());
}

SavedGameLoad TryReadSavedGame(const QString& path) {
  SavedGameLoad load;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    load.result = FileResult::Failure(Damaged(path, file.errorString()));
    return load;
  }
  if (file.size() > kMaxSavedGameBytes) {
    load.result = FileResult::Failure(Damaged(path, "it is far too large to be a saved game."));
    return load;
  }
  const QStringList lines = SplitLines(file.readAll());
  if (lines.size() != kSavedGameLines) {
    load.result = FileResult::Failure(
        Damaged(path, QString("it has %1 lines where a saved game has 152.").arg(lines.size())));
    return load;
  }
  for (int i = 0; i < kSavedGameLines; ++i) {
    if (kSavedLines[i].kind == Kind::MemberName) {
      load.game.texts[i] = lines[i];
      continue;
    }
    const std::optional<double> number = ParseSavedNumber(lines[i]);
    if (!number) {
      load.result = FileResult::Failure(
          Damaged(path, QString("line %1 should hold a number but reads \"%2\".")
                            .arg(i + 1)
                            .arg(lines[i].left(40))));
      return load;
    }
    load.game.numbers[i] = *number;
  }
  if (const std::optional<QString> why = CheckRanges(load.game)) {
    load.result = FileResult::Failure(Damaged(path, *why));
    return load;
  }
  load.result = FileResult::Success();
  return load;
}

FileResult ReadSavedGameFile(const QString& path, GameState& g) {
  const SavedGameLoad load = TryReadSavedGame(path);
  if (load.result) ApplySavedGame(load.game, g);
  return load.result;
}

FileResult ReadSavedGameFile(const QString& path) {
  return ReadSavedGameFile(path, Game());
}

}  // namespace qm
