// The pendant's one top-level window. It shows the start-up picture while the main form is being built, then puts the
// form in its place and connects to the controller.
#pragma once

#include <QLabel>
#include <QMainWindow>

#include "pendant/frame/page_registry.h"
#include "pendant/platform/controls.h"

class VSystem;

/// The customer's picture if there is one, else the pendant's own.
class SplashForm : public QLabel {
 public:
  explicit SplashForm(QWidget* parent = nullptr);
};

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(PageRegistry pages, QWidget* parent = nullptr);
};

/// The emergency stop and the enabling switch as the controller reads them, and what toggles them.
platform::SafetyWiring safetyWiring(VSystem& system);
