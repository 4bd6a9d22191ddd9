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

}  // namespace tesmar::test
