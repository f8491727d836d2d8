// The walk of one statement over its format: repeat counts, groups and reversion. Reading and
// writing differ only in what they do with the items that the walk hands them.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "analysis/io/failure.h"
#include "analysis/records/format.h"

namespace vorkane {

enum class ValueType { whole, real, text };

struct Walk {
  struct OpenGroup {
    std::size_t start;
    int runs_left;
  };

  Statement statement;
  Format format;
  std::function<void(const FormatItem&)> carry_out;  // Gets each item on the way to a descriptor.

  std::size_t position = 0;
  int values_served = 0;  // By the data descriptor at `position`.
  std::array<OpenGroup, MAX_GROUP_DEPTH> groups{};
  std::size_t depth = 0;
};

// Walks on to the data descriptor for the next value, on a new record if the format has run out.
const FormatItem& next_descriptor(Walk& walk, ValueType waiting);

// After the last value: walks on to a data descriptor, a colon or the end, and ends the record.
void finish_walk(Walk& walk);

// Fails with a message that shows the format and the place of `item` in it.
[[noreturn]] void fail_at(const Walk& walk, const FormatItem& item, Code code,
                          const std::string& complaint);

// Fails because `item` cannot serve a value of that type.
[[noreturn]] void fail_mismatch(const Walk& walk, const FormatItem& item, ValueType waiting);

}  // namespace vorkane
