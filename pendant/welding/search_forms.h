// The 64 touch-sense search definitions, and the 16 data sets that each search keeps.
#pragma once

#include "pendant/kit/forms/settings_page.h"
#include "pendant/kit/forms/table_page.h"
#include "rpc/search.h"

class SearchConfigForm : public RecordEditor<rpc_sensor_search_cfg> {
  Q_OBJECT

 public:
  explicit SearchConfigForm(QWidget* parent = nullptr);

 private:
  bool load() override;

  bool read_ = false;  ///< The definition now chosen has been read.
};

/// The data sets of one search, as the controller has them now.
class SearchDatasForm : public TablePage {
  Q_OBJECT

 public:
  explicit SearchDatasForm(int searchIndex, QWidget* parent = nullptr);

  /// "[x, y, z, rx, ry, rz]" in millimetres and degrees.
  static QString populateSearchFrame(const double (&frame)[6]);

 private:
  int search_;
  rpc_sensor_search_all_data data_{};
};
