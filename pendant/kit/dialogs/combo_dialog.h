// A dialog in which the operator picks one item.
#pragma once

#include <QStringList>
#include <optional>

#include "pendant/kit/dialogs/dialog.h"

class UISelectViewController;

/// exec() returns 1 as soon as an item is tapped, the marked one too, and 0 on Cancel.
class UIComboDialog : public UIDialog {
  Q_OBJECT

 public:
  explicit UIComboDialog(QWidget* parent = nullptr);

  /// Runs a dialog just high enough for the items, with `current` marked (-1 for none). Returns the index picked.
  static std::optional<int> pick(const QStringList& items, int current, QWidget* parent = nullptr,
                                 const QString& title = {});

  /// The items can be set once.
  void setItems(const QStringList& items, const QList<int>& values = {});
  int selectedIndex() const;
  void setSelectedIndex(int index);
  QString selectedText() const;
  void setSelectedText(const QString& text);
  int value() const;
  void setValue(int value);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  UISelectViewController* list_;
};
