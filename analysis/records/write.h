#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <variant>

#include "analysis/io/units.h"

namespace vorkane {

// What a write shows: one number, a run of reals, or one text.
using Value = std::variant<int, float, std::span<const float>, std::string_view>;

// One WRITE statement, of one line or more. Only the program's own formats are used for writing,
// and they hold nothing but I, F, A, X, literals and slashes.
void write_record(Unit& unit, std::string_view format, std::initializer_list<Value> values = {},
                  int source_line = __builtin_LINE());

}  // namespace vorkane
