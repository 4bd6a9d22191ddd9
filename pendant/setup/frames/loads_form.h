// The global loads: their table, and the editor of one. Both show the cache, which is read once per connection.
#pragma once

#include "pendant/setup/common/record_page.h"
#include "pendant/setup/frames/inertia_calc_form.h"
#include "pendant/setup/frames/records_form.h"

class LoadsForm : public RecordsForm {
  Q_OBJECT

 public:
  explicit LoadsForm(QWidget* parent = nullptr);

 protected:
  QString summary(int index) const override;
  UIViewController* createEditor(int index) const override;
  QString runningText() const override;
};

class LoadForm : public RecordPage<rpc_se_load> {
  Q_OBJECT

 public:
  LoadForm(int index, const rpc_se_load& load, QWidget* parent = nullptr);

 private:
  void openCalculator();
  void onInertiaEditingFinished(const Inertia& inertia);
  /// A success closes the top page: this one, or the calculator above it.
  void save();

  int index_;
};
