// What tools, user frames and loads have in common: a table of the 64 records with their descriptions.
#pragma once

#include "pendant/kit/forms/table_page.h"
#include "pendant/model/vsystem.h"

/// Offers "Edit" and "Comment". A subclass appends its other commands.
class RecordsForm : public TablePage {
  Q_OBJECT

 protected:
  RecordsForm(const QString& title, const QString& summaryTitle, VarType kind, QWidget* parent);

  /// Brings the cache up to date before the rows are filled from it.
  virtual void sync() {}
  /// The text of the second column.
  virtual QString summary(int index) const = 0;
  virtual UIViewController* createEditor(int index) const = 0;
  /// Why a description is not taken while a program runs.
  virtual QString runningText() const;

  static QString positionText(const rpc_se_frame& pose);

  VSystem& system_ = VSystem::instance();

 private:
  void commitDescription(int index, const QString& text);

  VarType kind_;
};
