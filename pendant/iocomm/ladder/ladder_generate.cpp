// Generating: each rung, the rows that vertical connections join, is swept from the rail column by column; where a
// connection joins rows their chains go in parallel. The chains that reach the coils are then written as a list.
#include <QCoreApplication>

#include "pendant/iocomm/ladder/ladder_grid.h"
#include "pendant/iocomm/ladder/ladder_logic.h"

namespace {

class Generator {
  Q_DECLARE_TR_FUNCTIONS(UILDView)

 public:
  explicit Generator(LadderGrid& grid) : grid_(grid) {}

  bool generate(PlcParser& parser) {
    int end = 0;
    while (end < grid_.rowCount() && !grid_.cell(end, LadderGrid::kLastColumn)->isEnd()) ++end;
    for (int row = 0; row < end; ++row) {
      if (!checkRow(row)) return false;
    }
    for (int top = 0; top < end;) {
      int bottom = top;
      while (bottom + 1 < end && joined(bottom)) ++bottom;
      if (!rung(parser, top, bottom)) return false;
      top = bottom + 1;
    }
    if (end < grid_.rowCount() && !append(parser, {PlcIns::END, {}, 0})) return false;
    return true;
  }

  QString error;

 private:
  using Value = std::optional<LadderChain>;

  const LadderCell& at(int row, int col) const { return *grid_.cell(row, col); }

  bool connected(int row, int col) const {
    return col > 0 && at(row, col).hasConnector(LadderCell::kDown) && at(row + 1, col).hasConnector(LadderCell::kUp);
  }

  bool joined(int row) const {
    for (int col = 1; col < LadderGrid::kColumns; ++col) {
      if (connected(row, col)) return true;
    }
    return false;
  }

  bool fail(const QString& text, int row = -1, int col = -1) {
    error = text;
    if (row >= 0) grid_.cell(row, col)->error = true;
    return false;
  }

  bool checkRow(int row) {
    const LadderCell& last = at(row, LadderGrid::kLastColumn);
    if (last.isContact() || last.type == LadderType::Inverter) {
      return fail(tr("Line %1: the last column must contain the output element").arg(row + 1), row,
                  LadderGrid::kLastColumn);
    }
    for (int col = 0; col < LadderGrid::kLastColumn; ++col) {
      if (at(row, col).isCoil() || at(row, col).isEnd()) {
        return fail(tr("The coil cannot be placed in the branch"), row, col);
      }
    }
    // A connection that leads nowhere: below the last row, or to a row that has lost its end of it.
    for (int col = 1; col < LadderGrid::kColumns; ++col) {
      if (!at(row, col).hasConnector(LadderCell::kDown)) continue;
      const LadderCell* below = grid_.cell(row + 1, col);
      if (!below || !below->hasConnector(LadderCell::kUp)) return fail(tr("Error in line %1").arg(row + 1), row, col);
    }
    return true;
  }

  /// Joins the values of the rows that connections at `col` join; `bases` holds each row's value where it was last
  /// joined. Joined rows that all lack power from the rail are refused, and so is a row that adds nothing of its own
  /// since then beside one that does: it shorts what the other holds, which would never show in the list.
  bool merge(std::vector<Value>& values, std::vector<LadderChain>& bases, int top, int col) {
    for (std::size_t first = 0; first < values.size();) {
      std::size_t last = first;
      while (last + 1 < values.size() && connected(top + int(last), col)) ++last;
      if (last == first) {
        first = last + 1;
        continue;
      }
      std::vector<LadderChain> members;
      for (std::size_t i = first; i <= last; ++i) {
        if (values[i]) members.push_back(*values[i]);
      }
      const int row = top + int(first);
      if (members.empty()) {
        return fail(tr("There are empty blocks in line %1 or line %2").arg(row + 1).arg(row + 2), row, col);
      }
      const bool railOnly = members.size() > 1 && std::ranges::all_of(members, &LadderChain::empty);
      for (std::size_t i = first; i <= last; ++i) {
        if (values[i] && (railOnly || (*values[i] == bases[i] && extended(*values[i], members)))) {
          return fail(tr("Empty branch found in line %1").arg(top + int(i) + 1), top + int(i), col);
        }
      }
      const LadderChain merged = orChains(members);
      for (std::size_t i = first; i <= last; ++i) values[i] = bases[i] = merged;
      first = last + 1;
    }
    return true;
  }

  /// Another member goes on from where this one ends.
  static bool extended(const LadderChain& member, const std::vector<LadderChain>& members) {
    return std::ranges::any_of(members, [&](const LadderChain& other) {
      return other.size() > member.size() && std::equal(member.begin(), member.end(), other.begin());
    });
  }

  /// Every element must have power from the rail and lead it on to a coil.
  bool checkReach(int top, int bottom) {
    const std::size_t count = std::size_t(bottom - top) + 1;
    std::vector<bool> useful(count);
    for (std::size_t i = 0; i < count; ++i) useful[i] = at(top + int(i), LadderGrid::kLastColumn).isCoil();
    const auto spread = [&](int col) {
      for (std::size_t first = 0; first < count;) {
        std::size_t last = first;
        while (last + 1 < count && connected(top + int(last), col)) ++last;
        const bool any = std::any_of(useful.begin() + long(first), useful.begin() + long(last) + 1, std::identity());
        std::fill(useful.begin() + long(first), useful.begin() + long(last) + 1, any);
        first = last + 1;
      }
    };
    for (int col = LadderGrid::kLastColumn; col-- > 0;) {
      spread(col + 1);
      for (std::size_t i = 0; i < count; ++i) {
        const int row = top + int(i);
        const LadderCell& each = at(row, col);
        if (each.isEmpty()) {
          useful[i] = false;
        } else if (!each.isFree() && !useful[i]) {
          return fail(tr("There are empty blocks in line %1").arg(row + 1), row, col);
        }
      }
    }
    return true;
  }

  bool rung(PlcParser& parser, int top, int bottom) {
    for (int row = top; row <= bottom; ++row) {
      for (int col = 0; col < LadderGrid::kColumns; ++col) grid_.cell(row, col)->processed = true;
    }
    std::vector<Value> values(std::size_t(bottom - top + 1), LadderChain());
    std::vector<LadderChain> bases(values.size());
    for (int col = 0; col < LadderGrid::kLastColumn; ++col) {
      for (std::size_t i = 0; i < values.size(); ++i) {
        const int row = top + int(i);
        const LadderCell& each = at(row, col);
        Value& value = values[i];
        if (each.isEmpty()) {
          value.reset();
        } else if (each.isFree()) {
          continue;
        } else if (!value) {
          return fail(tr("There are empty blocks in line %1").arg(row + 1), row, col);
        } else if (each.type == LadderType::Inverter) {
          if (value->empty())
            return fail(tr("The inverter cannot be placed in the first position of the branch"), row, col);
          value->push_back({LadderItem::Invert, 0, {}, {}});
        } else {
          value->push_back({LadderItem::Contact, each.type, each.ins.ele, {}});
        }
      }
      if (!merge(values, bases, top, col + 1)) return false;
    }
    if (!checkReach(top, bottom)) return false;

    std::vector<LadderOutput> outputs;
    for (std::size_t i = 0; i < values.size(); ++i) {
      const int row = top + int(i);
      const LadderCell& coil = at(row, LadderGrid::kLastColumn);
      if (!coil.isCoil()) continue;
      if (!values[i]) return fail(tr("There are empty blocks in line %1").arg(row + 1), row, LadderGrid::kLastColumn);
      if (values[i]->empty()) {
        return fail(tr("Line %1: the coil output cannot be connected directly to the left rail").arg(row + 1), row,
                    LadderGrid::kLastColumn);
      }
      outputs.push_back({{PlcIns::OUT + coil.type - LadderType::OutCoil, coil.ins.ele, coil.ins.k}, *values[i], row});
    }
    const auto list = writeRung(outputs);
    if (!list) return fail(tr("Too many contacts are placed on rung %1").arg(top + 1));
    for (const PlcIns& ins : *list) {
      if (!append(parser, ins)) return false;
    }
    return true;
  }

  bool append(PlcParser& parser, const PlcIns& ins) {
    if (parser.addIns(ins)) return true;
    return fail(tr("The program has more than %1 instructions").arg(PlcParser::kCapacity));
  }

  LadderGrid& grid_;
};

}  // namespace

bool LadderGrid::generate(PlcParser& parser) {
  for (Row& cells : rows_) {
    for (LadderCell& each : cells) each.processed = each.error = false;
  }
  if (!validateBlocks()) return false;
  parser.clearIL();
  Generator generator(*this);
  if (generator.generate(parser)) return true;
  error_ = generator.error;
  return false;
}
