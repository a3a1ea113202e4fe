// The drive, folder and file lists of the game's two file choosers. One
// FileChooser builds the three lists on a screen, each at its own design
// rectangle, and keeps them in step: a new drive sets the folder, a new
// folder sets the files.
//
// Drives are "/" and the player's home folder. The folder list shows the
// current folder's ancestors and its sub-folders, indented; a double-click
// (or Enter) on one makes it the current folder. The file list shows the
// current folder's files that match the pattern, case-insensitively, sorted
// without regard to case.
#pragma once

#include "ui/widget_layer.h"

#include <QComboBox>
#include <QListWidget>
#include <QObject>
#include <QStringList>
#include <functional>

#include "ui/control.h"

namespace ui {

class Screen;

// The control names both choosers use.
inline constexpr const char* kDriveListName = "DRVLIST";
inline constexpr const char* kDirListName = "DIRLIST";
inline constexpr const char* kFileListName = "FILLIST";

class DriveList : public QComboBox, public Control {
  Q_OBJECT
 public:
  DriveList(Screen* screen, const QString& name, const QRect& twips);
  QWidget* Widget() override { return this; }
  QString Text() const override { return currentText(); }
};

class DirList : public QListWidget, public Control {
  Q_OBJECT
 public:
  DirList(Screen* screen, const QString& name, const QRect& twips);
  QWidget* Widget() override { return this; }
};

class FileList : public QListWidget, public Control {
  Q_OBJECT
 public:
  FileList(Screen* screen, const QString& name, const QRect& twips);
  QWidget* Widget() override { return this; }
};

// Where the three lists stand on the screen, in twips.
struct ChooserLayout {
  QRect drives;
  QRect folders;
  QRect files;
};

class FileChooser : public QObject {
  Q_OBJECT
 public:
  // Builds the lists on the screen (named DRVLIST, DIRLIST, FILLIST) and
  // opens the home folder. The chooser lives as long as the screen.
  FileChooser(Screen* screen, const QString& pattern, const ChooserLayout& layout);

  DriveList* Drives() const { return drives_; }
  DirList* Folders() const { return folders_; }
  FileList* Files() const { return files_; }

  // The current folder (absolute).
  const QString& Path() const { return path_; }
  // Makes dir the current folder. A folder that cannot be read leaves
  // everything as it was, silently, and gives false.
  bool SetPath(const QString& dir);
  const QString& Pattern() const { return pattern_; }
  // One pattern ("*.GAM") or several separated by ";".
  void SetPattern(const QString& pattern);
  // Reads the current folder again; the selected file stays selected if it
  // is still there.
  void Refresh();

  // The selected file's name, or empty.
  QString SelectedFile() const;
  // The current folder joined with the selected file, or empty.
  QString FullPathOfSelection() const;

  // The drives offered: "/" and the home folder.
  static QStringList DefaultDrives();
  // Replaces the drives offered (tests use a drive that cannot be read).
  void SetDrives(const QStringList& drives);
  QStringList DriveNames() const;
  // The drive the current folder lies on.
  QString CurrentDrive() const;
  // The folder list: full paths, top to bottom, and each row's indent.
  QStringList FolderPaths() const;
  int FolderLevel(int row) const;
  // The file list's names, top to bottom.
  QStringList FileNames() const;

  // What the player does, for the game and for tests.
  // Picks a drive in the drive list; one that cannot be read sends the
  // list back to the current folder's drive. Gives whether it was taken.
  bool ChooseDrive(const QString& drive);
  // Double-click on a row of the folder list.
  bool EnterFolder(int row);
  // Click and double-click on a file by name; false if it is not listed.
  bool ClickFile(const QString& name);
  bool DoubleClickFile(const QString& name);

  // The current folder changed.
  std::function<void()> onPathChange;
  // A file was chosen in the file list (click or keyboard).
  std::function<void(const QString&)> onFileClick;
  std::function<void(const QString&)> onFileDoubleClick;

 private:
  void FillFolders();
  void FillFiles(const QString& keep);
  void SyncDrive();
  void DriveActivated(int index);
  void FileSelectionChanged();
  void FireFile(const std::function<void(const QString&)>& handler, const QString& name);

  DriveList* drives_;
  DirList* folders_;
  FileList* files_;
  QString path_;
  QString pattern_;
  bool filling_ = false;
};

}  // namespace ui
