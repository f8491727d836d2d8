#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <variant>

#include "analysis/io/units.h"

namespace vorkane {

// Where a read stores: one number, a run of numbers, or one text of fixed length.
using Target = std::variant<int*, float*, std::span<int>, std::span<float>, std::span<char>>;

// One READ statement. It begins on a new line, takes as many lines as `format` needs for the
// targets, and skips the rest of the last. Without a target it still takes a line.
void read_record(Unit& unit, std::string_view format, std::initializer_list<Target> targets,
                 int source_line = __builtin_LINE());

}  // namespace vorkane
