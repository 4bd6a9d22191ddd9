#include "pendant/iocomm/ladder/ladder_logic.h"

#include <algorithm>

#include "pendant/iocomm/ladder/ladder_grid.h"

bool invertFree(const LadderChain& chain) {
  return std::ranges::all_of(chain, [](const LadderItem& item) {
    return item.kind != LadderItem::Invert && std::ranges::all_of(item.paths, invertFree);
  });
}

int itemWidth(const LadderItem& item) {
  if (item.kind != LadderItem::Block) return 1;
  int width = 0;
  for (const LadderChain& path : item.paths) width = std::max(width, chainWidth(path));
  return width;
}

int chainWidth(const LadderChain& chain) {
  int width = 0;
  for (const LadderItem& item : chain) width += itemWidth(item);
  return width;
}

namespace {

/// A path that is a block on its own gives its paths; equal paths count once.
std::vector<LadderChain> parallelPaths(const std::vector<LadderChain>& members) {
  std::vector<LadderChain> paths;
  const auto add = [&](const LadderChain& path) {
    if (std::ranges::find(paths, path) == paths.end()) paths.push_back(path);
  };
  for (const LadderChain& member : members) {
    if (member.size() == 1 && member[0].kind == LadderItem::Block) {
      for (const LadderChain& path : member[0].paths) add(path);
    } else {
      add(member);
    }
  }
  return paths;
}

LadderChain block(std::vector<LadderChain> paths) {
  if (paths.size() == 1) return paths[0];
  LadderItem item;
  item.kind = LadderItem::Block;
  item.paths = std::move(paths);
  return {item};
}

}  // namespace

LadderChain orChains(const std::vector<LadderChain>& members) {
  std::vector<LadderChain> distinct;
  for (const LadderChain& member : members) {
    if (member.empty()) return {};
    if (std::ranges::find(distinct, member) == distinct.end()) distinct.push_back(member);
  }
  if (distinct.size() == 1) return distinct[0];

  std::size_t common = 0;
  const auto sameAt = [&](std::size_t i) {
    return std::ranges::all_of(distinct,
                               [&](const LadderChain& each) { return i < each.size() && each[i] == distinct[0][i]; });
  };
  while (sameAt(common)) ++common;

  std::vector<LadderChain> rests;
  for (const LadderChain& each : distinct) rests.emplace_back(each.begin() + long(common), each.end());
  if (common == 0 || !std::ranges::all_of(rests, invertFree)) return block(parallelPaths(distinct));

  LadderChain merged(distinct[0].begin(), distinct[0].begin() + long(common));
  // The shared part alone is one of the members: the others add nothing to it.
  if (std::ranges::any_of(rests, &LadderChain::empty)) return merged;
  for (LadderItem& item : block(parallelPaths(rests))) merged.push_back(std::move(item));
  return merged;
}

namespace {

constexpr int kFlavours = 4;

class RungWriter {
 public:
  std::optional<std::vector<PlcIns>> write(const std::vector<LadderOutput>& outputs) {
    std::vector<Output> all;
    for (const LadderOutput& output : outputs) all.push_back({&output, output.chain});
    outlets(all, true);
    if (!fits_) return std::nullopt;
    return std::move(list_);
  }

 private:
  struct Output {
    const LadderOutput* output;
    std::span<const LadderItem> rest;
  };

  void add(int type, const PlcEle& ele = {}, int k = 0) { list_.push_back({type, ele, k}); }

  /// Keeps count of the values that the soft PLC's result stack holds.
  void push() {
    ++terms_;
    fits_ = fits_ && terms_ <= kPlcStackDepth;
  }
  void pop() { --terms_; }

  /// The coils that end here come first, then each following item with the outputs behind it. At the rail each item
  /// begins a rung of its own; further right they share the result so far.
  void outlets(const std::vector<Output>& outputs, bool atRail) {
    std::vector<std::vector<Output>> groups;
    for (const Output& output : outputs) {
      if (output.rest.empty()) {
        add(output.output->coil.type, output.output->coil.ele, output.output->coil.k);
        continue;
      }
      auto group = std::ranges::find_if(groups, [&](const auto& each) { return each[0].rest[0] == output.rest[0]; });
      if (group == groups.end()) group = groups.insert(groups.end(), std::vector<Output>{});
      group->push_back({output.output, output.rest});
    }
    const bool branches = !atRail && groups.size() > 1;
    if (branches) {
      add(PlcIns::MPS);
      fits_ = fits_ && ++branchDepth_ <= kPlcStackDepth;
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
      if (branches && i > 0) add(i + 1 < groups.size() ? PlcIns::MRD : PlcIns::MPP);
      if (atRail) terms_ = 0;
      const LadderItem& item = groups[i][0].rest[0];
      atRail ? fresh(item) : series(item);
      for (Output& output : groups[i]) output.rest = output.rest.subspan(1);
      outlets(groups[i], false);
    }
    if (branches) --branchDepth_;
  }

  /// The item as a new value on the stack.
  void fresh(const LadderItem& item) {
    if (item.kind == LadderItem::Block) return parallel(item.paths);
    add(PlcIns::LD + item.cellType - LadderType::OpenContact, item.ele);
    push();
  }

  /// The item in series with the result so far.
  void series(const LadderItem& item) {
    switch (item.kind) {
      case LadderItem::Contact: return add(PlcIns::AND + item.cellType - LadderType::OpenContact, item.ele);
      case LadderItem::Invert: return add(PlcIns::INV);
      case LadderItem::Block:
        parallel(item.paths);
        add(PlcIns::ANB);
        return pop();
    }
  }

  void parallel(const std::vector<LadderChain>& paths) {
    path(paths[0]);
    for (std::size_t i = 1; i < paths.size(); ++i) {
      const LadderChain& each = paths[i];
      if (each.size() == 1 && each[0].kind == LadderItem::Contact) {
        add(PlcIns::OR + each[0].cellType - LadderType::OpenContact, each[0].ele);
        continue;
      }
      path(each);
      add(PlcIns::ORB);
      pop();
    }
  }

  void path(const LadderChain& chain) {
    fresh(chain[0]);
    for (std::size_t i = 1; i < chain.size(); ++i) series(chain[i]);
  }

  std::vector<PlcIns> list_;
  int terms_ = 0;
  int branchDepth_ = 0;
  bool fits_ = true;
};

static_assert(PlcIns::LDF - PlcIns::LD == kFlavours - 1 &&
              LadderType::FallingContact - LadderType::OpenContact == kFlavours - 1);

}  // namespace

std::optional<std::vector<PlcIns>> writeRung(const std::vector<LadderOutput>& outputs) {
  return RungWriter().write(outputs);
}
