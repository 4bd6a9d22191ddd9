// Settings > General > Language: the language of the pendant's texts and the controller's messages.
#pragma once

#include "pendant/kit/pages/select_view_controller.h"

class LanguageSelectForm : public UISelectViewController {
  Q_OBJECT

 public:
  explicit LanguageSelectForm(QWidget* parent = nullptr);

  void didSelectRowAt(UITableView*, int section, int row) override;
};
