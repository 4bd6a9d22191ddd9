// The "Custom" menu, and the meanings that the operator gives to the free keys A7- and A7+ and to LED4 and LED5.
#pragma once

#include <array>

#include "pendant/kit/forms/action_page.h"
#include "pendant/kit/forms/menu_page.h"

class UICombo;
class UINumEdit;
class QLabel;

class CustomForm : public MenuPage {
  Q_OBJECT

 public:
  explicit CustomForm(QWidget* parent = nullptr);
};

class PhysicalButtonsForm : public ActionPage {
  Q_OBJECT

 public:
  explicit PhysicalButtonsForm(QWidget* parent = nullptr);

  void viewWillAppear() override;

 private:
  static constexpr int kShownSlots = 4;

  QWidget* createTableView();
  static QLabel* createLabel(const QString& text, int width);
  void save();

  std::array<UICombo*, kShownSlots> types_{};
  std::array<UINumEdit*, kShownSlots> numbers_{};
};
