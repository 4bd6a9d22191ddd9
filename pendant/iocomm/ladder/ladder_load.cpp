// Loading: the list is run on chains in place of bits, as the soft PLC would run it, and each rung's outputs are drawn
// from their chains. A list whose logic the grid cannot hold is refused, and the grid stays as it was.
#include <QCoreApplication>

#include "pendant/iocomm/ladder/ladder_grid.h"
#include "pendant/iocomm/ladder/ladder_logic.h"

namespace {

class Loader {
  Q_DECLARE_TR_FUNCTIONS(UILDView)

 public:
  explicit Loader(LadderGrid& grid) : grid_(grid) {}

  bool load(const PlcParser& parser) {
    grid_.deleteAll();
    for (int index = 0; const PlcIns* ins = parser.ins(index); ++index) {
      if (ins->type == PlcIns::END) break;
      if (!step(*ins)) return false;
    }
    if (rungBoundary_) splitRung();
    return endRung() && appendEnd();
  }

  QString error;

 private:
  bool step(const PlcIns& ins) {
    const auto refuse = [&](const QString& text) {
      error = text;
      return false;
    };
    const auto noPlace = [&] { return refuse(tr("Cannot find valid slot: %1").arg(PlcParser::populate(&ins))); };
    const int flavour = ins.type == PlcIns::NOP ? 0 : (ins.type - PlcIns::LD) % 4;
    const LadderItem contact{LadderItem::Contact, LadderType::OpenContact + flavour, ins.ele, {}};

    switch (ins.type) {
      case PlcIns::NOP: return true;
      case PlcIns::LD:
      case PlcIns::LDI:
      case PlcIns::LDP:
      case PlcIns::LDF:
        // After a coil this begins the next rung, unless a later ANB or ORB joins it to the result of this one.
        if (!outputs_.empty() && branches_.empty() && !rungBoundary_) rungBoundary_ = terms_.size();
        if (terms_.size() >= std::size_t(kPlcStackDepth)) return noPlace();
        terms_.push_back({contact});
        return true;
      case PlcIns::MRD:
      case PlcIns::MPP:
        if (terms_.empty() || branches_.empty()) return noPlace();
        terms_.back() = branches_.back();
        if (ins.type == PlcIns::MPP) branches_.pop_back();
        return true;
      case PlcIns::ANB:
      case PlcIns::ORB: {
        if (terms_.size() < 2) return refuse(tr("ANB error"));
        LadderChain last = std::move(terms_.back());
        terms_.pop_back();
        if (rungBoundary_ && terms_.size() <= *rungBoundary_) rungBoundary_.reset();
        if (ins.type == PlcIns::ORB) {
          terms_.back() = orChains({terms_.back(), last});
          return true;
        }
        // The grid draws a block in series only where nothing in it inverts.
        if (!invertFree(last)) return noPlace();
        terms_.back().insert(terms_.back().end(), last.begin(), last.end());
        return true;
      }
      default: break;
    }

    if (terms_.empty()) return noPlace();
    LadderChain& result = terms_.back();
    switch (ins.type) {
      case PlcIns::AND:
      case PlcIns::ANI:
      case PlcIns::ANDP:
      case PlcIns::ANDF: result.push_back(contact); return true;
      case PlcIns::OR:
      case PlcIns::ORI:
      case PlcIns::ORP:
      case PlcIns::ORF: result = orChains({result, {contact}}); return true;
      case PlcIns::INV: result.push_back({LadderItem::Invert, 0, {}, {}}); return true;
      case PlcIns::MPS:
        if (branches_.size() >= std::size_t(kPlcStackDepth)) return noPlace();
        branches_.push_back(result);
        return true;
      default:  // The coils.
        if (rungBoundary_ && terms_.size() == *rungBoundary_ + 1 && !splitRung()) return false;
        if (terms_.size() > 1) return refuse(tr("ANB error"));
        outputs_.push_back({ins, terms_.back(), 0});
        return true;
    }
  }

  /// Draws the rung before the boundary; what follows it is the rung read from now on.
  bool splitRung() {
    LadderChain next = std::move(terms_.back());
    std::vector<LadderChain> nextBranches = std::move(branches_);
    terms_.resize(*rungBoundary_);
    branches_.clear();
    rungBoundary_.reset();
    if (!endRung()) return false;
    terms_ = {std::move(next)};
    branches_ = std::move(nextBranches);
    return true;
  }

  /// Draws the rung read so far below the rows drawn before.
  bool endRung() {
    if (terms_.size() > 1) {
      error = tr("ANB error");
      return false;
    }
    if (!terms_.empty() && outputs_.empty()) {
      error = tr("Line %1: the last column must contain the output element").arg(grid_.rowCount() + 1);
      return false;
    }
    const int top = grid_.rowCount();
    std::vector<Pending> pending;
    for (const LadderOutput& output : outputs_) pending.push_back({&output, output.chain});
    const bool drawn = outputs_.empty() || outlets(pending, top, 0) > 0;
    terms_.clear();
    branches_.clear();
    outputs_.clear();
    if (!drawn && error.isEmpty()) error = tr("Too many contacts are placed on rung %1").arg(top + 1);
    return drawn;
  }

  bool appendEnd() {
    const int row = grid_.getValidRow(grid_.rowCount());
    if (row < 0) {
      error = tr("Cannot find valid row");
      return false;
    }
    for (int col = 0; col < LadderGrid::kLastColumn; ++col) grid_.cell(row, col)->setType(LadderType::Link);
    grid_.cell(row, LadderGrid::kLastColumn)->setIns({PlcIns::END, {}, 0});
    return true;
  }

  struct Pending {
    const LadderOutput* output;
    std::span<const LadderItem> rest;
  };

  /// Rows up to `row`, as many as needed; false when the grid is full.
  bool reach(int row) {
    while (grid_.rowCount() <= row) {
      if (!grid_.insertRow(grid_.rowCount())) return false;
    }
    return true;
  }

  void connect(int col, int from, int to) {
    if (col == 0) return;  // The rail joins them.
    for (int row = from; row < to; ++row) {
      grid_.cell(row, col)->connector |= LadderCell::kDown;
      grid_.cell(row + 1, col)->connector |= LadderCell::kUp;
    }
  }

  /// Draws the outputs from column `col` of `row` down: first the coils that end there, then one outlet for each
  /// different next item. The rows used, or 0.
  int outlets(const std::vector<Pending>& outputs, int row, int col) {
    std::vector<std::vector<Pending>> groups;
    std::vector<int> tops;
    int next = row;
    for (const Pending& each : outputs) {
      if (!each.rest.empty()) {
        auto group = std::ranges::find_if(groups, [&](const auto& g) { return g[0].rest[0] == each.rest[0]; });
        if (group == groups.end()) group = groups.insert(groups.end(), std::vector<Pending>{});
        group->push_back(each);
        continue;
      }
      if (!reach(next)) {
        error = tr("Cannot find valid row");
        return 0;
      }
      for (int c = col; c < LadderGrid::kLastColumn; ++c) grid_.cell(next, c)->setType(LadderType::Link);
      grid_.cell(next, LadderGrid::kLastColumn)->setIns(each.output->coil);
      tops.push_back(next++);
    }
    for (std::vector<Pending>& group : groups) {
      const LadderItem& item = group[0].rest[0];
      const int width = itemWidth(item);
      if (col + width > LadderGrid::kLastColumn) return 0;
      const int itemRows = place(item, next, col);
      if (itemRows == 0) return 0;
      for (Pending& each : group) each.rest = each.rest.subspan(1);
      const int restRows = outlets(group, next, col + width);
      if (restRows == 0) return 0;
      tops.push_back(next);
      next += std::max(itemRows, restRows);
    }
    connect(col, row, tops.back());
    return next - row;
  }

  /// The rows used, or 0.
  int place(const LadderItem& item, int row, int col) {
    if (item.kind != LadderItem::Block) {
      const int insType =
          item.kind == LadderItem::Invert ? PlcIns::INV : PlcIns::LD + item.cellType - LadderType::OpenContact;
      const PlcIns ins{insType, item.ele, 0};
      if (!reach(row)) {
        error = tr("None free block for %1").arg(PlcParser::populate(&ins));
        qDebug("%s", qUtf8Printable(error));
        return 0;
      }
      grid_.cell(row, col)->setIns(ins);
      return 1;
    }
    const int width = itemWidth(item);
    int next = row;
    int lastTop = row;
    for (const LadderChain& path : item.paths) {
      int c = col;
      int rows = 1;
      for (const LadderItem& each : path) {
        const int used = place(each, next, c);
        if (used == 0) return 0;
        rows = std::max(rows, used);
        c += itemWidth(each);
      }
      for (; c < col + width; ++c) grid_.cell(next, c)->setType(LadderType::Link);
      lastTop = next;
      next += rows;
    }
    connect(col, row, lastTop);
    connect(col + width, row, lastTop);
    return next - row;
  }

  LadderGrid& grid_;
  std::vector<LadderChain> terms_;
  std::vector<LadderChain> branches_;
  std::vector<LadderOutput> outputs_;
  /// The size of the result stack when the last rung's result was left on it by a new LD.
  std::optional<std::size_t> rungBoundary_;
};

}  // namespace

bool LadderGrid::load(const PlcParser& parser) {
  LadderGrid built;
  Loader loader(built);
  if (!loader.load(parser)) {
    error_ = loader.error;
    return false;
  }
  rows_ = std::move(built.rows_);
  return true;
}
