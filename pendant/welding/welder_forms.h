// The active welder, for the arc and for the laser, and the list of welder models that it is copied from and to.
#pragma once

#include "pendant/kit/forms/settings_page.h"
#include "pendant/kit/forms/table_page.h"
#include "rpc/io.h"
#include "rpc/welding.h"

/// The models of the system (read only) or of the user, from the proxy's copy. Picking a row says so and closes the
/// page, except when writing, which stays and shows the list as it now is.
class ArcWelderListForm : public TablePage {
  Q_OBJECT

 public:
  enum OperateType { ReadSystem, ReadUser, WriteUser };

  explicit ArcWelderListForm(OperateType type, QWidget* parent = nullptr);

  static QString getWorkMode(aw_work_mode mode);
  static QString getCommType(aw_comm_type type);

 signals:
  /// `table` is 1 for the system models and 2 for the user models; `row` counts from 0.
  void itemSelected(int table, int row);
};

/// What the arc and the laser welder pages share: the copies between the active welder and the models.
class WelderPage : public SettingsPage<rpc_aw_welderdata_t> {
  Q_OBJECT

 public:
  explicit WelderPage(const QString& title, QWidget* parent = nullptr);

 protected:
  /// A choice that keeps the stored value when it offers none such, until the operator picks one.
  Field<UICombo> keptChoice(const QString& label, auto member, const QStringList& items, const QList<int>& values);
  /// "Welder List", "Output Feature", "Ok", "Cancel".
  void addCommands();

  rpc_aw_welderdata_t copy_{};  ///< The active welder as last read or saved.

 private:
  void showWelderListOpDlg();
  void onItemRead(int table, int row);
  void onItemWrite(int table, int row);
};

class ArcWelderForm : public WelderPage {
  Q_OBJECT

 public:
  explicit ArcWelderForm(QWidget* parent = nullptr);
};

class LasWelderForm : public WelderPage {
  Q_OBJECT

 public:
  explicit LasWelderForm(QWidget* parent = nullptr);

 protected:
  bool save() override;

 private:
  void readSerialPorts();

  UICombo* commType_;
  UICombo* serialPort_;
  rpc_io_cfg io_{};
};
