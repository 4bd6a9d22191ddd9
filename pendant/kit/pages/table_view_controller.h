// List pages: rows of widgets in sections, built once from a delegate.
#pragma once

#include <QBasicTimer>
#include <QHash>
#include <QListWidget>
#include <QVector>
#include <optional>

#include "pendant/kit/pages/view_controller.h"

class UITableView : public QListWidget {
  Q_OBJECT

 public:
  explicit UITableView(QWidget* parent = nullptr);

  /// The cell widgets, section by section.
  QVector<QVector<QWidget*>>& sections() { return sections_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QVector<QVector<QWidget*>> sections_;
};

/// The data source of a list page. Sections and rows count from 0; heights are pixels.
class UITableViewDelegate {
 public:
  virtual int numberOfSections(UITableView*) { return 1; }
  virtual int numberOfRowsInSection(UITableView* view, int section) = 0;
  virtual QString titleForHeaderInSection(UITableView*, int /*section*/) { return {}; }
  /// The row's widget, which the list then owns.
  virtual QWidget* cellForRowAt(UITableView* view, int section, int row);
  virtual QWidget* viewForHeaderInSection(UITableView*, int /*section*/) { return nullptr; }
  virtual QWidget* viewForFooterInSection(UITableView*, int /*section*/) { return nullptr; }
  virtual float heightForRowAt(UITableView* view, int section, int row);
  virtual float heightForHeaderInSection(UITableView*, int /*section*/) { return 0; }
  virtual float heightForFooterInSection(UITableView*, int /*section*/) { return 0; }
  virtual bool shouldHighlightRowAt(UITableView*, int /*section*/, int /*row*/) { return true; }
  virtual void didSelectRowAt(UITableView*, int /*section*/, int /*row*/) {}
  virtual void didDeselectRowAt(UITableView*, int /*section*/, int /*row*/) {}

 protected:
  ~UITableViewDelegate() = default;
};

/// Where a cell stands; (-1, -1) for none.
struct IndexPath {
  int section = -1;
  int row = -1;
  bool operator==(const IndexPath&) const = default;
};

/// A tap on a disabled cell is refused with a warning, so a list page states its rights by disabling cells.
class UITableViewController : public UIViewController {
  Q_OBJECT
  Q_PROPERTY(bool clearsSelectionOnViewWillAppear READ clearsSelectionOnViewWillAppear WRITE
                 setClearsSelectionOnViewWillAppear)
  Q_PROPERTY(UITableView* tableView READ tableView)

 public:
  explicit UITableViewController(QWidget* parent = nullptr);
  explicit UITableViewController(const QString& title, QWidget* parent = nullptr);

  UITableView* tableView() const { return tableView_; }
  UITableViewDelegate* delegate() const { return delegate_; }
  void setDelegate(UITableViewDelegate* delegate) { delegate_ = delegate; }

  /// Builds the list from the delegate, unless it is built already.
  void setup();
  /// Empties the list, so that setup() builds it anew.
  void clear();

  /// Whether the last choice fades shortly after the page comes back into view.
  bool clearsSelectionOnViewWillAppear() const { return clearsSelection_; }
  void setClearsSelectionOnViewWillAppear(bool clears) { clearsSelection_ = clears; }
  void clearSelection();

  IndexPath currentIndexPath() const;
  /// Chooses the row as a tap does, enabled or not. This and the next three ignore a row that does not exist.
  void setCurrentIndexPath(int section, int row);
  /// A disabled row is greyed and refuses taps. A tap on it logs `whyNot`, an empty text nothing; without one, that
  /// the mode or the operator's level does not allow it.
  void setIndexPathEnabled(int section, int row, bool enabled, std::optional<QString> whyNot = std::nullopt);
  void setIndexPathVisible(int section, int row, bool visible);
  void scrollToCell(int section, int row);
  /// The row's widget, or null.
  QWidget* cellAt(int section, int row) const;

 protected:
  void viewWillAppearInternal() override;
  void timerEvent(QTimerEvent* event) override;

 private slots:
  void onItemClicked();

 private:
  void addSection(int section);
  void addItem(QWidget* widget, float height, bool selectable);

  QVector<QVector<int>> listRows_;              ///< The list's row of each cell.
  QHash<const QWidget*, QString> whyDisabled_;  ///< The cells disabled for another reason than rights.
  UITableView* tableView_;
  bool clearsSelection_ = true;
  UITableViewDelegate* delegate_ = nullptr;
  QBasicTimer clearSelectionTimer_;
  int rowBeforeTap_ = -1;  ///< The list's current row before the last change of it.
};
