// A list page declared as its rows.
#pragma once

#include <deque>

#include "pendant/kit/forms/rule.h"
#include "pendant/kit/pages/table_view_controller.h"

/// The list is built when the page first appears. A row that its rule disables refuses a tap with a warning.
class MenuPage : public UITableViewController, public UITableViewDelegate {
  Q_OBJECT

 public:
  explicit MenuPage(const QString& title, QWidget* parent = nullptr);

  /// `detail`, if given, is asked on every refresh for the text at the row's right.
  Rule& addRow(const QString& text, std::function<void()> run, std::function<QString()> detail = {});
  /// Opens a new Page.
  template <class Page>
  Rule& addPage(const QString& text) {
    return addRow(text, [this] { push(new Page); });
  }
  /// Opens the registered page of that class. The row is absent while there is none.
  Rule& addPage(const QString& text, const QString& className);

  void updateView() override;

  int numberOfRowsInSection(UITableView*, int /*section*/) override { return int(rows_.size()); }
  QWidget* cellForRowAt(UITableView* view, int section, int row) override;
  void didSelectRowAt(UITableView* view, int section, int row) override;

 protected:
  void viewWillAppearInternal() override;

 private:
  struct Row {
    QString text;
    std::function<void()> run;
    std::function<QString()> detail;
    Rule rule;
  };

  void applyRules();

  std::deque<Row> rows_;
};
