#include "pendant/apps/pallet/pallet_pyramid.h"

#include <cjson/cJSON.h>

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <memory>

#include "pendant/apps/pallet/pallet_layout.h"
#include "pendant/apps/pallet/pallet_table.h"
#include "pendant/kit/keyboard/keyboard.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/form_widget.h"
#include "pendant/kit/widgets/num_edit.h"
#include "pendant/kit/widgets/table_widget.h"
#include "pendant/rpc/system.h"

namespace {

/// The most layers that a pallet has.
constexpr int kMaxLayers = 999;
/// The longest stored text.
constexpr std::size_t kMaxText = 4095;
constexpr char kType[] = "Pyramid";
enum Action { Edit, Teach, Goto, Ok };
enum Row { Start, EndX, EndY, kRows };

using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

void readInt(const cJSON* object, const char* key, int& value) {
  const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
  if (cJSON_IsNumber(item)) value = item->valueint;
}

void readPoint(const cJSON* object, const char* key, rpc_StackP& point) {
  const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
  if (!cJSON_IsObject(item)) return;
  for (auto [name, value] : {std::pair{"X", &point.X}, {"Y", &point.Y}, {"Z", &point.Z}}) {
    const cJSON* number = cJSON_GetObjectItemCaseSensitive(item, name);
    if (cJSON_IsNumber(number)) *value = number->valuedouble;
  }
}

void writePoint(cJSON* object, const char* key, const rpc_StackP& point) {
  cJSON* item = cJSON_AddObjectToObject(object, key);
  cJSON_AddNumberToObject(item, "X", point.X);
  cJSON_AddNumberToObject(item, "Y", point.Y);
  cJSON_AddNumberToObject(item, "Z", point.Z);
}

/// The layers that have at least one column left when each has `decrement` fewer than the one below.
std::int64_t layersUntilEmpty(int bottom, int decrement) {
  return decrement > 0 ? (std::int64_t(bottom) + decrement - 1) / decrement : std::numeric_limits<std::int64_t>::max();
}

/// The template's numbers and points under their keys in the stored text, in its order.
template <class Template>
auto countsOf(Template& t) {
  return std::array{std::pair{"LayerNum", &t.LayerNum}, std::pair{"XNum", &t.XNum}, std::pair{"XDec", &t.XDec},
                    std::pair{"YNum", &t.YNum}, std::pair{"YDec", &t.YDec}};
}
template <class Template>
auto pointsOf(Template& t) {
  return std::array{std::pair{"StartP", &t.StartP.objP}, std::pair{"EndXP", &t.EndXP.objP},
                    std::pair{"EndYP", &t.EndYP.objP}};
}

using Vector = std::array<float, 3>;

Vector vectorOf(const rpc_StackP& point) { return {float(point.X), float(point.Y), float(point.Z)}; }

/// The step from one stack to the next between `first` and `last`, `count` stacks apart; none for one stack.
Vector step(const rpc_StackP& first, const rpc_StackP& last, int count) {
  Vector step{};
  if (count <= 1) return step;
  const Vector a = vectorOf(first), b = vectorOf(last);
  for (std::size_t k = 0; k < step.size(); ++k) step[k] = (b[k] - a[k]) / float(count - 1);
  return step;
}

}  // namespace

PalletPyramidSettings::PalletPyramidSettings(QWidget* parent)
    : ActionPage(tr("Pyramid"), parent), table_(new UITableWidget) {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(5, 5, 5, 0);
  const QStringList labels{tr("Layer num"), tr("Bottom X num"), tr("Dec X num"), tr("Bottom Y num"), tr("Dec Y num")};
  const auto fields = countsOf(template_);
  QList<QWidget*> row;
  auto* counts = new UIFormWidget;
  for (std::size_t n = 0; n < edits_.size(); ++n) {
    UINumEdit* edit = edits_[n] = VUtils::createNumEdit();
    edit->holdNumbers(UINumEdit::Kind::Whole);
    row << VUtils::createLabel(labels[int(n)]) << edit;
    connect(edit, &UINumEdit::editingFinished, this, [this, edit, field = fields[n].second] {
      *field = edit->intValue();
      updatePage();
    });
    // The layer count stands alone; each count of the bottom layer shares its row with its decrement.
    if (n % 2 == 0) counts->addRow(std::exchange(row, {}));
  }
  column->addWidget(counts);

  table_->setColumns({{"#"}, {tr("X(mm)")}, {tr("Y(mm)")}, {tr("Z(mm)")}});
  for (int column = 1; column <= 3; ++column) table_->holdNumbers(column, UINumEdit::Kind::Decimal);
  table_->setFont(Look::font(11));
  table_->horizontalHeader()->setFont(Look::font(11));
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  table_->setRowCount(kRows);
  connect(table_->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this] {
    // After the editor has closed: the table is written anew.
    QTimer::singleShot(0, this, &PalletPyramidSettings::onStackItemEditFinished);
  });
  column->addWidget(table_);
  column->addStretch();
  setBody(body);

  addCommand(tr("Edit"), [this] { onActionClicked(Edit); });
  addCommand(tr("Teach"), [this] { onActionClicked(Teach); });
  addCommand(tr("Goto"), [this] { onActionClicked(Goto); });
  addCommand(tr("OK"), [this] { onActionClicked(Ok); }).needs(Right::Edit);
  addCancel();
}

void PalletPyramidSettings::setConfig(int index, PalletPara* para) {
  setText(tr("Pallet [%1] Pyramid").arg(index + 1));
  index_ = index;
  para_ = para;
  template_ = {.LayerNum = para ? para->layerNum : 0};
  readTemplate();
  updatePage();
}

std::string PalletPyramidSettings::templateKey() const {
  return QString::asprintf("%s_%d", "PalletTemplate", index_ + 1).toStdString();
}

void PalletPyramidSettings::readTemplate() {
  std::string text;
  if (!rpc_sys_get_text(system_.rpc, rpc_param_category_enum::Pendant, templateKey(), text)) return;
  std::ranges::replace(text, '\'', '"');
  const Json json(cJSON_Parse(text.c_str()), cJSON_Delete);
  const cJSON* type = cJSON_GetObjectItemCaseSensitive(json.get(), "Type");
  if (!cJSON_IsString(type) || std::string_view(type->valuestring) != kType) return;  // Another template, or none.
  for (auto [key, value] : countsOf(template_)) readInt(json.get(), key, *value);
  for (auto [key, point] : pointsOf(template_)) readPoint(json.get(), key, *point);
}

std::string PalletPyramidSettings::templateText() const {
  const Json json(cJSON_CreateObject(), cJSON_Delete);
  cJSON_AddStringToObject(json.get(), "Type", kType);
  for (auto [key, value] : countsOf(template_)) cJSON_AddNumberToObject(json.get(), key, *value);
  for (auto [key, point] : pointsOf(template_)) writePoint(json.get(), key, *point);
  const std::unique_ptr<char, decltype(&cJSON_free)> printed(cJSON_PrintUnformatted(json.get()), cJSON_free);
  std::string text = printed ? printed.get() : "";
  // The store keeps texts in double quotes.
  std::ranges::replace(text, '"', '\'');
  return text;
}

void PalletPyramidSettings::storeTemplate() {
  const std::string text = templateText();
  if (text.empty() || text.size() > kMaxText ||
      !rpc_sys_set_text(system_.rpc, rpc_param_category_enum::Pendant, templateKey(), text)) {
    system_.warn(tr("Save pyramid template failed."));
  }
}

void PalletPyramidSettings::updatePage() {
  const auto counts = countsOf(template_);
  for (std::size_t n = 0; n < edits_.size(); ++n) edits_[n]->setValue(*counts[n].second);
  const QString names[] = {tr("Bottom first"), tr("Bottom X last"), tr("Bottom Y last")};
  for (int row = 0; row < kRows; ++row) {
    const rpc_StackP& point = rowPoint(row)->objP;
    setTableItem(table_, row, 0, names[row], false);
    setTableItem(table_, row, 1, VUtils::number(point.X), true);
    setTableItem(table_, row, 2, VUtils::number(point.Y), true);
    setTableItem(table_, row, 3, VUtils::number(point.Z), true);
  }
}

rpc_Stack* PalletPyramidSettings::rowPoint(int row) {
  switch (row) {
    case Start: return &template_.StartP;
    case EndX: return &template_.EndXP;
    case EndY: return &template_.EndYP;
    default: return nullptr;
  }
}

void PalletPyramidSettings::readTable() {
  for (int row = 0; row < kRows; ++row) {
    rpc_StackP& point = rowPoint(row)->objP;
    for (auto [column, value] : {std::pair{1, &point.X}, {2, &point.Y}, {3, &point.Z}}) {
      bool number = false;
      const double typed = table_->value(row, column).toDouble(&number);
      if (number) *value = typed;  // What is no number is shown again as it was.
    }
  }
}

bool PalletPyramidSettings::checkPage(QString& message) const {
  const Template& t = template_;
  if (t.LayerNum < 1)
    message = tr("layer num should bigger than %1.").arg(0);
  else if (t.XNum < 1)
    message = tr("bottom X num should bigger than %1.").arg(0);
  else if (t.XDec < 0)
    message = tr("dec X num should bigger than %1.").arg(0);
  else if (t.YNum < 1)
    message = tr("bottom Y num should bigger than %1.").arg(0);
  else if (t.YDec < 0)
    message = tr("dec Y num should bigger than %1.").arg(0);
  else if (t.LayerNum > kMaxLayers)
    message = tr("layer num should be between %1 and %2.").arg(1).arg(kMaxLayers);
  else if (std::int64_t(t.XNum) * t.YNum > kPalletMaxStacks) {
    message = tr("bottom stack num should not be bigger than %1.").arg(kPalletMaxStacks);
  }
  return message.isEmpty();
}

void PalletPyramidSettings::onActionClicked(int action) {
  const int row = table_->currentRow();
  rpc_Stack* point = rowPoint(row);
  switch (action) {
    case Edit:
      if (row < 0 || table_->currentColumn() < 1) return;
      UIKeyboard::setKeyboardType(UIKeyboard::Digits);
      return table_->openEditor(row, table_->currentColumn());
    case Teach:
      if (point) teachStackP(&point->objP);
      return;
    case Goto:
      if (point) showGotoStackDialog(point);
      return;
    case Ok: return generate();
  }
}

void PalletPyramidSettings::onStackItemEditFinished() {
  readTable();
  updatePage();
}

void PalletPyramidSettings::teachStackP(rpc_StackP* point) {
  if (para_ == nullptr || !moves().teachStack(*point)) return;
  // A template point lies on the pallet and is not turned: the layers stand on each other by their heights.
  point->RZ = 0;
  updatePage();
}

void PalletPyramidSettings::showGotoStackDialog(rpc_Stack* stack) {
  if (const std::optional<PalletGoal> goal = PalletMoves::pickGoal(this)) gotoStackPoint(stack, *goal);
}

void PalletPyramidSettings::gotoStackPoint(rpc_Stack* stack, PalletGoal goal) {
  if (para_ != nullptr) moves().gotoStack(*stack, goal);
}

void PalletPyramidSettings::generate() {
  if (para_ == nullptr) return;
  if (QString message; !checkPage(message)) return system_.warn(message);
  if (!VUtils::confirm(this, tr("Generate"),
                       tr("Generate styles base on Pyramid settings,styles will be replace,are you sure?"))) {
    return;
  }
  const Template& t = template_;
  const int layers = t.XDec == 0 && t.YDec == 0
                         ? t.LayerNum
                         : int(std::min({std::int64_t(t.LayerNum), layersUntilEmpty(t.XNum, t.XDec),
                                         layersUntilEmpty(t.YNum, t.YDec)}));
  PalletPara& para = *para_;
  para.layerNum = para.styleNum = layers;
  para.layerStyleType = 0;
  para.styles.clear();
  para.layerHeight.clear();
  para.transitHeight.clear();
  para.layerStyle.clear();

  const double h = para.object.height;
  const Vector start = vectorOf(t.StartP.objP);
  const Vector dX = step(t.StartP.objP, t.EndXP.objP, t.XNum), dY = step(t.StartP.objP, t.EndYP.objP, t.YNum);
  for (int i = 0; i < layers; ++i) {
    para.layerHeight.append(para.layerHeightType != 0 ? h : h * i);
    switch (para.layerTransitType) {
      case 0: para.transitHeight.append(para.layerHeight.last()); break;
      case 2: para.transitHeight.append(h * i); break;
      case 3: para.transitHeight.append(h); break;
      default: para.transitHeight.append(0);
    }
    para.layerStyle.append(unsigned(i));

    const int columns = t.XNum - i * t.XDec, rows = t.YNum - i * t.YDec;
    pallet_Style style{.styleType = kCustomStyle, .objNum = columns * rows};
    style.firstStack.useAssist = 1;
    // Each layer starts half a decrement of steps inside the one below, so that it stands in its middle.
    Vector origin;
    for (std::size_t k = 0; k < origin.size(); ++k) {
      origin[k] = start[k] + 0.5f * float(i * t.XDec) * dX[k] + 0.5f * float(i * t.YDec) * dY[k];
    }
    style.paras.reserve(style.objNum);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        Vector p;
        for (std::size_t k = 0; k < p.size(); ++k) p[k] = origin[k] + float(c) * dX[k] + float(r) * dY[k];
        style.paras.append({.objP = {p[0], p[1], p[2], 0}, .useAssist = 1});
      }
    }
    para.styles.append(style);
  }

  storeTemplate();
  emit onEditFinished(true);
  pop();
}
