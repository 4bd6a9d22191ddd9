#include "pendant/frame/jogging/jogging_form.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "pendant/frame/jogging/range_finder_view.h"
#include "pendant/frame/jogging/speed_select_widget.h"
#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/dialogs/combo_dialog.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/action_bar.h"
#include "pendant/kit/widgets/side_menu.h"
#include "pendant/model/vsystem.h"
#include "pendant/platform/platform.h"

namespace {

/// The speed buttons and the side menu's two columns hold their texts whole at this width, in either language.
constexpr int kPanelWidth = 320;
constexpr int kMargin = 6;
constexpr int kNarrowMargin = 3;
/// How long the collision input is ignored, for the operator to jog the robot clear.
constexpr double kCollisionReleaseSeconds = 15;

void setChoices(UICombo* combo, const Choices& choices) {
  const QSignalBlocker quiet(combo);
  combo->setItems(choices.texts, choices.values);
}

template <typename Value>
void showValue(UICombo* combo, Value value) {
  const QSignalBlocker quiet(combo);
  combo->setCurrentValue(static_cast<int>(value));
}

}  // namespace

JoggingForm::JoggingForm(QWidget* parent)
    : UIViewController(tr("Jogging"), parent),
      system_(VSystem::instance()),
      jog_(*system_.jogProxy),
      unit_(createCombo("unitChoice", [this](int value) { jog_.setMechUnit(MechUnit{value}); })),
      frame_(createCombo("frameChoice", [this](int value) { jog_.setFrame(JogFrame{value}); })),
      axisCoord_(createCombo("axisCoordChoice", [this](int value) { jog_.setAxisCoord(AxisCoordItem{value}); })),
      tool_(createCombo("toolChoice", [this](int value) { jog_.setToolId(value, true); })),
      user_(createCombo("userChoice", [this](int value) { jog_.setUserId(value, true); })),
      load_(createCombo("loadChoice", [this](int value) { jog_.setLoadId(value, true); })),
      actionBar_(new UIActionBar),
      sideMenu_(new UISideMenu(this)),
      rangeFinder_(new RangeFinderView(this)) {
  auto* content = new QWidget;
  auto* grid = new QGridLayout(content);
  grid->setContentsMargins(kMargin, kMargin, kMargin, 0);
  grid->addWidget(createSettingsWidget(), 0, 0, 2, 1);
  grid->addWidget(createSpeedWidget(), 0, 1);
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(0, 1);
  setContentView(content);
  layout()->addWidget(actionBar_);

  actionBar_->setItems(
      {tr("Drag && Go"), tr("Clear Error"), tr("Goto Zero"), tr("Auto Enable"), tr("Prog Mode"), tr("More")});
  actionBar_->setIcon(DragAndGo, QIcon(":/assets/icons/draggo.svg"));
  actionBar_->setFoldable(More, true);
  sideMenu_->hide();
  rangeFinder_->hide();

  connect(actionBar_, &UIActionBar::buttonClicked, this, &JoggingForm::onActionClicked);
  connect(sideMenu_, &UISideMenu::itemClicked, this, &JoggingForm::onSideMenuItemClicked);
  connect(&jog_, &JogProxy::dataSynced, this, &JoggingForm::onJogProxySynced);
}

UICombo* JoggingForm::createCombo(const char* name, const std::function<void(int)>& choose) {
  UICombo* combo = VUtils::createCombo({});
  combo->setObjectName(name);
  combo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // Choosing what the keys move, as with the speed buttons, leaves the wheel with the read-out that has it.
  combo->setFocusPolicy(Qt::NoFocus);
  connect(combo, &UICombo::currentIndexChanged, this, [combo, choose] { choose(combo->currentValue()); });
  return combo;
}

QWidget* JoggingForm::createSettingsWidget() {
  auto* group = new QGroupBox(tr("Jogging Settings"));
  auto* grid = new QGridLayout(group);
  // Narrow margins, so that "Joint Coordinate" stands whole beside the side menu where the shortcut column is shown.
  grid->setContentsMargins(kNarrowMargin, grid->contentsMargins().top(), kNarrowMargin,
                           grid->contentsMargins().bottom());
  grid->setHorizontalSpacing(kNarrowMargin);
  grid->setColumnStretch(1, 1);
  int row = 0;
  for (const auto& [label, combo] : {std::pair{tr("Mechanical Unit"), unit_},
                                     {tr("Coordinate System"), frame_},
                                     {tr("Axis Coordination"), axisCoord_},
                                     {tr("Tool"), tool_},
                                     {tr("User"), user_},
                                     {tr("Load"), load_}}) {
    grid->addWidget(VUtils::createLabel(label), row, 0);
    grid->addWidget(combo, row++, 1);
  }
  grid->setRowStretch(row, 1);
  return group;
}

QWidget* JoggingForm::createSpeedWidget() {
  auto* group = new QGroupBox(tr("Speed"));
  group->setFixedWidth(kPanelWidth - kMargin);  // So that the side panels cover it exactly.
  (new QVBoxLayout(group))->addWidget(new SpeedSelectWidget);
  return group;
}

Choices JoggingForm::unitChoices() const {
  Choices units;
  units.add(tr("Robot"), MechUnit::Robot);
  if (system_.hasExtAxis()) units.add(tr("External Axis"), MechUnit::ExternalAxes);
  if (system_.hasBaseAxis()) units.add(tr("Base"), MechUnit::Base);
  return units;
}

void JoggingForm::viewWillAppear() {
  setChoices(unit_, unitChoices());
  setChoices(frame_, {JogProxy::frameNames(), {0, 1, 2, 3}});
  setChoices(axisCoord_, system_.getAxisCoordItems());
  setChoices(tool_, system_.toolChoices());
  setChoices(user_, system_.userChoices());
  setChoices(load_, system_.loadChoices());
  onJogProxySynced();
  if (!sideMenu_->isHidden()) updateSideMenu();
}

void JoggingForm::onJogProxySynced() {
  showValue(unit_, jog_.mechUnit());
  showValue(frame_, jog_.frame());
  showValue(axisCoord_, jog_.axisCoord());
  showValue(tool_, jog_.toolId());
  showValue(user_, jog_.userId());
  showValue(load_, jog_.loadId());
}

void JoggingForm::updateView() {
  onJogProxySynced();
  load_->setEnabled(!system_.scriptEngineProxy->isRunning());
  if (QPushButton* limits = sideMenu_->findButtonById(JointLimits)) limits->setText(jointLimitsText());
  if (rangeFinder_->isVisible()) rangeFinder_->updateView();
}

void JoggingForm::resizeEvent(QResizeEvent*) { placePanels(); }

void JoggingForm::placePanels() {
  const QRect content = contentView()->geometry();
  sideMenu_->adjustWidth(kPanelWidth);
  for (QWidget* panel : std::initializer_list<QWidget*>{sideMenu_, rangeFinder_}) {
    panel->setFixedSize(kPanelWidth, content.height());
    panel->move(width() - kPanelWidth, content.top());
    panel->raise();
  }
}

void JoggingForm::onActionClicked(int action) {
  switch (action) {
    case DragAndGo: jog_.switchDragGo(); break;
    case ClearError: system_.clearError(); break;
    case GotoZero: gotoZero(); break;
    case AutoEnable: system_.toggleAutoEnable(); break;
    case ProgMode: system_.switchRunMode(); break;
    case More: toggleSideMenu(); break;
  }
}

void JoggingForm::toggleSideMenu() {
  const bool open = actionBar_->button(More)->isChecked();
  rangeFinder_->hide();
  if (open) updateSideMenu();
  placePanels();
  sideMenu_->setVisible(open);
}

void JoggingForm::updateSideMenu() {
  Choices items;
  if (system_.isGuardVirtual()) items.add(tr("Guard"), Guard);
  items.add(jointLimitsText(), JointLimits);
  items.add(tr("Resolve Collision"), ResolveCollision);
  items.add(tr("Unmount Udisk"), UnmountUdisk);
  items.add(tr("Go Home"), GoHome);
  items.add(tr("Range Finder"), RangeFinder);
  items.add(tr("Reboot"), Reboot);
  if (items.texts != sideMenu_->items()) sideMenu_->setItems(items.texts, items.values);
}

QString JoggingForm::jointLimitsText() const {
  return system_.areJointLimitsOn() ? tr("Remove Joint Limits") : tr("Set Joint Limits");
}

void JoggingForm::onSideMenuItemClicked(int item) {
  switch (item) {
    case Guard: system_.toggleGuard(); break;
    case JointLimits: shiftLimit(); break;
    case ResolveCollision: system_.ignoreCollisionInput(kCollisionReleaseSeconds); break;
    case UnmountUdisk: unmountUdisk(); break;
    case GoHome: goHome(); break;
    case RangeFinder: rangeFinder_->show(); break;
    case Reboot:
      if (VUtils::confirm(this, tr("Reboot"), tr("Confirm to reboot the system?"))) system_.rebootSystem();
      break;
  }
}

std::optional<AxisGroups> JoggingForm::selectGroups(const QStringList& texts) {
  constexpr AxisGroups kGroups[] = {{true, false, false}, {false, true, false}, {false, false, true}, {}};
  const bool offered[] = {true, system_.hasExtAxis(), system_.hasBaseAxis(), true};
  if (!system_.hasExtAxis() && !system_.hasBaseAxis()) return AxisGroups{};

  Choices items;
  for (int index = 0; index < std::ssize(kGroups); ++index) {
    if (offered[index]) items.add(texts[index], index);
  }
  const std::optional<int> row = UIComboDialog::pick(items.texts, -1, this);
  return row ? std::optional(kGroups[items.values[*row]]) : std::nullopt;
}

void JoggingForm::gotoZero() {
  const auto groups = selectGroups(
      {tr("Robot goto zero"), tr("External axes goto zero"), tr("Base axes goto zero"), tr("All axes goto zero")});
  if (groups) jog_.gotoJointOrigin(*groups);
}

void JoggingForm::goHome() {
  const std::optional<int> home = UIComboDialog::pick(system_.homeNames, -1, this, tr("Select a home point"));
  if (!home) return;
  const auto groups = selectGroups(
      {tr("Robot goes home"), tr("External axes go home"), tr("Base axes go home"), tr("All axes go home")});
  if (groups) jog_.goHome(*home, *groups);
}

void JoggingForm::shiftLimit() {
  if (!system_.authority->ensureServoOff(this)) return;
  if (!system_.areJointLimitsOn()) {
    if (!system_.setJointLimit(true)) system_.info(tr("Failed to set joint limits"));
  } else if (VUtils::confirm(this, tr("Remove Joint Limits"), tr("Confirm to remove joint limits?"))) {
    if (!system_.setJointLimit(false)) system_.info(tr("Failed to remove joint limits"));
  }
}

void JoggingForm::unmountUdisk() {
  const QString disk = platform::kUsbMountPoint;
  if (!VUtils::dirExist(disk)) return system_.warn(tr("U disk doesn't exist"));

  if (!VUtils::systemCall("umount " + disk)) {
    system_.warn(tr("Failed to umount"));
  } else if (!VUtils::systemCall("rm -rf " + disk)) {
    system_.warn(tr("Failed to remove /mnt/udisk"));
  } else {
    return system_.info(tr("U disk unmounted successfully"));
  }
  system_.error(tr("Failed to unmount u disk, please try again"));
}
