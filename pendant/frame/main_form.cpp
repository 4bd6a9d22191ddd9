#include "pendant/frame/main_form.h"

#include <QApplication>
#include <QBoxLayout>
#include <QStackedWidget>

#include "pendant/frame/error_info_dialog.h"
#include "pendant/frame/frame_pages.h"
#include "pendant/frame/main_wrapper_widget.h"
#include "pendant/frame/menus/menu.h"
#include "pendant/frame/output_view.h"
#include "pendant/frame/pendant_keys.h"
#include "pendant/frame/position_column.h"
#include "pendant/frame/shortcut_column.h"
#include "pendant/frame/status_bar.h"
#include "pendant/frame/tab_bar.h"
#include "pendant/kit/keyboard/keyboard.h"
#include "pendant/kit/widgets/line.h"
#include "pendant/model/vsystem.h"

namespace {

constexpr int kStartDelayMs = 2000;
constexpr int kStatusPeriodMs = 200;
constexpr int kKeyPeriodMs = 10;

/// Lays the widgets out edge to edge; `stretching` takes the room that the others leave.
void stack(QWidget* container, QBoxLayout::Direction direction, std::initializer_list<QWidget*> widgets,
           const QWidget* stretching) {
  auto* layout = new QBoxLayout(direction, container);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QWidget* widget : widgets) layout->addWidget(widget, widget == stretching ? 1 : 0);
}

/// By exact class: a subclass with a name of its own brings its own means of input.
bool takesKeyboardInput(const QWidget& widget) {
  static const QStringList kClasses{"QLineEdit",      "QExpandingLineEdit", "QSpinBox",
                                    "QDoubleSpinBox", "UIParamEdit",        "UINumEdit"};
  return kClasses.contains(QLatin1String(widget.metaObject()->className()));
}

bool leavesKeyboardAlone(const QWidget& widget) {
  const bool inFileDialog = widget.inherits("QLineEdit") && widget.parent() && widget.parent()->inherits("QFileDialog");
  return inFileDialog || widget.property(UIKeyboard::kNoKeyboardProperty).toInt() == 1;
}

}  // namespace

MainForm* MainForm::_instance = nullptr;

MainForm::MainForm(PageRegistry pages, QWidget* parent)
    : QWidget(parent),
      system_(VSystem::instance()),
      pages_(std::move(pages)),
      keys_(new PendantKeys(system_, this)),
      keyboard_(UIKeyboard::createInstrance(this)),
      statusBar_(new StatusBar),
      tabBar_(new TabBar),
      stack_(new QStackedWidget),
      outputView_(new OutputView),
      shortcutLine_(new UILine(UILine::Vertical)),
      shortcuts_(new ShortcutColumn),
      positions_(new PositionColumn),
      mainRow_(new QWidget) {
  qDebug("MainForm start");
  _instance = this;
  keyboard_->hide();
  buildLayout();
  buildPages();
  connectSignals();
  updateTabBar();
  updateShortcutWidget();
  system_.startPrinting();
  QTimer::singleShot(kStartDelayMs, this, &MainForm::startPolling);
}

MainForm::~MainForm() {
  qApp->disconnect(this);
  UIViewController::deleteViewControllers();
  delete mainRow_;  // The menus refer to `pages_`, which would go before them.
  _instance = nullptr;
}

void MainForm::buildPages() {
  registerFramePages(pages_);
  pages_.buildCachedPages();
  qDebug("ViewControllers cached");
  for (int number = 0; Tab{number} <= Tab::Plugin; ++number) {
    UIViewController* root = pages_.buildTab(Tab{number});
    if (!root) continue;
    tabRoots_.insert(Tab{number}, root);
    stack_->addWidget(root);
  }
}

void MainForm::buildLayout() {
  auto* content = new QWidget;
  content->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);  // No page may push the columns off the screen.
  stack_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  stack(content, QBoxLayout::TopToBottom, {stack_, new UILine, outputView_}, stack_);
  stack(mainRow_, QBoxLayout::LeftToRight,
        {tabBar_, new UILine(UILine::Vertical), content, shortcutLine_, shortcuts_, new UILine(UILine::Vertical),
         positions_},
        content);
  auto* wrapper = new MainWrapperWidget(mainRow_);
  stack(this, QBoxLayout::TopToBottom, {statusBar_, new UILine, wrapper}, wrapper);
}

void MainForm::connectSignals() {
  connect(&statusTimer_, &QTimer::timeout, this, &MainForm::refresh);
  // Queued, because a timer does not fire while its own slot runs a dialog.
  connect(&keyTimer_, &QTimer::timeout, keys_, &PendantKeys::poll, Qt::QueuedConnection);
  connect(&system_, &VSystem::connected, this, &MainForm::onHostConnected);
  connect(&system_, &VSystem::logPrinted, outputView_, &OutputView::print);

  connect(tabBar_, &TabBar::currentItemChanged, this,
          [this] { stack_->setCurrentWidget(tabRoots_.value(tabBar_->currentTab())); });
  connect(positions_, &PositionColumn::arrowClicked, this, [this] { setShortcutsOpen(shortcuts_->isHidden()); });

  connect(statusBar_, &StatusBar::programClicked, this, [this] { showTab(Tab::Program); });
  connect(statusBar_, &StatusBar::zoneClicked, this, [this] { showPage("InterfereForm"); });
  connect(statusBar_, &StatusBar::authClicked, this, [this] { showPage("AuthorityForm"); });
  connect(statusBar_, &StatusBar::aboutClicked, this, &MainForm::aboutRequested);
  // Queued, so that the status timer goes on while the dialog is open.
  connect(statusBar_, &StatusBar::errorStateTriggled, this, &MainForm::onErrorStateTriggled, Qt::QueuedConnection);

  connect(keys_, &PendantKeys::joggingTabRequested, this, [this] { showTab(Tab::Jogging); });
  connect(keys_, &PendantKeys::authorityPageRequested, this, [this] { showPage("AuthorityForm"); });
  connect(keys_, &PendantKeys::axisKeyReleased, positions_, &PositionColumn::setFocusOnPosItem);
  connect(keys_, &PendantKeys::stepKeyReleased, this, &MainForm::stepKeyReleased);
  connect(keys_, &PendantKeys::wheelTurned, this, &MainForm::onWheel);

  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* current) { onFocusChanged(current); });
  connect(keyboard_, &UIKeyboard::specialKeyClicked, this, [this](int key) {
    if (key == Qt::Key_Cancel) hideInputPanel();
  });
}

void MainForm::showTab(Tab tab) { tabBar_->setCurrentTab(tab); }

bool MainForm::showPage(const QString& className) {
  for (auto root = tabRoots_.cbegin(); root != tabRoots_.cend(); ++root) {
    auto* menu = dynamic_cast<Menu*>(root.value());
    if (!menu || !menu->offers(className)) continue;
    showTab(root.key());
    menu->choose(className);
    return true;
  }
  return false;
}

UIViewController* MainForm::currentPage() const { return static_cast<UIViewController*>(stack_->currentWidget()); }

void MainForm::updateTabBar() { tabBar_->updateTabs(tabRoots_.keys(), pages_.pluginCaption()); }

void MainForm::setOutputViewVisible(bool visible) { outputView_->setVisible(visible); }

void MainForm::startPolling() {
  if (statusTimer_.isActive()) return;
  statusTimer_.start(kStatusPeriodMs);
  keyTimer_.start(kKeyPeriodMs);
}

void MainForm::refresh() {
  // Reading the controller's clock doubles as the sign of life.
  if (system_.syncDateTime()) {
    system_.syncData();
  } else {
    system_.disconnect();
    system_.connectAsync();
  }
  updateAuthority();
  updateViews();
  keys_->updateLeds();
}

void MainForm::updateAuthority() {
  const RightsBasis basis{system_.reportedMode(), system_.isServoOn(), system_.scriptEngineProxy->isRunning()};
  if (std::exchange(lastRightsBasis_, basis) != basis) currentPage()->setUpdateAuthorityEnabled(true);
}

void MainForm::updateViews() {
  statusBar_->updateStatus();
  updateShortcutWidget();
  positions_->updatePosWidget();
  currentPage()->updateView();
}

void MainForm::updateShortcutWidget() {
  if (std::exchange(lastRole_, system_.role()) != system_.role()) {
    shortcuts_->setShortcuts(pages_.shortcuts(system_.role()));
    positions_->setArrowVisible(!shortcuts_->isEmpty());
    setShortcutsOpen(!shortcuts_->isEmpty());
  }
  shortcuts_->updateCaptions();
}

void MainForm::setShortcutsOpen(bool open) {
  shortcutLine_->setVisible(open);
  shortcuts_->setVisible(open);
  positions_->setArrow(open ? Qt::RightArrow : Qt::LeftArrow);
}

void MainForm::onHostConnected() {
  statusBar_->updateStatus();
  currentPage()->setUpdateAuthorityEnabled(true);  // A controller that has restarted has logged the operator out.
  currentPage()->refreshView();
  keys_->adoptOperationMode();
}

void MainForm::onErrorStateTriggled() {
  if (system_.inhibitErrInfoDialog()) return;
  while (QWidget* dialog = QApplication::activeModalWidget()) {
    if (dialog == window() || !dialog->close()) break;
  }
  ErrorInfoDialog(this).exec();
}

void MainForm::onWheel(bool down) {
  if (const std::optional<int> axis = positions_->focusedAxis()) {
    system_.jogProxy->wheelScroll(down ? -(*axis + 1) : *axis + 1);
  } else if (focusWidget() == outputView_) {
    outputView_->wheelScroll(down);
  } else {
    currentPage()->wheelScroll(down);
  }
}

void MainForm::onFocusChanged(QWidget* current) {
  if (current && leavesKeyboardAlone(*current)) return;
  if (current && takesKeyboardInput(*current)) {
    showInputPanel(current);
  } else {
    hideInputPanel();
  }
}

void MainForm::showInputPanel(QWidget* target) {
  keyboard_->setFocusObject(target);
  placeKeyboard();
  if (isInputPanelVisible()) return;

  keyboard_->show();
  keyboard_->raise();
  const int covered = mapFromGlobal(target->mapToGlobal({0, target->height()})).y() - keyboard_->y();
  if (covered > 0) mainRow_->move(0, -covered);
}

void MainForm::hideInputPanel() {
  if (!isInputPanelVisible()) return;
  keyboard_->setFocusObject(nullptr);
  keyboard_->hide();
  mainRow_->move(0, 0);
}

bool MainForm::isInputPanelVisible() const { return !keyboard_->isHidden(); }

void MainForm::placeKeyboard() { keyboard_->move((width() - keyboard_->width()) / 2, height() - keyboard_->height()); }

void MainForm::resizeEvent(QResizeEvent*) { placeKeyboard(); }
