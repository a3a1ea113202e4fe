// The options window a town screen opens: save, load, leave the game or go
// back to the town. It belongs to the town that opened it (an owned row:
// the town takes no input while the window is open, and the window closes
// with it). Two screens share the design. SaveGame and LoadGame are the
// operations behind its buttons; the saved-game chooser uses LoadGame as
// well.
#pragma once

#include "app/app_layer.h"

#include <QString>
#include <QStringList>
#include <array>

#include "state/screen_names.h"
#include "ui/screen.h"

namespace qm {

// One options window: its screen name and the place of its backing shape
// (the only difference between the two).
struct OptionsVariant {
  const char* name;
  int shapeLeftTw;
  int shapeWidthTw;
};

inline constexpr std::array<OptionsVariant, 2> kOptionsVariants{{
    {screen::kOptions, 120, 3015},
    {screen::kOptions2, 90, 3075},
}};

// The game's own messages around saving and loading.
inline constexpr const char* kSavedText = "Game Saved Successfully!";
inline constexpr const char* kLoadedText = "Game Loaded Successfully!";
inline constexpr const char* kSaveFailedTitle = "Save Game";
inline constexpr const char* kLoadFailedTitle = "Load Game";
inline constexpr const char* kNothingChangedText = "\r\n\r\nNothing has been changed.";
inline constexpr const char* kSaveKeptText =
    "\r\n\r\nAny earlier saved game of that name is kept as it was.";

class Options : public ui::Screen {
 public:
  explicit Options(const OptionsVariant& variant);

  // The name of the screen the window belongs to, or empty.
  QString Town() const;

 private:
  void LoadClicked();
  void ExitClicked();
  void ReturnClicked();
};

// Asks for a name and saves the game under it. An empty answer or Cancel
// does nothing. Reports success only once the file is written; a failure is
// reported and leaves any earlier file of that name untouched. Gives whether
// the game was saved.
bool SaveGame();

// Loads the saved game at path. The file is read and checked first: a file
// that cannot be loaded is reported and nothing changes, screens included.
// A good file closes the given screens, replaces the saved items of the
// game state, is reported and leads to the world map. Gives whether it was
// loaded.
bool LoadGame(const QString& path, const QStringList& screensToClose);

}  // namespace qm
