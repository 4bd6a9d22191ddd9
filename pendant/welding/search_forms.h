// The 64 touch-sense search definitions, and the 16 data sets that each search keeps.
#pragma once

#include "pendant/kit/forms/table_page.h"
#include "pendant/welding/read_first_editor.h"
#include "rpc/search.h"

/// "Search & Offset": a menu whose one tile opens the search configuration.
class SearchForm : public UIViewController {
  Q_OBJECT

 public:
  explicit SearchForm(QWidget* parent = nullptr);

 private:
  QWidget* createItem(int id, const QString& text);
  void onItemClicked();
};

class SearchConfigForm : public ReadFirstEditor<rpc_sensor_search_cfg> {
  Q_OBJECT

 public:
  explicit SearchConfigForm(QWidget* parent = nullptr);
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
