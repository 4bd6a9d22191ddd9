// The 32 weld data sets and the 32 weave data sets, one at a time. A save sends the whole set as the editors hold it,
// and is refused while the chosen set could not be read, so that a failed read never overwrites a stored set.
#pragma once

#include "pendant/welding/read_first_editor.h"
#include "rpc/welding.h"

/// The weld data of the arc, or of the laser: the same record, whose currents are a laser's power and whose voltages
/// its wire speed. A job-mode welder shows the job numbers in place of the arc data.
class WeldDataPage : public ReadFirstEditor<rpc_aw_welddata_t> {
  Q_OBJECT

 public:
  enum class Process { Arc, Laser };

  explicit WeldDataPage(Process process, QWidget* parent = nullptr);

  void viewWillAppear() override;

 private:
  bool jobMode() const { return welder_.work_mode == aw_work_mode::Job; }

  rpc_aw_welderdata_t welder_{};
};

class ArcWeldDataForm : public WeldDataPage {
  Q_OBJECT

 public:
  explicit ArcWeldDataForm(QWidget* parent = nullptr) : WeldDataPage(Process::Arc, parent) {}
};

class LasWeldDataForm : public WeldDataPage {
  Q_OBJECT

 public:
  explicit LasWeldDataForm(QWidget* parent = nullptr) : WeldDataPage(Process::Laser, parent) {}
};

class WeaveDataForm : public ReadFirstEditor<rpc_aw_weavedata_t> {
  Q_OBJECT

 public:
  explicit WeaveDataForm(QWidget* parent = nullptr);
};
