// What the characters of one input field mean. A field that means nothing is a failure.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "analysis/io/failure.h"

namespace vorkane {

struct Field {
  std::string_view text;  // Shorter than the field where a comma or the end of the line came first.
  bool blanks_are_zeros;

  // For the diagnostic.
  Statement statement;
  std::int64_t line;
  std::int64_t first_column;
};

// Decimal digits, or the radix form r#digits.
int whole_value(const Field& field);

// The nearest real. `decimals` applies to a number without a point, `scale_factor` to one without
// an exponent.
float real_value(const Field& field, int decimals, int scale_factor);

// Fills `target` from a field of `width` columns: its last columns if it is wider, all of it and
// then blanks if it is narrower.
void store_text(const Field& field, std::size_t width, std::span<char> target);

// Fills `target` with two digits a byte, the last digits in the last byte.
void store_hexadecimal(const Field& field, std::span<char> target);

}  // namespace vorkane
