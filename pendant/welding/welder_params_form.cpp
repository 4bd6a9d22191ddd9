#include "pendant/welding/welder_params_form.h"

#include <cmath>

#include "pendant/model/vsystem.h"
#include "pendant/rpc/system.h"
#include "rpc/welding.h"

namespace {

constexpr int kValueColumn = 3;

}  // namespace

// The welder's own names, shown as they stand.
const std::array<LasWelderParamsForm::Param, 35> LasWelderParamsForm::params = {{
    {1, 2, "总功率"},       {2, 2, "清洗峰值功率"},    {3, 2, "焊接峰值功率"},  {4, 2, "脉冲焊频率"},
    {5, 2, "脉冲焊占空比"}, {6, 2, "焊道宽度"},        {7, 2, "清洗宽度"},      {8, 2, "焊接摆动频率"},
    {9, 2, "清洗摆动频率"}, {10, 2, "光点校正(大)"},   {11, 2, "光点校正(小)"}, {12, 2, "比例调节"},
    {13, 2, "点焊时长"},    {14, 2, "连续焊导通延时"}, {15, 2, "功率缓升延时"}, {16, 2, "功率缓降延时"},
    {17, 2, "开光延时"},    {18, 2, "关光延时"},       {19, 2, "后气"},         {20, 2, "送丝速度"},
    {21, 2, "断丝延时"},    {22, 2, "回丝延时"},       {23, 2, "送丝管长"},     {24, 2, "模式选择"},
    {25, 2, "工艺包-材料"}, {26, 2, "工艺包-厚度"},    {27, 1, "激光开关"},     {28, 1, "预览开关"},
    {29, 2, "送丝开关"},    {30, 1, "参数保存"},       {31, 1, "吹气检测"},     {32, 1, "点动填丝"},
    {33, 1, "点动退丝"},    {34, 1, "快速填丝"},       {35, 1, "快速退丝"},
}};

LasWelderParamsForm::LasWelderParamsForm(QWidget* parent)
    : TablePage(tr("Laser Welder Parameters"), {{tr("Addr"), 50}, {tr("Name")}, {tr("RW"), 40}, {tr("Value"), 100}},
                parent) {
  table.setFetch(int(params.size()), [this](int, int) { return fetch(); });
  table.setRows(int(params.size()), [this](int row) {
    const Param& param = params[row];
    const QString access[] = {tr("R"), tr("W"), tr("RW")};
    return QStringList{QString::number(param.address), QString::fromUtf8(param.name), access[param.access],
                       values_[row]};
  });
  // A value may be typed with decimals, which are cut off; what is no number is refused.
  table.holdNumbers(kValueColumn, UINumEdit::Kind::Cut);
  addEditCommand(tr("Edit"), kValueColumn, UIKeyboard::Digits, [this](int row, const QString& text) {
    commit(row, text);
  }).needs(Right::Edit);
  addCancel();
}

bool LasWelderParamsForm::fetch() {
  std::string text;
  if (!rpc_sys_get_text(VSystem::instance().rpc, rpc_param_category_enum::ArcWelding, kAwGetWelderParams, text)) {
    return true;  // Not a Modbus welder: the values stay as they were.
  }
  const QStringList parts = QString::fromStdString(text).split(',', Qt::SkipEmptyParts);
  // Pairs and rows both ascend by address.
  std::size_t row = 0;
  for (int pair = 0; pair + 1 < parts.size() && row < params.size(); pair += 2) {
    const int address = int(std::trunc(parts[pair].toDouble()));
    const int value = int(std::trunc(parts[pair + 1].toDouble()));
    while (row < params.size() && params[row].address < address) ++row;
    if (row < params.size() && params[row].address == address) values_[row++] = QString::number(value);
  }
  return true;
}

void LasWelderParamsForm::commit(int row, const QString& text) {
  VSystem& system = VSystem::instance();
  // The cell was typed into without the command: its value drives the laser.
  if (!Kit::allowed(Right::Edit)) return Kit::warnNotAuthorized();
  if (system.scriptEngineProxy->isRunning()) {
    return system.warn(tr("The program is running and modifying parameters is not allowed"));
  }
  const QString write = QString("%1,%2").arg(params[row].address).arg(UINumEdit::cut<int>(text));
  rpc_sys_set_string(system.rpc, rpc_param_category_enum::ArcWelding, kAwSetWelderParam, write.toStdString());
}
