#include "pendant/kit/dialogs/file_dialog.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegExp>
#include <QStackedWidget>
#include <algorithm>

#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/action_bar.h"
#include "pendant/kit/widgets/table_widget.h"
#include "pendant/platform/platform.h"

namespace {

enum Action { ParentDir, Enter, Ok, Cancel };
enum Column { IconColumn, NameColumn, DateColumn, SizeColumn };
enum Page { EmptyPage, TablePage };

QStringList suffixesOf(const QString& nameFilter) {
  QRegExp patterns(R"(\((.+)\)$)");
  if (patterns.indexIn(nameFilter) < 0) return {};
  return patterns.cap(1).remove('*').split(' ', Qt::SkipEmptyParts);
}

const char* iconOf(const QFileInfo& entry) {
  if (entry.isRoot()) return ":/assets/icons/hard-drive.svg";
  return entry.isDir() ? ":/assets/icons/folder.svg" : ":/assets/icons/file.svg";
}

}  // namespace

UIFileDialog::UIFileDialog(QWidget* parent)
    : UIDialog(parent),
      pathLine_(VUtils::createLineEdit()),
      pages_(new QStackedWidget),
      table_(new UITableWidget),
      actionBar_(new UIActionBar),
      root_(platform::kUsbMountPoint),
      startFolder_(root_) {
  setTitle(tr("Browse"));
  setFixedSize(720, 540);

  pathLine_->setReadOnly(true);
  pathLine_->setFocusPolicy(Qt::NoFocus);
  table_->setColumns({{"", 40}, {tr("Name")}, {tr("Modified Date"), 140}, {tr("Size"), 90, Qt::AlignRight}});
  table_->setIconSize({24, 24});
  table_->setShowGrid(false);
  connect(table_, &QTableWidget::currentCellChanged, this, &UIFileDialog::updateActions);

  auto* emptyNote = new QLabel(tr("This folder is empty"));
  emptyNote->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  emptyNote->setMargin(10);
  pages_->insertWidget(EmptyPage, emptyNote);
  pages_->insertWidget(TablePage, table_);

  actionBar_->setItems({tr("Parent Dir"), tr("Enter"), tr("Ok"), tr("Cancel")});
  connect(actionBar_, &UIActionBar::buttonClicked, this, &UIFileDialog::onActionClicked);

  auto* content = new QVBoxLayout;
  content->setContentsMargins(10, 10, 10, 5);
  content->setSpacing(6);
  content->addWidget(pathLine_);
  content->addWidget(pages_, 1);
  column()->addLayout(content, 1);
  column()->addWidget(actionBar_);
  updateActions();
}

void UIFileDialog::build() {
  const QString start = QDir::cleanPath(platform::devicePath(startFolder_));
  enterDir(start.startsWith(root_ + '/') && VUtils::dirExist(start) ? start : root_);
}

QString UIFileDialog::selectedFile() const {
  const int row = table_->currentRow();
  if (row >= 0) return appendFile(currentFolder_, table_->value(row, NameColumn));
  return mode_ == ExistingFile ? QString() : currentFolder_;
}

void UIFileDialog::enterDir(const QString& folder) {
  currentFolder_ = folder;
  pathLine_->setText(folder);
  showEntries(listEntries());
}

void UIFileDialog::enterParentDir() {
  const QString above = currentFolder_.section('/', 0, -2);
  if (currentFolder_ != root_ && !above.isEmpty()) enterDir(above.startsWith(root_) ? above : root_);
}

void UIFileDialog::enterSelectedDir(const QString& name) { enterDir(appendFile(currentFolder_, name)); }

void UIFileDialog::enterMyComputer() {
  currentFolder_.clear();
  pathLine_->setText(tr("My Computer"));
  showEntries(QDir::drives());
  actionBar_->setActionEnabled(Ok, false);
}

QString UIFileDialog::appendFile(const QString& folder, const QString& name) {
  if (folder.isEmpty()) return name;
  return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QString UIFileDialog::formatSize(qint64 bytes) {
  constexpr qint64 kKibi = 1024;
  constexpr qint64 kMebi = kKibi * kKibi;
  if (bytes < kKibi) return QString::number(bytes);
  return bytes < kMebi ? VUtils::number(double(bytes) / kKibi) + 'K' : VUtils::number(double(bytes) / kMebi) + 'M';
}

// A folder is listed in every mode, for it leads on; a file only where one is chosen and its name has one of the
// filter's suffixes.
QFileInfoList UIFileDialog::listEntries() const {
  QDir::Filters kinds = QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot;
  kinds.setFlag(QDir::Files, mode_ != Directory);
  const QStringList suffixes = suffixesOf(nameFilter_);
  QFileInfoList listed;
  const QDir folder(platform::hostPath(currentFolder_));
  for (const QFileInfo& entry : folder.entryInfoList(kinds, QDir::Name | QDir::IgnoreCase)) {
    const auto endsName = [&](const QString& suffix) { return entry.fileName().endsWith(suffix, Qt::CaseInsensitive); };
    const bool wanted = entry.isDir() || suffixes.isEmpty() || std::ranges::any_of(suffixes, endsName);
    if (wanted && entry.fileName() != "System Volume Information") listed << entry;
  }
  return listed;
}

void UIFileDialog::showEntries(const QFileInfoList& entries) {
  table_->setRowCount(0);
  entries_ = entries;
  table_->setRowCount(entries.size());
  for (int row = 0; row < entries.size(); ++row) {
    const QFileInfo& entry = entries[row];
    table_->setItem(row, IconColumn, new QTableWidgetItem(QIcon(iconOf(entry)), {}));
    table_->setValue(row, NameColumn, entry.isRoot() ? entry.absoluteFilePath() : entry.fileName());
    table_->setValue(row, DateColumn, entry.lastModified().toString("yyyy-MM-dd hh:mm"));
    table_->setValue(row, SizeColumn, entry.isDir() ? QString() : formatSize(entry.size()));
  }
  pages_->setCurrentIndex(entries.isEmpty() ? EmptyPage : TablePage);
  table_->setCurrentCell(-1, -1);
  updateActions();
}

void UIFileDialog::updateActions() {
  const int row = table_->currentRow();
  const bool onFolder = row >= 0 && entries_.value(row).isDir();
  const bool onFile = row >= 0 && !onFolder;
  actionBar_->setActionEnabled(ParentDir, !currentFolder_.isEmpty() && currentFolder_ != root_);
  actionBar_->setActionEnabled(Enter, onFolder);
  actionBar_->setActionEnabled(Ok, mode_ != ExistingFile || onFile);
}

void UIFileDialog::onActionClicked(int action) {
  switch (action) {
    case ParentDir: return enterParentDir();
    case Enter: return enterSelectedDir(table_->value(table_->currentRow(), NameColumn));
    case Ok: return accept();
    case Cancel: return reject();
  }
}
