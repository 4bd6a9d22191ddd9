// The logic of a rung as a chain of series items from the left rail, which both conversions go through: the loader
// runs the instruction list on chains instead of bits and draws what comes out, the generator sweeps the grid column
// by column into chains and writes them. What the two agree on is the logic, whatever the drawing.
#pragma once

#include <optional>
#include <vector>

#include "pendant/iocomm/ladder/plc_parser.h"

struct LadderItem;
/// Items in series. An empty chain is the rail itself: always on.
using LadderChain = std::vector<LadderItem>;

struct LadderItem {
  enum Kind { Contact, Invert, Block };

  Kind kind = Contact;
  int cellType = 0;  ///< Of a contact: OpenContact .. FallingContact.
  PlcEle ele;
  /// Of a block: chains in parallel. They start where the block starts, so a block right of the rail must hold no
  /// inverter: the grid's inverters invert all that reaches them from the rail.
  std::vector<LadderChain> paths;

  friend bool operator==(const LadderItem&, const LadderItem&) = default;
};

bool invertFree(const LadderChain& chain);
/// Cells across; the coil's column is not counted.
int chainWidth(const LadderChain& chain);
int itemWidth(const LadderItem& item);

/// The members in parallel. Common leading items are kept in series before a block of what differs, where that
/// keeps the logic.
LadderChain orChains(const std::vector<LadderChain>& members);

/// One coil of a rung and what drives it.
struct LadderOutput {
  PlcIns coil;
  LadderChain chain;
  int row = 0;  ///< Of the grid, for messages.
};

/// The instruction list of one rung, its outputs in order; nothing when the soft PLC's stacks would overflow.
std::optional<std::vector<PlcIns>> writeRung(const std::vector<LadderOutput>& outputs);

/// The deepest of the soft PLC's two stacks: a deeper push drops the oldest value.
inline constexpr int kPlcStackDepth = 8;
