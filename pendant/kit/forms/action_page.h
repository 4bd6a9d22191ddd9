// The usual page: a body above a bar of commands.
#pragma once

#include <QIcon>
#include <deque>

#include "pendant/kit/forms/rule.h"
#include "pendant/kit/pages/view_controller.h"

class UIActionBar;

/// One button of the action bar. A page may change its text and icon at any time; the next refresh shows them.
struct Command : Rule {
  QString text;
  QIcon icon;
  std::function<void()> run;
};

/// Keeps its commands and widgets in line with their rules. A subclass that overrides viewWillAppear() or updateView()
/// calls this class's at the end of its own.
class ActionPage : public UIViewController {
  Q_OBJECT

 public:
  explicit ActionPage(const QString& title, QWidget* parent = nullptr);

  void viewWillAppear() override { applyRules(); }
  void updateView() override;

 protected:
  /// Takes over the widget that fills the page above the commands, and deletes the one before it.
  void setBody(QWidget* body);
  /// Puts a widget, such as a note, between the body and the commands.
  void addFooter(QWidget* footer);
  /// Appends a button. The reference stays valid as long as the page.
  Command& addCommand(const QString& text, std::function<void()> run);
  /// "Cancel": leaves the page.
  Command& addCancel();
  /// Conditions that hold for every command of the page.
  Rule& allCommands() { return allCommands_; }
  /// A rule for one of the page's own widgets.
  Rule& rule(QWidget* widget);
  /// Tests all rules at once, without waiting for the next refresh.
  virtual void applyRules();

  /// For what commands do not offer, such as foldable buttons or buttons that are held down.
  UIActionBar* actionBar() const { return actionBar_; }

 private:
  Command* commandAt(int position);
  void updateButtons();
  void runCommand(int position);

  QVBoxLayout* column_;
  QWidget* body_;
  UIActionBar* actionBar_;
  Rule allCommands_;
  std::deque<Command> commands_;
  std::deque<Rule> rules_;
};
