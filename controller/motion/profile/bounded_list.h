// A list of fixed capacity, for state that must not allocate and must stay a plain value.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>

namespace tesmar {

template <typename T, int Capacity>
class BoundedList {
 public:
  int size() const { return size_; }
  bool empty() const { return size_ == 0; }
  int room() const { return Capacity - size_; }

  T& operator[](int i) { return items_[i]; }
  const T& operator[](int i) const { return items_[i]; }
  const T& front() const { return items_[0]; }
  const T& back() const { return items_[size_ - 1]; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + size_; }

  void clear() { size_ = 0; }
  void pop_back() { --size_; }
  void pop_front() { size_ = static_cast<int>(std::copy(begin() + 1, end(), items_.begin()) - items_.begin()); }

  void push_back(const T& item) {
    assert(room() > 0);
    items_[size_++] = item;
  }

  /// Unlike assignment, copies only the items in use.
  void assign(const BoundedList& other) {
    std::copy(other.begin(), other.end(), items_.begin());
    size_ = other.size_;
  }

 private:
  std::array<T, Capacity> items_{};
  int size_ = 0;
};

}  // namespace tesmar
