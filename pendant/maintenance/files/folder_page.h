// The page that the backup, the restore, the updates and the company identity share: a note, a folder or file of the
// USB disk with "Browse...", what else the job needs, and the commands that start it.
#pragma once

#include <functional>

#include "pendant/kit/forms/action_page.h"

class QGridLayout;
class QPlainTextEdit;

class FolderPage : public ActionPage {
  Q_OBJECT

 public:
  enum class Pick { Folder, File };

  /// `pathRow` is the row of the grid that holds the path; the rows above it are the subclass's.
  FolderPage(const QString& title, const QString& note, const QString& pathLabel, int pathRow = 0,
             QWidget* parent = nullptr);

  QString path() const;
  void setPath(const QString& path);

 protected:
  /// What "Browse..." offers, and where the choice is remembered.
  struct Browse {
    Pick pick = Pick::Folder;
    QString title;
    QString nameFilter;  ///< For files, like "Plugin Files (*.so)".
    std::function<void(const QString&)> remember;
  };
  void setBrowse(Browse browse) { browse_ = std::move(browse); }
  /// The remembered path when it still exists, else the USB disk.
  static QString startPath(const QString& remembered);

  /// A labelled row of the grid; the widget spans the path box and the button.
  void addRow(int row, const QString& label, QWidget* widget);
  /// Runs when the operator has browsed to a new path.
  std::function<void()> pathChanged;

  /// The job refused: servo on, no USB disk. True when it may go on, having told the operator otherwise.
  bool servoOffAndUdisk();

  QPlainTextEdit* pathBox() const { return pathBox_; }
  /// Everything above the commands, for a rule that covers the whole page.
  QWidget* body() const { return body_; }

 private:
  void onBrowseButtonClicked();

  QWidget* body_;
  QGridLayout* grid_;
  QPlainTextEdit* pathBox_;
  Browse browse_;
};

/// A multi-line box that shows a path, in the size that these pages give it; it cannot be typed into.
QPlainTextEdit* createPathBox();
