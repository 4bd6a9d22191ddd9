#include "pendant/setup/origins/user_origin_form.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>

#include "pendant/kit/keyboard/keyboard.h"
#include "pendant/kit/widgets/item_delegates.h"
#include "pendant/kit/widgets/num_edit.h"
#include "pendant/setup/common/rights.h"

namespace {

constexpr int kListWidth = 130;
constexpr int kValueWidth = 86;

}  // namespace

UserOriginForm::UserOriginForm(QWidget* parent)
    : ActionPage(tr("Home"), parent), names_(new QListWidget), grid_(new AxisGrid) {
  names_->setObjectName("sectionList");
  names_->setFixedWidth(kListWidth);
  names_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  names_->setItemDelegate(new UIComboPopupItemDelegate(this));
  names_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int home = 0; home < kHomeCount; ++home) {
    auto* item = new QListWidgetItem(names_);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
  names_->setCurrentRow(0);
  connect(names_, &QListWidget::currentRowChanged, this, [this] {
    obtainHome();
    updateHome();
  });
  connect(names_, &QListWidget::itemChanged, this,
          [this](QListWidgetItem* item) { rename(names_->row(item), item->text().trimmed()); });

  for (int axis = 0; axis < kAxisCount; ++axis) {
    rows_[axis] = {VUtils::createLabel({}), VUtils::createNumEdit(kValueWidth)};
    grid_->addCell(axis, rows_[axis].label);
    grid_->addCell(axis, rows_[axis].value);
  }

  auto* body = new QWidget;
  auto* row = new QHBoxLayout(body);
  row->setContentsMargins({});
  row->setSpacing(0);
  row->addWidget(names_);
  row->addWidget(grid_, 1);
  setBody(body);
  rule(body).needs(Right::Configure);

  addCommand(tr("Rename"), [this] {
    UIKeyboard::setKeyboardType(UIKeyboard::Letters);
    names_->editItem(names_->currentItem());
  });
  addCommand(tr("Fetch Cur Joints"), [this] {
    if (rpc_mot_joint_target here; system_.getCurrentJointTarget(here)) showPosition(here);
  });
  addCommand(tr("Save"), [this] {
    if (saveHomes()) pop();
  });
  addCancel();
  allCommands().needs(Right::Configure);
}

void UserOriginForm::init() {
  for (int home = 0; home < kHomeCount; ++home) homes_[home] = system_.homePosition(home);
  updateHome();
}

void UserOriginForm::viewWillAppear() {
  showNames();
  ActionPage::viewWillAppear();
}

void UserOriginForm::updateHome() {
  shownHome_ = std::max(names_->currentRow(), 0);
  shownAxes_ = system_.presentAxes();
  for (const int axis : shownAxes_) {
    const bool linear = system_.isLinear(axis);
    rows_[axis].label->setText(QString("%1(%2)").arg(AxisGrid::axisName(axis), UnitHelper::getJointUnit(linear)));
    rows_[axis].value->setRatio(UnitHelper::getJointRatio(linear));
  }
  grid_->showPresentAxes();
  showPosition(homes_[shownHome_]);
}

void UserOriginForm::showPosition(const rpc_mot_joint_target& position) {
  for (const int axis : shownAxes_) rows_[axis].value->setValue(position[axis]);
}

void UserOriginForm::obtainHome() {
  for (const int axis : shownAxes_) homes_[shownHome_][axis] = rows_[axis].value->doubleValue();
}

void UserOriginForm::showNames() {
  const QSignalBlocker notRenaming(names_);
  for (int home = 0; home < kHomeCount; ++home) names_->item(home)->setText(system_.homeNames[home]);
}

void UserOriginForm::rename(int home, const QString& name) {
  if (name.isEmpty()) {
    system_.warn(tr("Home point name cannot be empty"));
  } else if (name.contains(',')) {
    system_.warn(tr("Home point name cannot contain a comma"));  // Commas separate the names in the store.
  } else if (ensureRight(Right::Configure)) {
    const QString before = std::exchange(system_.homeNames[home], name);
    if (!system_.saveHomeNames()) system_.homeNames[home] = before;
  }
  showNames();
}

bool UserOriginForm::saveHomes() {
  obtainHome();
  const auto putHomes = [this](rpc_mot_cfg& config) {
    const auto put = [this](auto& axes, int count, int firstAxis) {
      for (int index = 0; index < count && hasIndex(axes, index); ++index) {
        for (int home = 0; home < kHomeCount; ++home) axes[index].home[home] = homes_[home][firstAxis + index];
      }
    };
    put(config.robot.joint, config.robot.dof, 0);
    put(config.ext.joint, config.ext.dof, kFirstExtAxis);
    put(config.base, std::ssize(config.base), kFirstBaseAxis);
  };
  return system_.changeMotionConfig(putHomes, {tr("User origin set successfully"), tr("Failed to set user origin")});
}
