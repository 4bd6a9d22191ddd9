// The column of large buttons that some robot roles have beside the position column.
#pragma once

#include <QWidget>
#include <array>

#include "pendant/frame/page_registry.h"

class QToolButton;

class ShortcutColumn : public QWidget {
  Q_OBJECT

 public:
  explicit ShortcutColumn(QWidget* parent = nullptr);

  void setShortcuts(std::vector<Shortcut> shortcuts);
  bool isEmpty() const { return shortcuts_.empty(); }

  /// Asks every shortcut for its present icon and text.
  void updateCaptions();

 private:
  using Action = std::function<void()> Shortcut::*;

  QToolButton* createShortcutItem(std::size_t id);
  void run(std::size_t id, Action action) const;

  std::array<QToolButton*, 6> buttons_{};
  std::vector<Shortcut> shortcuts_;
};
