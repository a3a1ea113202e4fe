/*
 * Tests how the settings file and the game folder are found and set up. The first line of the
 * settings file names the game folder: when that line is empty or blank, ReadSettingsFile uses the
 * default folder and rewrites only that line. A named folder is made absolute and used as it is.
 * Either way the SAVE and CHARS subfolders are made, and any failure comes back in FileResult
 * while GamePath is still filled in. Full disks, read-only folders and oversized files must leave
 * the player's file exactly as it was.
 */
#include "files/settings_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "files/full_disk.h"
#include "files/game_folder.h"
#include "support/file_helpers.h"

namespace {

using qm::GameState;

using qmtest::ReadAll;

using qmtest::WriteBytes;

// gtest builds a new fixture for each test, so every test starts with an empty temporary home and
// a default GameState.
class SettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Without a temporary directory every path below would point nowhere useful.
    ASSERT_TRUE(home.isValid());
    // The three folders are the config home, the data home and the player's home, in that order,
    // as the path tests below bear out.
    folders = {home.filePath("config"), home.filePath("data"), home.filePath("player")};
    settings = home.filePath("config/quellmark/QMK.INI");
    defaultGame = home.filePath("data/quellmark");
  }
  // This is false both for a missing path and for a plain file, which is what the folder checks
  // need.
  bool IsDir(const QString& path) const { return QFileInfo(path).isDir(); }

  QTemporaryDir home;
  qm::GameFolders folders;
  QString settings;
  QString defaultGame;
  GameState g;
};

// Both paths hang from the base folders under a "quellmark" folder: the settings file sits under
// the config home and the game folder under the data home.
TEST_F(SettingsTest, PathsUnderTheBaseFolders) {
  EXPECT_EQ(qm::SettingsFilePath(folders), settings);
  EXPECT_EQ(qm::DefaultGamePath(folders), defaultGame);
}

// With no settings file at all, the default folder is chosen, its subfolders are made and its path
// is written as the new first line.
TEST_F(SettingsTest, FirstRunWithoutASettingsFileSetsUpTheGameFolder) {
  const qm::FileResult r = qm::ReadSettingsFile(g, folders);
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(g.GamePath, defaultGame);
  EXPECT_TRUE(IsDir(defaultGame + "/SAVE"));
  EXPECT_TRUE(IsDir(defaultGame + "/CHARS"));
  EXPECT_EQ(qm::ReadSettingsLine(settings), defaultGame);
  // The second run finds the file and the folder as they are.
  GameState again;
  ASSERT_TRUE(qm::ReadSettingsFile(again, folders).ok);
  EXPECT_EQ(again.GamePath, defaultGame);
}

// Files already in the default SAVE and CHARS folders must survive a first run byte for byte.
TEST_F(SettingsTest, FirstRunNeverOverwritesThePlayersFiles) {
  WriteBytes(defaultGame + "/SAVE/MINE.GAM", "my game");
  WriteBytes(defaultGame + "/CHARS/Bob.CHA", "bob");
  ASSERT_TRUE(qm::ReadSettingsFile(g, folders).ok);
  EXPECT_EQ(g.GamePath, defaultGame);
  EXPECT_EQ(ReadAll(defaultGame + "/SAVE/MINE.GAM"), "my game");
  EXPECT_EQ(ReadAll(defaultGame + "/CHARS/Bob.CHA"), "bob");
}

// An empty or whitespace-only first line counts as a first run. Only that line is replaced, and
// the lines after it keep their own line ends.
TEST_F(SettingsTest, AnEmptyFirstLineIsAFirstRunThatKeepsTheOtherLines) {
  const QByteArray cases[] = {"", "\r\n", "\n", "   \r\nkeep me\r\n", "\nkeep me\n"};
  // The cases share one fixture, so from the second case on the default folder already exists and
  // only the settings file is new.
  for (const QByteArray& content : cases) {
    SCOPED_TRACE(content.toStdString());
    WriteBytes(settings, content);
    GameState fresh;
    ASSERT_TRUE(qm::ReadSettingsFile(fresh, folders).ok);
    EXPECT_EQ(fresh.GamePath, defaultGame);
    EXPECT_TRUE(IsDir(defaultGame + "/SAVE"));
    const QByteArray now = ReadAll(settings);
    // The new first line always ends in a bare LF, whatever line end the old file used.
    EXPECT_TRUE(now.startsWith(defaultGame.toUtf8() + "\n"));
    if (content.contains("keep me")) {
      // The kept line must keep its own ending. "   \r\nkeep me\r\n" ends in CRLF, so right(2)
      // gives "\r\n" and the file must end "keep me\r\n". "\nkeep me\n" gives right(1) and must
      // end "keep me\n".
      EXPECT_TRUE(now.endsWith("keep me" + content.right(content.endsWith("\r\n") ? 2 : 1)));
    }
  }
}

// A folder named in the settings file is used in place of the default. Its missing CHARS is made
// and its existing save is left alone.
TEST_F(SettingsTest, ANamedFolderIsUsedAndGetsItsSubfolders) {
  const QString mine = home.filePath("games/qm");
  WriteBytes(mine + "/SAVE/OLD.GAM", "old");
  const QByteArray content = mine.toUtf8() + "/\r\nsecond line\r\n";
  WriteBytes(settings, content);
  const qm::FileResult r = qm::ReadSettingsFile(g, folders);
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(g.GamePath, mine);  // trailing separator dropped
  EXPECT_TRUE(IsDir(mine + "/CHARS"));
  EXPECT_EQ(ReadAll(mine + "/SAVE/OLD.GAM"), "old");
  // The settings file is only read here, not rewritten, so it must match to the byte.
  EXPECT_EQ(ReadAll(settings), content);
  // The default folder is never made when the file names another one.
  EXPECT_FALSE(QFileInfo::exists(defaultGame));
}

// The whole first line is the path, so blanks, commas and quotes inside it are not taken as
// separators or quoting.
TEST_F(SettingsTest, ANamedFolderWithBlanksAndCommasIsKeptWhole) {
  const QString mine = home.filePath("My Games, \"Q\"");
  WriteBytes(settings, mine.toUtf8() + "\n");
  ASSERT_TRUE(qm::ReadSettingsFile(g, folders).ok);
  EXPECT_EQ(g.GamePath, mine);
  EXPECT_TRUE(IsDir(mine + "/SAVE"));
}

// The named path is a plain file, so no SAVE folder can be made under it. The failure is reported,
// but GamePath still holds the named path.
TEST_F(SettingsTest, AFolderThatCannotBeMadeIsReportedButGamePathIsSet) {
  WriteBytes(home.filePath("plainfile"), "x");
  WriteBytes(settings, home.filePath("plainfile").toUtf8() + "\r\n");
  const qm::FileResult r = qm::ReadSettingsFile(g, folders);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.isEmpty());
  EXPECT_EQ(g.GamePath, home.filePath("plainfile"));
}

TEST_F(SettingsTest, ASettingsFileThatCannotBeWrittenIsReportedButGamePathIsSet) {
  // A plain file stands where the config folder belongs, so the settings folder cannot be made and
  // the settings file cannot be written.
  WriteBytes(home.filePath("config"), "a file where the folder belongs");
  const qm::FileResult r = qm::ReadSettingsFile(g, folders);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.error.contains("settings file")) << r.error.toStdString();
  // The game folder under the data home is still set up even though the settings file could not be
  // written.
  EXPECT_EQ(g.GamePath, defaultGame);
  EXPECT_TRUE(IsDir(defaultGame + "/SAVE"));
}

// ReadSettingsLine removes only the CR and LF. Leading and trailing blanks stay, a file with no
// line end gives its whole text, and a missing file gives nullopt.
TEST_F(SettingsTest, ReadSettingsLineStripsOnlyTheLineEnd) {
  WriteBytes(settings, " /a b \r\nnext");
  EXPECT_EQ(qm::ReadSettingsLine(settings), " /a b ");
  WriteBytes(settings, "/no/line/end");
  EXPECT_EQ(qm::ReadSettingsLine(settings), "/no/line/end");
  EXPECT_EQ(qm::ReadSettingsLine(home.filePath("missing.ini")), std::nullopt);
}

TEST_F(SettingsTest, AFullDiskKeepsTheOldSettingsFileByteForByteAndReportsTheFailure) {
  const QByteArray old = "\r\nsecond line\r\nthird line\r\n";
  // This runs once with no room at all and once with 10 bytes of room, less than the new first
  // line needs.
  for (const rlim_t room : {rlim_t{0}, rlim_t{10}}) {
    SCOPED_TRACE(room);
    WriteBytes(settings, old);
    GameState fresh;
    qm::FileResult result;
    bool limited = false;
    {
      qmtest::FullDisk disk(room);
      // active() is read inside the scope, and the assertion comes after it so the limit is lifted
      // first. A limit that could not be put in place fails the test instead of passing it without
      // testing anything.
      limited = disk.active();
      result = qm::ReadSettingsFile(fresh, folders);
    }
    ASSERT_TRUE(limited);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("settings file")) << result.error.toStdString();
    EXPECT_EQ(ReadAll(settings), old);
    // Besides the old file being unchanged, no other file, hidden ones included, may be left
    // beside it.
    EXPECT_EQ(QDir(home.filePath("config/quellmark")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"QMK.INI"});
    EXPECT_EQ(fresh.GamePath, defaultGame);
  }
}

// On a first run with no room, no settings file may be left behind, not even an empty or partial
// one.
TEST_F(SettingsTest, AFullDiskOnTheFirstRunLeavesNoSettingsFile) {
  qm::FileResult result;
  {
    qmtest::FullDisk disk;
    result = qm::ReadSettingsFile(g, folders);
  }
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(g.GamePath, defaultGame);
  EXPECT_TRUE(
      QDir(home.filePath("config/quellmark")).entryList(QDir::Files | QDir::Hidden).isEmpty());
  // The next start, with room again, sets it up.
  GameState again;
  ASSERT_TRUE(qm::ReadSettingsFile(again, folders).ok);
  EXPECT_EQ(qm::ReadSettingsLine(settings), defaultGame);
}

TEST_F(SettingsTest, AReadOnlyFolderKeepsTheSettingsFileAndReportsTheFailure) {
  const QByteArray old = "\nkeep\n";
  WriteBytes(settings, old);
  // The game folder and its subfolders are made beforehand, so the settings file is the only thing
  // left to write.
  ASSERT_TRUE(QDir().mkpath(defaultGame + "/SAVE") && QDir().mkpath(defaultGame + "/CHARS"));
  // Owner read, write and execute, plus read and execute for others. This set is applied to every
  // folder on the way to the game folder.
  const auto open =
      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
  for (const char* d : {"", "config", "data", "data/quellmark"}) {
    ASSERT_TRUE(QFile::setPermissions(*d ? home.filePath(d) : home.path(), open));
  }
  const QString folder = home.filePath("config/quellmark");
  // The settings folder loses its write permission. QMK.INI can still be read but cannot be
  // replaced or joined by another file.
  ASSERT_TRUE(QFile::setPermissions(
      folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
  const qm::GameFolders f = folders;
  const int ok = qmtest::WithoutRoot([&] {
    GameState fresh;
    const qm::FileResult r = qm::ReadSettingsFile(fresh, f);
    // The lambda folds the outcome into an int. The value is 1 for an unexpected success, 0 for
    // the expected settings-file failure and 2 for any other failure.
    return r.ok ? 1 : (r.error.contains("settings file") ? 0 : 2);
  });
  // Write permission is restored before the checks so the temporary directory can delete QMK.INI
  // afterwards.
  QFile::setPermissions(folder, open);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(ReadAll(settings), old);
}

// A first line that is no absolute folder: blanks at either end are dropped
// and a relative folder hangs from the player's home folder.
TEST_F(SettingsTest, TheFolderIsAlwaysAbsolute) {
  // Relative lines are expected to resolve against this folder.
  const QString player = home.filePath("player");
  const std::pair<QByteArray, QString> cases[] = {
      {":", player + "/:"},
      {":/art", player + "/:/art"},
      {"game", player + "/game"},
      {"game/", player + "/game"},
      {"./my games/../qm", player + "/qm"},
      {"  " + home.filePath("abs").toUtf8() + "/  ", home.filePath("abs")},
      {"\t" + home.filePath("abs").toUtf8() + "\t", home.filePath("abs")},
      {" game ", player + "/game"},
  };
  for (const auto& [line, want] : cases) {
    SCOPED_TRACE(line.toStdString());
    WriteBytes(settings, line + "\r\n");
    GameState fresh;
    const qm::FileResult r = qm::ReadSettingsFile(fresh, folders);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(fresh.GamePath, want);
    EXPECT_TRUE(IsDir(want + "/SAVE"));
    EXPECT_TRUE(QDir::isAbsolutePath(fresh.GamePath));
    // A named folder, even a relative or padded one, is never written back into the file.
    EXPECT_EQ(ReadAll(settings), line + "\r\n");  // the player's file as it was
  }
}

TEST_F(SettingsTest, ALineThatNamesNoUsableFolderIsRefusedForTheGamesOwn) {
  // The length 8 is given so the embedded NUL is kept in the array and not taken as its end. The
  // other two cases hold a control byte and a byte that is not valid UTF-8.
  const QByteArray cases[] = {"/tmp/a\x01b", QByteArray("/tmp/a\0b", 8), "/tmp/\xFF"};
  for (const QByteArray& line : cases) {
    // The trace shows hex because the lines hold unprintable bytes.
    SCOPED_TRACE(line.toHex().toStdString());
    WriteBytes(settings, line + "\nrest\n");
    GameState fresh;
    const qm::FileResult r = qm::ReadSettingsFile(fresh, folders);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains("settings file")) << r.error.toStdString();
    // A refused line falls back to the default folder, which is still set up, while the error is
    // reported and the file is left untouched.
    EXPECT_EQ(fresh.GamePath, defaultGame);
    EXPECT_TRUE(IsDir(defaultGame + "/SAVE"));
    EXPECT_EQ(ReadAll(settings), line + "\nrest\n");
  }
}

TEST_F(SettingsTest, RewritingALargeSettingsFileKeepsEveryLine) {
  QByteArray rest;
  // Lines are appended until the rest reaches 70 KiB, so the rewrite must handle a file far larger
  // than its first line.
  for (int i = 0; rest.size() < 70 * 1024; ++i) rest += "line " + QByteArray::number(i) + "\r\n";
  WriteBytes(settings, "\r\n" + rest);
  ASSERT_TRUE(qm::ReadSettingsFile(g, folders).ok);
  EXPECT_EQ(g.GamePath, defaultGame);
  // Only the first line changes. Every CRLF line after it comes back byte for byte behind the new
  // LF-terminated path.
  EXPECT_EQ(ReadAll(settings), defaultGame.toUtf8() + "\n" + rest);
}

TEST_F(SettingsTest, ASettingsFileTooLargeToRewriteIsLeftAsItIs) {
  // The first line is empty, so this is a first run, followed by one 2 MiB line.
  const QByteArray huge = "\n" + QByteArray(2 * 1024 * 1024, 'x') + "\n";
  WriteBytes(settings, huge);
  const qm::FileResult r = qm::ReadSettingsFile(g, folders);
  EXPECT_FALSE(r.ok);
  // The rewrite is refused with a "too large" error. The game still gets the default folder and
  // the file is unchanged.
  EXPECT_TRUE(r.error.contains("too large")) << r.error.toStdString();
  EXPECT_EQ(g.GamePath, defaultGame);
  EXPECT_TRUE(IsDir(defaultGame + "/SAVE"));
  EXPECT_EQ(ReadAll(settings), huge);
}

TEST(GameFolders, FromTheEnvironment) {
  const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
  const QByteArray oldData = qgetenv("XDG_DATA_HOME");
  // Whether each variable was set is recorded apart from its value, because qgetenv gives an empty
  // array both for an unset and for an empty variable.
  const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
  const bool hadData = qEnvironmentVariableIsSet("XDG_DATA_HOME");

  qputenv("XDG_CONFIG_HOME", "/x/conf");
  // The trailing "/" given here is expected to be dropped, as dataHome shows.
  qputenv("XDG_DATA_HOME", "/x/data/");
  qm::GameFolders f = qm::DefaultGameFolders();
  EXPECT_EQ(f.configHome, "/x/conf");
  EXPECT_EQ(f.dataHome, "/x/data");
  EXPECT_EQ(qm::SettingsFilePath(f), "/x/conf/quellmark/QMK.INI");
  EXPECT_EQ(qm::DefaultGamePath(f), "/x/data/quellmark");
  EXPECT_EQ(f.home, QDir::homePath());

  // A relative XDG_CONFIG_HOME is ignored like an unset one. Both homes then fall back to
  // ~/.config and ~/.local/share as the XDG base-directory rules give.
  qputenv("XDG_CONFIG_HOME", "relative/conf");
  qunsetenv("XDG_DATA_HOME");
  f = qm::DefaultGameFolders();
  EXPECT_EQ(f.configHome, QDir::homePath() + "/.config");
  EXPECT_EQ(f.dataHome, QDir::homePath() + "/.local/share");

  // The EXPECTs above do not return early, so these lines always run and restore the environment
  // for later tests.
  hadConfig ? qputenv("XDG_CONFIG_HOME", oldConfig) : qunsetenv("XDG_CONFIG_HOME");
  hadData ? qputenv("XDG_DATA_HOME", oldData) : qunsetenv("XDG_DATA_HOME");
}

}  // namespace
