// The drive, folder and file lists of the file choosers, on temporary folders.
#include "ui/file_chooser.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "support/fakes.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"

namespace {

// Object name under which the test screen is registered and shown.
constexpr const char* kChooserScreen = "ChooserTestScreen";

// Drive, folder and file list rectangles in twips, in that order. At scale 1.0 each divides by 15
// into pixels, so the drives rectangle becomes (176, 48, 185, 21).
const ui::ChooserLayout kLayout{QRect(2640, 720, 2775, 315), QRect(2640, 1200, 2775, 1605),
                                QRect(240, 1200, 2295, 1590)};

// A fixed dialog of 5670 by 4020 twips, which is 378 by 268 pixels at scale 1.0, holding one
// FileChooser laid out by kLayout.
class ChooserScreen : public ui::Screen {
 public:
  explicit ChooserScreen(const QString& pattern) : ui::Screen(kChooserScreen) {
    SetCaption("Choose a File");
    SetBorder(ui::Border::FixedDialog);
    SetClientSize(5670, 4020);
    chooser = new ui::FileChooser(this, pattern, kLayout);
  }
  ui::FileChooser* chooser;
};

// Opening write-only creates an empty file, which QFile closes when it goes out of scope. A failed
// ASSERT here returns only from Touch, not from the test.
void Touch(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// The player's mouse on a list's viewport.
void SendMouse(QWidget* w, QEvent::Type type, const QPoint& at) {
  // Press and double-click report the left button held. Release reports nothing held while still
  // naming left as the button that changed.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(w, &event);
}

void MouseClick(QListWidget* list, int row) {
  // The point is the item's centre in viewport coordinates, so the row must be scrolled into view
  // first.
  const QPoint at = list->visualItemRect(list->item(row)).center();
  SendMouse(list->viewport(), QEvent::MouseButtonPress, at);
  SendMouse(list->viewport(), QEvent::MouseButtonRelease, at);
}

void MouseDoubleClick(QListWidget* list, int row) {
  const QPoint at = list->visualItemRect(list->item(row)).center();
  // The order matches a real double-click: press, release, double-click, release. The list
  // therefore sees a full click before the double-click.
  MouseClick(list, row);
  SendMouse(list->viewport(), QEvent::MouseButtonDblClick, at);
  SendMouse(list->viewport(), QEvent::MouseButtonRelease, at);
}

class FileChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    root = QDir(tmp.path()).absolutePath();
    save = root + "/SAVE";
    QDir(root).mkpath("SAVE/Sub");
    QDir(root).mkpath("SAVE/alpha");
    QDir(root).mkpath("SAVE/dir.gam");
    // The names cover case variants of the pattern (X.GAM, b.Gam, x.gam), a plain non-match
    // (a.txt), a longer suffix (c.gam.bak) and a file one folder down. The folder dir.gam also
    // matches by name.
    for (const char* name : {"X.GAM", "a.txt", "b.Gam", "x.gam", "c.gam.bak", "Sub/deep.GAM"}) {
      Touch(save + "/" + name);
    }
    // Reset clears screens left by other tests, and FixScale(1.0) fixes the twips-to-pixels ratio
    // at 15 for the geometry checks.
    ui::Screens().Reset();
    ui::Screens().Window()->FixScale(1.0);
    // The window's prior visibility is kept so TearDown hides it only if this fixture showed it.
    windowWasVisible_ = ui::Screens().Window()->isVisible();
    ui::Screens().Window()->show();
    ui::Screens().Register(kChooserScreen, [] { return std::make_unique<ChooserScreen>("*.GAM"); });
    screen = dynamic_cast<ChooserScreen*>(ui::Screens().Show(kChooserScreen));
    ASSERT_NE(screen, nullptr);
    chooser = screen->chooser;
    // Every test starts with the chooser in SAVE.
    ASSERT_TRUE(chooser->SetPath(save));
  }
  void TearDown() override {
    ui::Screens().Reset();
    if (!windowWasVisible_) ui::Screens().Window()->hide();
  }

  int FolderRow(const QString& path) const {
    // Gives -1 for a path that is not listed. The cast narrows Qt's qsizetype index to int.
    return static_cast<int>(chooser->FolderPaths().indexOf(path));
  }

  qmtest::TestServices services;
  QTemporaryDir tmp;
  QString root;
  QString save;
  ChooserScreen* screen = nullptr;
  ui::FileChooser* chooser = nullptr;

 private:
  bool windowWasVisible_ = false;
};

TEST_F(FileChooserTest, ListsMatchingFilesWhateverTheirCase) {
  // "*.GAM" matches every case variant but not c.gam.bak. The folder dir.gam and Sub/deep.GAM are
  // absent, and the sort ignores case.
  EXPECT_EQ(chooser->FileNames(), QStringList({"b.Gam", "X.GAM", "x.gam"}));
  // Patterns are separated by semicolons, and each matches regardless of case.
  chooser->SetPattern("*.txt;*.BAK");
  EXPECT_EQ(chooser->FileNames(), QStringList({"a.txt", "c.gam.bak"}));
}

TEST_F(FileChooserTest, EachListStandsAtItsOwnRectangle) {
  struct Place {
    const char* name;
    QRect twips;
  };
  const Place places[] = {{ui::kDriveListName, kLayout.drives},
                          {ui::kDirListName, kLayout.folders},
                          {ui::kFileListName, kLayout.files}};
  for (const Place& p : places) {
    ui::Control* control = screen->FindControl(p.name);
    ASSERT_NE(control, nullptr) << p.name;
    EXPECT_EQ(control->DesignRect(), p.twips) << p.name;
    EXPECT_EQ(control->Widget()->geometry(), QRect(p.twips.x() / 15, p.twips.y() / 15,
                                                   p.twips.width() / 15, p.twips.height() / 15))
        << p.name;
  }
}

TEST_F(FileChooserTest, FolderListShowsAncestorsThenSubFoldersIndented) {
  const QStringList paths = chooser->FolderPaths();
  QStringList ancestors;
  // The loop walks up with cdUp and prepends each folder, so the list runs from the root down to
  // save, which comes last.
  for (QDir d(save);; d.cdUp()) {
    ancestors.prepend(d.absolutePath());
    if (d.isRoot()) break;
  }
  QStringList expected = ancestors;
  // Subfolders follow in case-insensitive order: alpha, dir.gam, Sub.
  expected << save + "/alpha" << save + "/dir.gam" << save + "/Sub";
  EXPECT_EQ(paths, expected);
  EXPECT_EQ(paths.first(), "/");
  // The ancestor at row r is indented r levels, so save sits at level ancestors.size() - 1 and its
  // subfolders one level deeper.
  for (int row = 0; row < ancestors.size(); ++row) EXPECT_EQ(chooser->FolderLevel(row), row);
  for (int row = ancestors.size(); row < paths.size(); ++row) {
    EXPECT_EQ(chooser->FolderLevel(row), ancestors.size());
  }
  // The current folder is the highlighted row.
  EXPECT_EQ(chooser->Folders()->currentRow(), ancestors.size() - 1);
}

TEST_F(FileChooserTest, DoubleClickOnAFolderEntersIt) {
  int changes = 0;
  chooser->onPathChange = [&] { ++changes; };
  QListWidget* list = chooser->Folders();
  const int row = FolderRow(save + "/Sub");
  ASSERT_GE(row, 0);
  // Scrolling first keeps the row's rectangle inside the viewport, where the mouse events land.
  list->scrollToItem(list->item(row));
  MouseDoubleClick(list, row);
  EXPECT_EQ(chooser->Path(), save + "/Sub");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(chooser->FileNames(), QStringList({"deep.GAM"}));
  // Up again through an ancestor row.
  EXPECT_TRUE(chooser->EnterFolder(FolderRow(root)));
  EXPECT_EQ(chooser->Path(), root);
  // The root holds only the SAVE folder, so no files match there.
  EXPECT_TRUE(chooser->FileNames().isEmpty());
  EXPECT_EQ(changes, 2);
}

TEST_F(FileChooserTest, UnreadableFolderSendsTheListBackSilently) {
  int changes = 0;
  chooser->onPathChange = [&] { ++changes; };
  const QStringList before = chooser->FolderPaths();
  // A missing path, a file and an empty string are each refused, leaving path, lists and files
  // unchanged.
  const QString notFolders[] = {root + "/missing", save + "/x.gam", QString()};
  for (const QString& bad : notFolders) {
    EXPECT_FALSE(chooser->SetPath(bad)) << bad.toStdString();
    EXPECT_EQ(chooser->Path(), save);
    EXPECT_EQ(chooser->FolderPaths(), before);
    EXPECT_EQ(chooser->FileNames(), QStringList({"b.Gam", "X.GAM", "x.gam"}));
  }
  EXPECT_EQ(changes, 0);
  // No message box may appear for a refused path.
  EXPECT_TRUE(services.dialogs.Boxes().empty());
}

TEST_F(FileChooserTest, DrivesAreTheRootAndTheHomeFolder) {
  const QStringList drives = ui::FileChooser::DefaultDrives();
  EXPECT_EQ(drives.first(), "/");
  EXPECT_TRUE(drives.contains(QDir::cleanPath(QDir::homePath())));
  EXPECT_EQ(chooser->DriveNames(), drives);
  // The temporary folder lies on "/" unless it is under home.
  const QString expected = save.startsWith(QDir::homePath() + "/") ? QDir::homePath() : "/";
  EXPECT_EQ(chooser->CurrentDrive(), expected);
  EXPECT_EQ(chooser->Drives()->currentText(), expected);
}

TEST_F(FileChooserTest, ChangingDriveSetsTheFolderAndAnUnreadableOneGoesBack) {
  const QString missing = root + "/nodisk";
  // With save itself in the list, the combo shows save as the current drive.
  chooser->SetDrives({"/", save, missing});
  EXPECT_EQ(chooser->Drives()->currentText(), save);
  int changes = 0;
  chooser->onPathChange = [&] { ++changes; };

  EXPECT_TRUE(chooser->ChooseDrive("/"));
  EXPECT_EQ(chooser->Path(), "/");
  EXPECT_EQ(chooser->FolderPaths().first(), "/");
  // At "/", row 0 is the root, and its subfolders follow at level 1.
  EXPECT_EQ(chooser->FolderLevel(1), 1);

  EXPECT_TRUE(chooser->ChooseDrive(save));
  EXPECT_EQ(chooser->Path(), save);
  EXPECT_EQ(changes, 2);

  EXPECT_FALSE(chooser->ChooseDrive(missing));
  EXPECT_EQ(chooser->Path(), save);
  EXPECT_EQ(chooser->Drives()->currentText(), save);
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(services.dialogs.Boxes().empty());

  // The same through the combo box, as the player picks it.
  chooser->Drives()->setCurrentIndex(2);
  emit chooser->Drives()->activated(2);
  EXPECT_EQ(chooser->Drives()->currentText(), save);
}

TEST_F(FileChooserTest, ClickSelectsAFileAndDoubleClickReportsIt) {
  QStringList clicks;
  QStringList doubles;
  chooser->onFileClick = [&](const QString& name) { clicks.append(name); };
  chooser->onFileDoubleClick = [&](const QString& name) { doubles.append(name); };
  EXPECT_TRUE(chooser->SelectedFile().isEmpty());
  EXPECT_TRUE(chooser->FullPathOfSelection().isEmpty());

  QListWidget* list = chooser->Files();
  // Row 1 of the sorted list b.Gam, X.GAM, x.gam is X.GAM.
  MouseClick(list, 1);
  EXPECT_EQ(clicks, QStringList({"X.GAM"}));
  EXPECT_EQ(chooser->SelectedFile(), "X.GAM");
  EXPECT_EQ(chooser->FullPathOfSelection(), save + "/X.GAM");

  // The double-click selects the row it lands on and reports it once to onFileDoubleClick.
  MouseDoubleClick(list, 0);
  EXPECT_EQ(chooser->SelectedFile(), "b.Gam");
  EXPECT_EQ(doubles, QStringList({"b.Gam"}));

  EXPECT_TRUE(chooser->ClickFile("x.gam"));
  EXPECT_EQ(clicks.last(), "x.gam");
  // A name not in the list is refused and leaves the selection where it was.
  EXPECT_FALSE(chooser->ClickFile("a.txt"));  // not listed
  EXPECT_EQ(chooser->SelectedFile(), "x.gam");
}

TEST_F(FileChooserTest, NewFolderClearsTheSelectionAndRefreshKeepsIt) {
  QStringList clicks;
  chooser->onFileClick = [&](const QString& name) { clicks.append(name); };
  ASSERT_TRUE(chooser->ClickFile("b.Gam"));
  Touch(save + "/a.GAM");
  // A file created on disk stays unlisted until Refresh.
  EXPECT_EQ(chooser->FileNames().size(), 3);
  chooser->Refresh();
  // Refresh refills the list and keeps the selection by name.
  EXPECT_EQ(chooser->FileNames(), QStringList({"a.GAM", "b.Gam", "X.GAM", "x.gam"}));
  EXPECT_EQ(chooser->SelectedFile(), "b.Gam");

  ASSERT_TRUE(chooser->SetPath(save + "/Sub"));
  EXPECT_TRUE(chooser->SelectedFile().isEmpty());
  EXPECT_TRUE(chooser->FullPathOfSelection().isEmpty());
  EXPECT_EQ(clicks, QStringList({"b.Gam"}));  // refills fire no clicks
}

// Selecting a file at "/" must give "/name" and not "//name". The test is skipped when the root
// has no files.
TEST_F(FileChooserTest, FileAtTheRootJoinsWithoutADoubleSeparator) {
  ASSERT_TRUE(chooser->SetPath("/"));
  chooser->SetPattern("*");
  const QStringList names = chooser->FileNames();
  if (names.isEmpty()) GTEST_SKIP() << "no files at the root";
  ASSERT_TRUE(chooser->ClickFile(names.first()));
  EXPECT_EQ(chooser->FullPathOfSelection(), "/" + names.first());
}

}  // namespace
