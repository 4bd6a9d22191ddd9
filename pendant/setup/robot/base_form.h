// The three linear axes on which the whole robot can travel.
#pragma once

#include "pendant/setup/common/record_page.h"

using BaseAxes = decltype(rpc_mot_cfg::base);

class BaseForm : public RecordPage<BaseAxes> {
  Q_OBJECT

 public:
  explicit BaseForm(QWidget* parent = nullptr);

 private:
  void save();
};
