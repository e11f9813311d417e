// Fixed tables indexed from a first index (1 for the game's tables: 128 slots, 48 backgrounds,
// 32 walls, 300 script entries, 100 samples, 3 players ...). Every index is checked: an index
// that may come from a data file or a script is tested with InRange() by its reader, and an
// unchecked access that is out of range throws instead of touching memory beyond the table.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

template <typename T, int N, int First = 1>
class FixedTable {
 public:
  static constexpr int Low = First;
  static constexpr int High = First + N - 1;
  static constexpr int Count = N;

  static constexpr bool InRange(long long index) { return index >= Low && index <= High; }

  T& operator[](long long index) { return items_[Offset(index)]; }
  const T& operator[](long long index) const { return items_[Offset(index)]; }

  // Returns the entry or nothing when the index is outside the table.
  T* Find(long long index) { return InRange(index) ? &items_[index - First] : nullptr; }
  const T* Find(long long index) const { return InRange(index) ? &items_[index - First] : nullptr; }

  void Fill(const T& value) { items_.fill(value); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  static std::size_t Offset(long long index) {
    if (!InRange(index)) {
      throw std::out_of_range("table index " + std::to_string(index) + " outside " +
                              std::to_string(Low) + ".." + std::to_string(High));
    }
    return static_cast<std::size_t>(index - First);
  }

  std::array<T, N> items_{};
};
