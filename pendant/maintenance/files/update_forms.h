// The "System Update" menu and its pages: the software from an update package, the plug-in, and the company's
// pictures. None of them asks for a level: the menu row is the gate, and an update of the pendant alone must be
// possible while no controller answers.
#pragma once

#include "pendant/kit/forms/menu_page.h"
#include "pendant/maintenance/files/folder_page.h"

class SystemUpdateForm : public MenuPage {
  Q_OBJECT

 public:
  explicit SystemUpdateForm(QWidget* parent = nullptr);
};

class UpdateSoftwareForm : public FolderPage {
  Q_OBJECT

 public:
  explicit UpdateSoftwareForm(QWidget* parent = nullptr);

 private:
  void update();
};

class UpdatePluginForm : public FolderPage {
  Q_OBJECT

 public:
  explicit UpdatePluginForm(QWidget* parent = nullptr);

  /// Replaces the installed plug-in with the chosen file; true when the new one is loaded.
  bool updateFile();
};

class UpdateSplashScreenForm : public FolderPage {
  Q_OBJECT

 public:
  explicit UpdateSplashScreenForm(QWidget* parent = nullptr);

  bool updateSplashScreen();
};
