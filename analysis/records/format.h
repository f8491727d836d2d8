// The working form of a format such as "(I5,2(1X,F8.4))". docs/formats.md describes the notation.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/io/failure.h"

namespace vorkane {

enum class Kind {
  // Data descriptors, each of which serves a value.
  whole,        // I
  real,         // F, E, D, G
  text,         // A
  logical,      // L
  hexadecimal,  // Z

  literal,          // 'text', nH
  skip,             // nX, TRn
  tab,              // Tc
  tab_left,         // TLn
  record_end,       // The slash
  stop_mark,        // The colon
  scale_factor,     // kP
  blanks_ignored,   // BN
  blanks_as_zeros,  // BZ
  no_effect,        // SP, SS, S, backslash and dollar
  group_start,
  group_end,
  end,
  fault,
};

constexpr bool is_data_descriptor(Kind kind) { return kind <= Kind::hexadecimal; }

struct FormatItem {
  Kind kind = Kind::end;
  int repeat = 1;              // Of a data descriptor or a group.
  std::optional<int> width{};  // Only A and Z can go without.
  int digits = 0;              // The d of Fw.d or the m of Iw.m.
  int number = 0;              // The n, c or k of a skip, a tab or a scale factor.
  std::string text{};          // A literal's characters, or what is wrong at a fault.
  Code code{};                 // Of a fault.
  std::size_t column = 0;      // Where the item begins in the format's text.
};

// A user's format has 80 characters, so it cannot have more items. The program's own have fewer.
inline constexpr std::size_t MAX_FORMAT_ITEMS = 80;
inline constexpr std::size_t MAX_GROUP_DEPTH = 16;

struct Format {
  std::string_view text;
  std::array<FormatItem, MAX_FORMAT_ITEMS> items{};  // Closed by an `end` or a `fault`.
  std::optional<std::size_t> reversion_point{};      // Where a further record starts again.
};

// Never fails: a fault becomes the last item, and is a failure only if a statement reaches it.
// The result refers to `text`.
Format compile_format(std::string_view text);

}  // namespace vorkane
