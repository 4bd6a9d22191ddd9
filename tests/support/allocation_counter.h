/// Counts this thread's calls of `operator new`, to show that a cycle allocates nothing.
/// Link `tesmar_allocation_counter`: it replaces the global operator for the whole test program.
#pragma once

#include <cstddef>

namespace tesmar::test {

class AllocationCounter {
 public:
  AllocationCounter();
  /// Since this counter was made.
  std::size_t count() const;

 private:
  std::size_t start_;
};

}  // namespace tesmar::test
