#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <span>

namespace vorkane {

// A one-based table of fixed capacity, stored column by column. It starts with every cell at zero.
template <typename T, int Rows, int Columns = 1>
struct Table {
  static constexpr int rows = Rows;

  std::array<T, std::size_t{Rows} * Columns> cells{};

  constexpr T& operator()(int row, int column = 1) { return cells[offset(row, column)]; }
  constexpr const T& operator()(int row, int column = 1) const {
    return cells[offset(row, column)];
  }

  static constexpr std::size_t offset(int row, int column) {
    assert(row >= 1 && row <= Rows && column >= 1 && column <= Columns);
    return static_cast<std::size_t>(column - 1) * Rows + static_cast<std::size_t>(row - 1);
  }
};

// A view of the first `count` cells of one column.
template <typename AnyTable>
auto first(int count, AnyTable& table, int column = 1) {
  assert(count >= 0 && count <= AnyTable::rows);
  return std::span(&table(1, column), static_cast<std::size_t>(count));
}

// A copy of `Count` cells of one row.
template <int Count, typename T, int Rows, int Columns>
Table<T, Count> row_of(const Table<T, Rows, Columns>& table, int row, int first_column = 1) {
  Table<T, Count> copy;
  for (int k = 1; k <= Count; ++k) copy(k) = table(row, first_column + k - 1);
  return copy;
}

// Stores `values` at the start of one row.
template <typename T, int Rows, int Columns>
void set_row(Table<T, Rows, Columns>& table, int row, std::span<T> values) {
  for (std::size_t k = 0; k < values.size(); ++k) table(row, static_cast<int>(k) + 1) = values[k];
}

}  // namespace vorkane
