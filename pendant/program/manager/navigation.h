// The Program tab: the list of programs and, above it, the open program. Going back from the program closes it.
#pragma once

#include "pendant/kit/pages/navigation_controller.h"

class ProgramForm;
class UISearchBar;

class ProgManagerNaviForm : public UINavigationController {
  Q_OBJECT

 public:
  explicit ProgManagerNaviForm(QWidget* parent = nullptr);

  void updateView() override;

 protected:
  void onLeftButtonClicked() override;

 private:
  bool showsProgram() const;
  void openSearchBar();

  ProgramForm* programForm_;
  UISearchBar* searchBar_;
};
