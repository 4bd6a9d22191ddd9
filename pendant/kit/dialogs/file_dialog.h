// The browser of the USB disk. Pages reach it through VUtils::getOpenFileName() and getExistingDirectory().
#pragma once

#include <QFileInfoList>

#include "pendant/kit/dialogs/dialog.h"

class QLineEdit;
class QStackedWidget;
class UIActionBar;
class UITableWidget;

/// Shows one folder at a time and never one outside the disk. Configure it, call build(), then exec().
class UIFileDialog : public UIDialog {
  Q_OBJECT

 public:
  enum FileMode { AnyFile, ExistingFile, Directory };

  explicit UIFileDialog(QWidget* parent = nullptr);

  void setFileMode(FileMode mode) { mode_ = mode; }
  /// Lists only files with the suffixes given in parentheses at its end, as in "Pictures (*.png *.bmp)", and folders.
  void setNameFilter(const QString& filter) { nameFilter_ = filter; }
  /// The folder to start in. One that is not on the disk gives way to the disk's root.
  void setDirectory(const QString& folder) { startFolder_ = folder; }
  void build();

  /// The path of the current row; without one the folder shown, or nothing when a file is asked for.
  QString selectedFile() const;

  void enterDir(const QString& folder);
  void enterParentDir();
  void enterSelectedDir(const QString& name);
  /// Lists the machine's drives.
  void enterMyComputer();

  static QString appendFile(const QString& folder, const QString& name);
  static QString formatSize(qint64 bytes);

 private:
  QFileInfoList listEntries() const;
  void showEntries(const QFileInfoList& entries);
  void updateActions();
  void onActionClicked(int action);

  QLineEdit* pathLine_;
  QStackedWidget* pages_;
  UITableWidget* table_;
  UIActionBar* actionBar_;
  FileMode mode_ = AnyFile;
  QString nameFilter_;
  QString root_;
  QString startFolder_;
  QString currentFolder_;
  QFileInfoList entries_;  ///< One for each row.
};
