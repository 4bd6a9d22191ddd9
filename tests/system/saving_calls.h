/// Every remote call that saves a file the controller keeps, as the pendant makes it. The calls change the example
/// cell's programs and data (DEMO, DEMO_LAMP, CONVEYOR, index 4 of the global data) and add programs of their own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controller/core/kept_values.h"
#include "pendant/rpc/client.h"

namespace tesmar::test {

/// A call that saves. `value` differs between the calls of one run, so that each has something to store.
struct SavingCall {
  int id;
  const char* what;
  /// How what it changes is kept when the disk refuses it.
  Keeping keeping;
  std::function<bool(Client*, int value)> call;
  /// What the call puts in force, as the pendant reads it back; none where the row reads nothing.
  std::function<std::string(Client*)> in_force = {};
};

/// In an order that works on the example cell: a program is renamed before it is copied anew, and so on.
const std::vector<SavingCall>& saving_calls();

/// What a row of `kept_fields` sets its field to: a real of many figures, the smallest one, minus zero; a text that
/// fills its field without a NUL, and bytes that are not UTF-8.
enum class Probe { ManyFigures, Tiniest, NegativeZero, Longest, NotUtf8 };

/// One real or one text that a saving call sets, the rest of its record as it stands.
struct KeptField {
  int id;
  const char* file;  ///< In the cell.
  const char* key;   ///< What the file's line of it holds, so that the line can be shown.
  bool is_text;
  /// The answer.
  std::function<bool(Client*, Probe)> set;
  /// As the pendant reads it back: a real by the fewest digits that give it ("-0", "5e-324"), a text by its bytes.
  std::function<std::string(Client*)> read;
  /// What `read` gives once the probe is in force.
  std::function<std::string(Probe)> wanted;
};

/// Every setter of a real or a text, by the file that keeps it, on the example cell.
const std::vector<KeptField>& kept_fields();

}  // namespace tesmar::test
