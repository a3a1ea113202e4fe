// The saved-game file: the saved part of GameState as 152 lines, each ended by
// CR LF, in a fixed order (one table shared by the writer and the reader).
// Numbers are plain decimals with "." (shortest text that reads back to the
// same double, whole numbers without a fraction); names are plain text.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "files/game_folder.h"
#include "state/game_state.h"

namespace qm {

inline constexpr int kSavedGameLines = 152;

// One line of the saved game and the field it holds.
struct SavedLine {
  enum class Kind {
    Number,        // a top-level number: GameState::*number
    PackSlot,      // pack slot `pack` (1 to 5) of member `member`
    MemberNumber,  // PartyMember::*memberNumber of member `member`
    MemberName,    // the Name of member `member`
  };
  Kind kind = Kind::Number;
  double GameState::*number = nullptr;
  int member = 0;  // 1 to 6
  int pack = 0;    // 1 to 5
  double PartyMember::*memberNumber = nullptr;
};

// The 152 lines in file order; entry i describes line i + 1.
const std::array<SavedLine, kSavedGameLines>& SavedGameLines();

// The field a line describes, in a given state (nullptr for the other kind).
double* SavedNumber(GameState& g, const SavedLine& line);
QString* SavedText(GameState& g, const SavedLine& line);

// The 152 values of a saved game, checked and ready to go into a GameState.
// A name line's number is unused, a number line's text is unused.
struct SavedGame {
  std::array<double, kSavedGameLines> numbers{};
  std::array<QString, kSavedGameLines> texts;
};

// The saved part of g, as a record.
SavedGame CaptureSavedGame(const GameState& g);
// Puts the 152 items of the record into g; nothing else changes.
void ApplySavedGame(const SavedGame& saved, GameState& g);

// A number as the saved game writes it: "0", "55", "7.91", "-3", "1234567".
// Locale-free; -0 is written as "0". Non-finite values give nullopt.
std::optional<QString> FormatSavedNumber(double value);
// A numeric line as the saved game reads it: blanks around it ignored, empty
// gives 0; nullopt when it is not a plain decimal number. Locale-free.
std::optional<double> ParseSavedNumber(const QString& text);

// The path of the saved game for the text the player typed: nullopt for an
// empty text; the text itself when it ends in ".GAM" in any case; otherwise
// gamePath/SAVE/<text>.GAM. The typed text is a native path and is not
// translated.
std::optional<QString> SavedGamePath(const QString& typed, const QString& gamePath);
std::optional<QString> SavedGamePath(const QString& typed);  // with Game().GamePath

// Writes the saved part of g to path through a temporary file and a rename:
// on failure (a full disk included) the old file is left byte for byte as it
// was, no new file stays behind and the result says why. A name holding a
// control character cannot be saved. The SAVE folder is not created here.
FileResult WriteSavedGameFile(const QString& path, const GameState& g);
FileResult WriteSavedGameFile(const QString& path);  // Game()

// Reads and checks the whole file (exactly 152 lines, CR LF or LF, the last
// line end optional; every numeric line a number; PartySize a whole number 0
// to 6; TownNumber a whole number 0 to 16; every name line UTF-8 text without
// control characters, as the writer writes it) without touching any state.
// Every file it takes, the writer writes back to the same items.
struct SavedGameLoad {
  FileResult result;
  SavedGame game;
};
SavedGameLoad TryReadSavedGame(const QString& path);
// The same checks on the bytes of a file; path only names it in messages.
SavedGameLoad ParseSavedGame(const QByteArray& bytes, const QString& path);

// Reads the saved game into g. When the file is missing or bad, g is left
// exactly as it was and the result carries a message for the player. Only the
// 152 saved items change.
FileResult ReadSavedGameFile(const QString& path, GameState& g);
FileResult ReadSavedGameFile(const QString& path);  // Game()

}  // namespace qm
