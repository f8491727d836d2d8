// An index sort: quicksort with a median-of-three pivot, and straight insertion for short ranges.
//
// Positions and indices are one-based. Values are only compared, so nothing is rounded.
#include "numerics/indexx.h"

#include <cstddef>
#include <utility>

#include "numerics/table.h"

namespace vorkane {
namespace {

constexpr int LONGEST_INSERTION = 7;

// Two entries for each pending range. Only the larger part of a range waits, so 1000 values need
// at most 14.
constexpr int NSTACK = 50;

struct Range {
  int l;  // The first position.
  int r;  // The last position.
};

struct Sort {
  std::span<const float> values;
  std::span<int> indices;
};

int length(Range range) { return range.r - range.l + 1; }

int& index_at(const Sort& sort, int position) {
  return sort.indices[static_cast<std::size_t>(position - 1)];
}

float value_at(const Sort& sort, int position) {
  return sort.values[static_cast<std::size_t>(index_at(sort, position) - 1)];
}

void exchange(const Sort& sort, int p, int q) { std::swap(index_at(sort, p), index_at(sort, q)); }

void put_in_order(const Sort& sort, int lower, int higher) {
  if (value_at(sort, lower) > value_at(sort, higher)) exchange(sort, lower, higher);
}

void insertion_sort(const Sort& sort, Range range) {
  for (int p = range.l + 1; p <= range.r; ++p) {
    for (int q = p; q > range.l && value_at(sort, q - 1) > value_at(sort, q); --q) {
      exchange(sort, q - 1, q);
    }
  }
}

// Puts a pivot in its final place and returns the ranges left and right of it.
std::pair<Range, Range> partition(const Sort& sort, Range range) {
  const auto [l, r] = range;

  // The median of three goes to l. The other two, at l + 1 and r, stop the scans.
  exchange(sort, (l + r) / 2, l + 1);
  put_in_order(sort, l + 1, r);
  put_in_order(sort, l, r);
  put_in_order(sort, l + 1, l);

  const float pivot = value_at(sort, l);
  int i = l + 1;
  int j = r;
  for (;;) {
    ++i;
    --j;
    while (value_at(sort, i) < pivot) ++i;
    while (value_at(sort, j) > pivot) --j;
    if (j < i) break;
    exchange(sort, i, j);
  }
  exchange(sort, l, j);
  return {{l, j - 1}, {i, r}};
}

}  // namespace

void indexx(int n, std::span<const float> values, std::span<int> indices) {
  const Sort sort{values, indices};
  for (int p = 1; p <= n; ++p) index_at(sort, p) = p;

  Table<Range, NSTACK / 2> stack;
  int pending = 0;
  stack(++pending) = {1, n};
  while (pending > 0) {
    Range range = stack(pending--);
    while (length(range) > LONGEST_INSERTION) {
      const auto [left, right] = partition(sort, range);
      const bool right_waits = length(right) >= length(left);
      stack(++pending) = right_waits ? right : left;
      range = right_waits ? left : right;
    }
    insertion_sort(sort, range);
  }
}

}  // namespace vorkane
