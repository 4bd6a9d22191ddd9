// Settings > General: about, updates, languages, date and time.
#pragma once

#include "pendant/kit/forms/menu_page.h"

class GeneralSettingsForm : public MenuPage {
  Q_OBJECT

 public:
  explicit GeneralSettingsForm(QWidget* parent = nullptr);

 private:
  Rule& addRegistered(const QString& text, const QString& className, std::function<QString()> detail = {});

  bool updateAllowed_ = true;
};
