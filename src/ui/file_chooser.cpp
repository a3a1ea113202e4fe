/*
 * Builds the drive combo box, folder list and file list on a screen and keeps them in step around
 * one current folder, path_. Every change of folder goes through SetPath, which cleans the path,
 * refills the folder list (ancestors, then sorted sub-folders, each row carrying its full path and
 * indent level as item data), refills the file list through the pattern, and re-selects the drive
 * the folder lies on. Widget signals and the test entry points share these routes, and handlers
 * run through RunHandler. The filling_ flag keeps file-list rebuilds from being reported as
 * clicks.
 */
#include "ui/file_chooser.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "ui/paths.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"

namespace ui {

namespace {
// Item-data roles holding a folder row's full path and its indent level, read back by FolderPaths,
// FolderLevel and the delegate.
constexpr int kPathRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;

// Draws each folder row indented by its level, as the original list did.
class IndentDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem indented(option);
    // Moving the left edge of the item rect shifts icon and text right; sizeHint widens by the
    // same amount so the list's scroll width still fits the row.
    indented.rect.adjust(Indent(option, index), 0, 0, 0);
    QStyledItemDelegate::paint(painter, indented, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    return QSize(size.width() + Indent(option, index), size.height());
  }

 private:
  static int Indent(const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Two thirds of a text line per level; with a 15-pixel line, level 3 gives 3*15*2/3 = 30
    // pixels. Multiplying before the integer division keeps the fraction.
    return index.data(kLevelRole).toInt() * option.fontMetrics.height() * 2 / 3;
  }
};

bool CanRead(const QString& dir) {
  const QFileInfo info(dir);
  // A folder also needs execute (search) permission to be entered, not just read permission.
  return info.isDir() && info.isReadable() && info.isExecutable();
}

QString Clean(const QString& dir) {
  // Makes the path absolute against the working folder and removes ".", ".." and doubled
  // separators, so the same folder always compares equal in SetPath.
  return QDir::cleanPath(QDir(dir).absolutePath());
}

bool LiesOn(const QString& path, const QString& drive) {
  // The root drive holds every absolute path; any other drive matches only at a separator
  // boundary, so /data/x lies on /data but /database does not.
  if (drive == "/") return path.startsWith('/');
  return path == drive || path.startsWith(drive + '/');
}

bool CaseInsensitiveLess(const QString& a, const QString& b) {
  const int c = QString::compare(a, b, Qt::CaseInsensitive);
  // Names equal apart from case fall back to the case-sensitive order, so the order is strict and
  // repeatable ("Readme" sorts before "readme").
  return c != 0 ? c < 0 : a < b;
}

bool MatchesAny(const QString& name, const QString& patterns) {
  // Empty pieces from ";;" or a trailing ";" are dropped and each piece is trimmed, so "*.GAM;
  // *.SAV" works; a pattern string with no pieces matches no file.
  const QStringList list = patterns.split(';', Qt::SkipEmptyParts);
  return std::any_of(list.begin(), list.end(),
                     [&](const QString& p) { return MatchesPattern(name, p.trimmed()); });
}

// Shared setup of the folder and file lists: one row selected at a time and no in-place editing.
void SetUpList(QListWidget* list, const QString& name, const QString& accessible) {
  list->setObjectName(name);
  list->setAccessibleName(accessible);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
}
}  // namespace

// Each list is parented to the screen's client widget and registered with AddControl like any
// other control.
DriveList::DriveList(Screen* screen, const QString& name, const QRect& twips)
    : QComboBox(screen->Client()), Control(screen, name, twips) {
  setObjectName(name);
  setAccessibleName(QStringLiteral("Drives"));
  screen->AddControl(this);
}

DirList::DirList(Screen* screen, const QString& name, const QRect& twips)
    : QListWidget(screen->Client()), Control(screen, name, twips) {
  SetUpList(this, name, QStringLiteral("Folders"));
  setItemDelegate(new IndentDelegate(this));
  screen->AddControl(this);
}

FileList::FileList(Screen* screen, const QString& name, const QRect& twips)
    : QListWidget(screen->Client()), Control(screen, name, twips) {
  SetUpList(this, name, QStringLiteral("Files"));
  screen->AddControl(this);
}

// ---------------------------------------------------------------- FileChooser

FileChooser::FileChooser(Screen* screen, const QString& pattern, const ChooserLayout& layout)
    : QObject(screen->Client()),
      drives_(new DriveList(screen, kDriveListName, layout.drives)),
      folders_(new DirList(screen, kDirListName, layout.folders)),
      files_(new FileList(screen, kFileListName, layout.files)),
      pattern_(pattern) {
  // SetDrives runs before SetPath; with path_ still empty its SyncDrive finds no drive and leaves
  // the combo box unselected until SetPath syncs it.
  SetDrives(DefaultDrives());
  // activated comes only from the player's choice, not from setCurrentIndex, so SyncDrive does not
  // loop back into DriveActivated.
  connect(drives_, &QComboBox::activated, this, &FileChooser::DriveActivated);
  connect(folders_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { EnterFolder(folders_->row(item)); });
  // itemSelectionChanged also fires while FillFiles clears and re-selects; FileSelectionChanged
  // ignores those through filling_.
  connect(files_, &QListWidget::itemSelectionChanged, this, &FileChooser::FileSelectionChanged);
  connect(files_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { FireFile(onFileDoubleClick, item->text()); });
  // Falls back to the root when the home folder cannot be read; if neither can, path_ stays empty.
  if (!SetPath(QDir::homePath())) SetPath(QDir::rootPath());
}

QStringList FileChooser::DefaultDrives() {
  QStringList drives{QDir::rootPath()};
  const QString home = Clean(QDir::homePath());
  // Home is cleaned so it compares with the root path; when home is the root only one drive is
  // offered.
  if (!drives.contains(home)) drives.append(home);
  return drives;
}

void FileChooser::SetDrives(const QStringList& drives) {
  drives_->clear();
  // Each drive is stored as item data as well, and lookups (findData, DriveNames) use the data,
  // not the shown text.
  for (const QString& drive : drives) drives_->addItem(drive, drive);
  SyncDrive();
}

QStringList FileChooser::DriveNames() const {
  QStringList names;
  for (int i = 0; i < drives_->count(); ++i) names.append(drives_->itemData(i).toString());
  return names;
}

QString FileChooser::CurrentDrive() const {
  QString best;
  for (const QString& drive : DriveNames()) {
    // The longest containing drive wins, so a folder under home picks the home drive rather than
    // "/"; empty when no drive holds path_.
    if (LiesOn(path_, drive) && drive.size() > best.size()) best = drive;
  }
  return best;
}

void FileChooser::SyncDrive() {
  // findData gives -1 when no drive fits, which leaves the combo box with no current item.
  drives_->setCurrentIndex(drives_->findData(CurrentDrive()));
}

bool FileChooser::SetPath(const QString& dir) {
  // The readability test uses dir as given, so a relative dir is taken from the working folder.
  if (dir.isEmpty() || !CanRead(dir)) return false;
  const QString clean = Clean(dir);
  // Same folder: contents are re-read with the file selection kept, and onPathChange does not
  // fire.
  if (clean == path_) {
    Refresh();
    return true;
  }
  path_ = clean;
  FillFolders();
  FillFiles(QString());
  SyncDrive();
  // The lists and drive are updated before the handler sees the new folder.
  if (onPathChange) RunHandler(onPathChange);
  return true;
}

void FileChooser::SetPattern(const QString& pattern) {
  pattern_ = pattern;
  FillFiles(QString());
}

void FileChooser::Refresh() {
  FillFolders();
  // SelectedFile is read before FillFiles clears the list, so the same name can be selected again.
  FillFiles(SelectedFile());
}

void FileChooser::FillFolders() {
  folders_->clear();
  // Ancestors from the root down to the current folder, open; then its
  // sub-folders one level deeper.
  QStringList chain;
  // Walks up from path_ with cdUp, prepending each level, so chain runs root first: /usr/lib gives
  // "/", "/usr", "/usr/lib". Stops at the root or when cdUp fails.
  for (QDir d(path_);;) {
    chain.prepend(d.absolutePath());
    if (d.isRoot() || !d.cdUp()) break;
  }
  const QIcon open = folders_->style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = folders_->style()->standardIcon(QStyle::SP_DirClosedIcon);
  auto add = [&](const QString& path, int level, const QIcon& icon) {
    // The root has no file name, so its row shows the whole path.
    const QString name = QDir(path).isRoot() ? path : QFileInfo(path).fileName();
    auto* item = new QListWidgetItem(icon, name, folders_);
    item->setData(kPathRole, path);
    item->setData(kLevelRole, level);
  };
  for (int i = 0; i < chain.size(); ++i) add(chain[i], i, open);
  // The current folder, the last ancestor, is the selected row.
  folders_->setCurrentRow(chain.size() - 1);
  QStringList children =
      QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
  std::sort(children.begin(), children.end(), CaseInsensitiveLess);
  for (const QString& child : children) {
    // Sub-folders sit one level below the current folder, whose level is chain.size() - 1.
    add(QDir(path_).filePath(child), static_cast<int>(chain.size()), closed);
  }
}

void FileChooser::FillFiles(const QString& keep) {
  // Held for the whole rebuild so the selection changes from clear and setCurrentRow do not fire
  // onFileClick.
  filling_ = true;
  files_->clear();
  QStringList names;
  // QDir::Files without QDir::Hidden lists plain, non-hidden files only.
  for (const QString& name : QDir(path_).entryList(QDir::Files, QDir::Unsorted)) {
    if (MatchesAny(name, pattern_)) names.append(name);
  }
  std::sort(names.begin(), names.end(), CaseInsensitiveLess);
  files_->addItems(names);
  // A kept name that has gone, or no longer matches the pattern, gives -1 and the list is left
  // unselected.
  const int row = keep.isEmpty() ? -1 : static_cast<int>(names.indexOf(keep));
  if (row >= 0) files_->setCurrentRow(row);
  filling_ = false;
}

QString FileChooser::SelectedFile() const {
  const QList<QListWidgetItem*> selected = files_->selectedItems();
  // Single selection, so the first selected item is the only one.
  return selected.isEmpty() ? QString() : selected.first()->text();
}

QString FileChooser::FullPathOfSelection() const {
  const QString name = SelectedFile();
  return name.isEmpty() ? QString() : QDir(path_).filePath(name);
}

QStringList FileChooser::FolderPaths() const {
  QStringList paths;
  for (int i = 0; i < folders_->count(); ++i) {
    paths.append(folders_->item(i)->data(kPathRole).toString());
  }
  return paths;
}

int FileChooser::FolderLevel(int row) const {
  const QListWidgetItem* item = folders_->item(row);
  // -1 for a row outside the list.
  return item ? item->data(kLevelRole).toInt() : -1;
}

QStringList FileChooser::FileNames() const {
  QStringList names;
  for (int i = 0; i < files_->count(); ++i) names.append(files_->item(i)->text());
  return names;
}

bool FileChooser::ChooseDrive(const QString& drive) {
  const int index = drives_->findData(drive);
  if (index < 0) return false;
  drives_->setCurrentIndex(index);
  // setCurrentIndex emits no activated signal, so DriveActivated is called directly to act as the
  // player's pick; an unreadable drive leaves the old drive current and the result false.
  DriveActivated(index);
  return CurrentDrive() == drive;
}

void FileChooser::DriveActivated(int index) {
  const QString drive = drives_->itemData(index).toString();
  // A drive that cannot be read: back to the drive of the current folder.
  if (!SetPath(drive)) SyncDrive();
}

bool FileChooser::EnterFolder(int row) {
  const QListWidgetItem* item = folders_->item(row);
  // Works for ancestor and child rows alike, since each stores its full path; a row outside the
  // list gives false.
  return item && SetPath(item->data(kPathRole).toString());
}

bool FileChooser::ClickFile(const QString& name) {
  const QList<QListWidgetItem*> found = files_->findItems(name, Qt::MatchExactly);
  if (found.isEmpty()) return false;
  // Selecting the row fires itemSelectionChanged and so onFileClick; a file already selected
  // raises no signal, so no second onFileClick.
  files_->setCurrentItem(found.first());
  return true;
}

bool FileChooser::DoubleClickFile(const QString& name) {
  if (!ClickFile(name)) return false;
  // Fired directly, since selecting an item raises no double-click signal.
  FireFile(onFileDoubleClick, name);
  return true;
}

void FileChooser::FileSelectionChanged() {
  const QString name = SelectedFile();
  // Empty names come from clearing or deselecting and are not reported.
  if (!filling_ && !name.isEmpty()) FireFile(onFileClick, name);
}

void FileChooser::FireFile(const std::function<void(const QString&)>& handler,
                           const QString& name) {
  if (handler) RunHandler([&] { handler(name); });
}

}  // namespace ui
