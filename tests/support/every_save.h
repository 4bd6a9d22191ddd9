/// Every file that the controller writes, each saved through the function that the pendant's change ends in, with what
/// it has read. A controller running in the caller's SimCell must be open.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tesmar::test {

struct Save {
  const char* what;
  std::function<bool()> save;
};

const std::vector<Save>& every_save();

/// The saves that failed, by name; empty when all of them worked.
std::vector<std::string> save_every_file();

}  // namespace tesmar::test
