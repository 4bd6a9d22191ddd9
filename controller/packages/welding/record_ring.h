/// A fixed number of records in the order of their arrival, to be taken from either end: a queue or a stack. A full
/// ring overwrites its oldest record. It never allocates and has no lock.
#pragma once

#include <array>

namespace tesmar {

template <class Record, int kCapacity>
class RecordRing {
 public:
  int size() const { return size_; }
  bool empty() const { return size_ == 0; }
  void clear() { size_ = 0; }

  void push(const Record& record) {
    if (size_ == kCapacity) pop_oldest();
    slot(size_++) = record;
  }

  // These need a ring that holds the record.
  Record& oldest() { return slot(0); }
  Record& newest(int age = 0) { return slot(size_ - 1 - age); }
  void pop_newest() { --size_; }
  void pop_oldest() {
    first_ = (first_ + 1) % kCapacity;
    --size_;
  }

 private:
  Record& slot(int position) { return records_[(first_ + position) % kCapacity]; }

  std::array<Record, kCapacity> records_{};
  int first_ = 0;
  int size_ = 0;
};

}  // namespace tesmar
