// A tab that leads to registered pages, and the split page that most such tabs are.
#pragma once

#include <vector>

#include "pendant/frame/page_registry.h"
#include "pendant/kit/pages/split_view_controller.h"

/// Lets the main form send the operator to a page, whichever tab has it.
class Menu {
 public:
  virtual bool offers(const QString& className) const = 0;
  /// Does what a tap on that page's entry does.
  virtual void choose(const QString& className) = 0;

 protected:
  ~Menu() = default;
};

struct MenuRow {
  QString text;
  QString page;               ///< Its class name.
  VarType type = VarType::B;  ///< For a page that several rows share.
};

/// A list of pages on the left and the chosen one on the right, at first the topmost.
class SplitMenu : public UISplitViewController, public UITableViewDelegate, public Menu {
  Q_OBJECT

 public:
  /// Leaves out the rows whose pages are not registered.
  SplitMenu(const QString& title, const PageRegistry& pages, std::vector<MenuRow> rows);

  bool isEmpty() const { return rows_.empty(); }
  bool offers(const QString& className) const override { return findRow(className) >= 0; }
  void choose(const QString& className) override;

  int numberOfRowsInSection(UITableView*, int) override { return static_cast<int>(rows_.size()); }
  QWidget* cellForRowAt(UITableView*, int section, int row) override;
  float heightForRowAt(UITableView*, int section, int row) override;
  void didSelectRowAt(UITableView*, int section, int row) override;

 protected:
  /// Whether the page on the right may be replaced by the one of that class.
  virtual bool mayLeaveFor(const QString& /*className*/) { return true; }
  /// Whether the list makes way for the pages that the page of that class opens.
  virtual bool needsWholeWidth(const QString& /*className*/) const { return true; }

 private:
  /// The first row that leads to the page, or -1.
  int findRow(const QString& className) const;
  void onDetailViewChanged();

  const PageRegistry& pages_;
  std::vector<MenuRow> rows_;
};
