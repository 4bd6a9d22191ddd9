#include "pendant/kit/forms/action_page.h"

#include <QApplication>
#include <QBoxLayout>

#include "pendant/kit/widgets/action_bar.h"
#include "pendant/kit/widgets/num_edit.h"

ActionPage::ActionPage(const QString& title, QWidget* parent)
    : UIViewController(title, parent), body_(new QWidget), actionBar_(new UIActionBar) {
  auto* content = new QWidget;
  column_ = new QVBoxLayout(content);
  column_->setContentsMargins({});
  column_->setSpacing(0);
  column_->addWidget(body_, 1);
  column_->addWidget(actionBar_);
  actionBar_->hide();
  setContentView(content);
  connect(actionBar_, &UIActionBar::buttonClicked, this, &ActionPage::runCommand);
  connect(actionBar_, &UIActionBar::pageChanged, this, [this] {
    if (isVisible()) updateButtons();
  });
}

void ActionPage::updateView() {
  applyRules();
  setUpdateAuthorityEnabled(false);
}

void ActionPage::setBody(QWidget* body) {
  delete std::exchange(body_, body);
  column_->insertWidget(0, body, 1);
}

void ActionPage::addFooter(QWidget* footer) { column_->insertWidget(column_->indexOf(actionBar_), footer); }

Command& ActionPage::addCommand(const QString& text, std::function<void()> run) {
  commands_.push_back({Rule(&allCommands_), text, {}, std::move(run)});
  QStringList texts;
  for (const Command& command : commands_) texts << command.text;
  actionBar_->setItems(texts);
  actionBar_->show();
  return commands_.back();
}

Command& ActionPage::addCancel() {
  return addCommand(tr("Cancel"), [this] { pop(); });
}

Rule& ActionPage::rule(QWidget* widget) { return rules_.emplace_back().govern(widget); }

void ActionPage::applyRules() {
  for (const Rule& each : rules_) each.apply();
  updateButtons();
}

Command* ActionPage::commandAt(int position) {
  const auto index = std::size_t(actionBar_->itemAt(position));
  return index < commands_.size() ? &commands_[index] : nullptr;
}

void ActionPage::updateButtons() {
  for (int position = 0; position < UIActionBar::kButtonCount; ++position) {
    const Command* command = commandAt(position);
    if (!command) break;
    QPushButton* button = actionBar_->button(position);
    button->setText(command->text);
    if (!button->isCheckable() && button->icon().cacheKey() != command->icon.cacheKey()) button->setIcon(command->icon);
    button->setEnabled(command->enabled());
    button->setVisible(command->visible());
  }
}

void ActionPage::runCommand(int position) {
  // The button may be up to one refresh behind the operator's rights.
  const Command* command = commandAt(position);
  if (!command || !command->enabled()) return updateButtons();
  // The commands take no focus, so a number may still be being typed: it is taken, or refused, first.
  if (auto* typing = qobject_cast<UINumEdit*>(QApplication::focusWidget()); typing && isAncestorOf(typing)) {
    typing->acceptInput();
  }
  if (command->run) command->run();
}
