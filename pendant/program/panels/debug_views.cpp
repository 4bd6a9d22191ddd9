#include "pendant/program/panels/debug_views.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>

#include "pendant/kit/forms/live_table.h"
#include "pendant/kit/vutils.h"
#include "pendant/model/instruction/line_text.h"
#include "pendant/model/vsystem.h"
#include "pendant/program/data/variable_kinds.h"
#include "pendant/program/points.h"

namespace {

constexpr int kTargetRowHeight = 26;
constexpr int kPointLiteralWidth = 900;
constexpr int kDecimalDigits = 10;

constexpr struct {
  VarType type;
  const char* name;
  const char* title;
} kLocalKinds[] = {
    {VarType::LB, "LB", QT_TRANSLATE_NOOP("UILocalsWidget", "Local Booleans(LB)")},
    {VarType::LI, "LI", QT_TRANSLATE_NOOP("UILocalsWidget", "Local Integers(LI)")},
    {VarType::LD, "LD", QT_TRANSLATE_NOOP("UILocalsWidget", "Local Decimals(LD)")},
    {VarType::LS, "LS", QT_TRANSLATE_NOOP("UILocalsWidget", "Local Strings(LS)")},
    {VarType::LP, "LP", QT_TRANSLATE_NOOP("UILocalsWidget", "Local Points(LP)")},
};

/// For debugging, points and decimals are shown more fully than on their own pages.
QString localText(const VariableKind& kind, int n) {
  const VSystem& system = VSystem::instance();
  if (kind.type == VarType::LP) return Instruction::populatePoint(system.lpValues[n]);
  return kind.type == VarType::LD ? QString::number(system.ldValues[n], 'g', kDecimalDigits) : kind.text(n);
}

}  // namespace

UITargetView::UITargetView()
    : kind_(new QLabel), tool_(new QLabel), user_(new QLabel), configuration_(new QLabel), table_(new UITableWidget) {
  addReturnButton();
  setTitle(tr("Target"));
  auto* summary = new QWidget;
  summary->setObjectName("summary");
  auto* row = new QHBoxLayout(summary);
  for (QLabel* label : {kind_, tool_, user_, configuration_}) row->addWidget(label, 1);
  table_->setColumns({{tr("Name"), 100}, {tr("Value")}});
  table_->verticalHeader()->setMinimumSectionSize(kTargetRowHeight);
  table_->verticalHeader()->setDefaultSectionSize(kTargetRowHeight);

  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins({});
  column->setSpacing(1);
  column->addWidget(summary);
  column->addWidget(table_, 1);
  setBody(body);
}

void UITargetView::updateTarget(std::optional<rpc_se_point> point) {
  kind_->setText(!point ? tr("No Target") : point->is_joint ? tr("Joint") : tr("Cartesian"));
  tool_->setText(point ? tr("T%1").arg(point->tool_index) : QString());
  user_->setText(point ? tr("U%1").arg(point->user_index) : QString());
  configuration_->setText(point ? tr("Conf:%1").arg(point->config) : QString());

  if (point) VUtils::round20(point->robot_values);
  const std::vector<int> axes = point ? Points::axesOf(point->is_joint) : std::vector<int>();
  table_->setRowCount(static_cast<int>(axes.size()));
  for (int row = 0; const int axis : axes) {
    table_->setValue(row, 0, Points::axisTitle(axis, point->is_joint));
    table_->setValue(row++, 1, QString::number(Points::value(*point, axis)));
  }
}

UILocalsWidget::UILocalsWidget() : table_(new LiveTable) {
  addReturnButton();
  table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setBody(table_);
  QStringList names;
  for (const auto& kind : kLocalKinds) names << kind.name;
  setCategories(names);
}

QString UILocalsWidget::showCategory(int index) {
  const VariableKind& kind = variableKind(kLocalKinds[index].type);
  table_->clearContents();
  table_->setColumns({{"#", 50}, {tr("Value"), kind.type == VarType::LP ? kPointLiteralWidth : 0}});
  table_->setFetch(kind.batch, kind.fetch);
  table_->setRows(kind.count, [&kind](int n) { return QStringList{QString::number(n + 1), localText(kind, n)}; });
  if (isVisible()) updateView();
  return tr(kLocalKinds[index].title);
}

void UILocalsWidget::updateView() { table_->refresh(); }

UICallStackView::UICallStackView() : table_(new UITableWidget) {
  addReturnButton();
  setTitle(tr("Call Stack"));
  table_->setColumns({{tr("Name"), 190}, {tr("Line")}});
  table_->setRowCount(std::tuple_size_v<decltype(rpc_se_run_stacks::lines)>);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  setBody(table_);
}

void UICallStackView::updateView() {
  VSystem& system = VSystem::instance();
  system.syncCallStack();
  const rpc_se_run_stacks& stack = system.callStack;
  for (int row = 0; row < table_->rowCount(); ++row) {
    const bool used = row < stack.depth;
    table_->setValue(row, 0, used ? toQString(stack.names[row]) : QString());
    table_->setValue(row, 1, used ? QString::number(stack.lines[row] + 1) : QString());
  }
}
