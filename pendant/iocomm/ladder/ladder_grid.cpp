#include "pendant/iocomm/ladder/ladder_grid.h"

namespace {

int cellTypeOf(int insType) {
  switch (insType) {
    case PlcIns::LD:
    case PlcIns::AND:
    case PlcIns::OR: return LadderType::OpenContact;
    case PlcIns::LDI:
    case PlcIns::ANI:
    case PlcIns::ORI: return LadderType::ClosedContact;
    case PlcIns::LDP:
    case PlcIns::ANDP:
    case PlcIns::ORP: return LadderType::RisingContact;
    case PlcIns::LDF:
    case PlcIns::ANDF:
    case PlcIns::ORF: return LadderType::FallingContact;
    case PlcIns::INV:
    case PlcIns::NOT: return LadderType::Inverter;
    case PlcIns::OUT: return LadderType::OutCoil;
    case PlcIns::SET: return LadderType::SetCoil;
    case PlcIns::RST: return LadderType::ResetCoil;
    case PlcIns::TMR: return LadderType::TimerCoil;
    case PlcIns::CNT: return LadderType::CounterCoil;
    case PlcIns::END: return LadderType::EndCell;
    default: return LadderType::Empty;
  }
}

int baseOf(int eleType) { return eleType == PlcEle::X || eleType == PlcEle::Y ? 8 : 10; }

struct ProbeArea {
  int firstWord;
  int count;
};

/// Indexed by element type.
constexpr ProbeArea kProbeAreas[] = {{0, 0}, {0, 256}, {8, 256}, {16, 64}, {18, 64}, {20, 512}, {36, 512}};

}  // namespace

void LadderCell::setType(int value) {
  type = value;
  if (value == LadderType::Empty || value == LadderType::Link) ins = {};
}

void LadderCell::setIns(const PlcIns& value) {
  ins = value;
  type = cellTypeOf(value.type);
}

void LadderCell::setEleType(int eleType) {
  const QString digits = QString::number(ins.ele.number, baseOf(ins.ele.type));
  bool ok = false;
  const int number = digits.toInt(&ok, baseOf(eleType));
  ins.ele = {eleType, ok ? number : 0};
}

bool probeBit(std::span<const std::uint32_t> image, const PlcEle& ele) {
  if (ele.type < PlcEle::X || ele.type > PlcEle::M) return false;
  const ProbeArea area = kProbeAreas[ele.type];
  if (ele.number < 0 || ele.number >= area.count) return false;
  const std::size_t word = std::size_t(area.firstWord) + std::size_t(ele.number / 32);
  return word < image.size() && (image[word] >> (ele.number % 32) & 1);
}

LadderGrid::LadderGrid() { rows_.resize(1); }

LadderCell* LadderGrid::cell(int row, int col) {
  return row >= 0 && row < rowCount() && col >= 0 && col < kColumns ? &rows_[std::size_t(row)][std::size_t(col)]
                                                                    : nullptr;
}

const LadderCell* LadderGrid::cell(int row, int col) const { return const_cast<LadderGrid*>(this)->cell(row, col); }

bool LadderGrid::insertRow(int row) {
  if (row < 0 || row > rowCount() || row > kMaxRows - 2 || rowCount() >= kMaxRows - 1) {
    qDebug("insertRow invalid index %d", row);
    return false;
  }
  rows_.insert(rows_.begin() + row, Row{});
  return true;
}

bool LadderGrid::deleteRow(int row) {
  if (row < 0 || row >= rowCount()) {
    qDebug("deleteRow invalid index %d", row);
    return false;
  }
  rows_.erase(rows_.begin() + row);
  return true;
}

LadderCell* LadderGrid::ensureBlock(int row, int col) {
  if (row < 0 || row > rowCount() || col < 0 || col >= kColumns) {
    error_ = tr("ensureBlock, Invalid params");
    return nullptr;
  }
  if (row == rowCount() && !insertRow(row)) return nullptr;
  return cell(row, col);
}

int LadderGrid::getValidRow(int from) {
  for (int row = std::max(from, 0); row < rowCount(); ++row) {
    const Row& cells = rows_[std::size_t(row)];
    if (std::ranges::all_of(cells, [](const LadderCell& each) { return each.isEmpty() && each.connector == 0; })) {
      return row;
    }
  }
  const int appended = rowCount();
  return insertRow(appended) ? appended : -1;
}

int LadderGrid::getPreValidBlock(int row, int n) {
  if (!ensureBlock(row, 0)) return -1;
  int found = -1;
  for (int col = n - 1; col >= 0; --col) {
    const LadderCell& each = *cell(row, col);
    if (!each.isFree()) return found;
    found = col;
    if (each.connector != 0) return found;
  }
  return found;
}

std::optional<LadderGrid::Position> LadderGrid::setBlockByClick(Position at, int code) {
  LadderCell* clicked = cell(at.row, at.col);
  if (!clicked) {
    error_ = tr("ensureBlock, Invalid params");
    return std::nullopt;
  }
  switch (code) {
    case LadderType::OpenContact:
    case LadderType::ClosedContact:
    case LadderType::RisingContact:
    case LadderType::FallingContact:
      if (at.col == kLastColumn) {
        error_ = tr("The last column must contain the output element");
        return std::nullopt;
      }
      clicked->type = code;
      clicked->ins = {0, {PlcEle::X, 0}, 0};
      return at;
    case LadderType::OutCoil:
    case LadderType::SetCoil:
    case LadderType::ResetCoil:
    case LadderType::TimerCoil:
    case LadderType::CounterCoil:
    case LadderType::EndCell: {
      LadderCell& coil = *cell(at.row, kLastColumn);
      coil.type = code;
      const int eleType = code == LadderType::TimerCoil     ? PlcEle::T
                          : code == LadderType::CounterCoil ? PlcEle::C
                                                            : PlcEle::Y;
      coil.ins = {0, {code == LadderType::EndCell ? PlcEle::None : eleType, 0}, 0};
      for (int col = at.col; col < kLastColumn; ++col) {
        if (cell(at.row, col)->isEmpty()) cell(at.row, col)->setType(LadderType::Link);
      }
      return Position{at.row, kLastColumn};
    }
    case LadderType::Connector: {
      if (at.col == 0) {
        error_ = tr("Cannot add connector at the first column");
        return std::nullopt;
      }
      if (!ensureBlock(at.row + 1, at.col)) return std::nullopt;
      LadderCell& top = *cell(at.row, at.col);
      LadderCell& below = *cell(at.row + 1, at.col);
      top.connector ^= LadderCell::kDown;
      below.connector =
          top.hasConnector(LadderCell::kDown) ? below.connector | LadderCell::kUp : below.connector & ~LadderCell::kUp;
      return at;
    }
    default: clicked->setType(code); return at;
  }
}

std::vector<LadderGrid::Position> LadderGrid::updateView(std::span<const std::uint32_t> image) {
  std::vector<Position> changed;
  for (int row = 0; row < rowCount(); ++row) {
    for (int col = 0; col < kColumns; ++col) {
      LadderCell& each = *cell(row, col);
      if (!each.isContact() && !each.isCoil()) continue;
      const bool bit = probeBit(image, each.ins.ele);
      const bool active = each.type == LadderType::ClosedContact ? !bit : bit;
      if (active == each.active) continue;
      each.active = active;
      changed.push_back({row, col});
    }
  }
  return changed;
}

std::vector<LadderGrid::Position> LadderGrid::clearActive() {
  std::vector<Position> changed;
  for (int row = 0; row < rowCount(); ++row) {
    for (int col = 0; col < kColumns; ++col) {
      if (!std::exchange(cell(row, col)->active, false)) continue;
      changed.push_back({row, col});
    }
  }
  return changed;
}

bool LadderGrid::validateBlocks() {
  struct Rule {
    int coil;
    std::initializer_list<int> elements;
  };
  static const Rule kRules[] = {
      {LadderType::OutCoil, {PlcEle::Y, PlcEle::M}},
      {LadderType::SetCoil, {PlcEle::Y, PlcEle::M}},
      {LadderType::ResetCoil, {PlcEle::Y, PlcEle::M, PlcEle::T, PlcEle::C}},
      {LadderType::TimerCoil, {PlcEle::T}},
      {LadderType::CounterCoil, {PlcEle::C}},
  };
  bool valid = true;
  for (Row& cells : rows_) {
    for (LadderCell& each : cells) {
      const Rule* rule = std::ranges::find(kRules, each.type, &Rule::coil);
      if (rule == std::end(kRules) || std::ranges::count(rule->elements, each.ins.ele.type)) continue;
      QStringList names;
      for (const int element : rule->elements) names << PlcParser::getEleName(element);
      const int insType = PlcIns::OUT + each.type - LadderType::OutCoil;
      error_ = tr("%1 can only operate %2").arg(PlcParser::insNames[std::size_t(insType)], names.join(','));
      each.error = true;
      valid = false;
    }
  }
  return valid;
}
