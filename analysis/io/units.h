// A unit is what records are read from or written to: a file, or a device that a name stands for.
#pragma once

#include <string>
#include <string_view>

#include "analysis/io/stream.h"

namespace vorkane {

enum class Device { file, console, error_stream };
enum class Direction { input, output };

struct Unit {
  std::string name;  // Empty until the unit is opened.
  Device device = Device::file;
  Stream stream{};

  // The errno value, if the file would open only in the wrong direction. The first transfer fails
  // with it.
  int refusal = 0;

  // An output file is emptied only by its first record, so that a run which fails early leaves the
  // report of an earlier run alone.
  bool holds_old_contents = false;
};

inline constexpr int FIRST_UNIT = 5;
inline constexpr int LAST_UNIT = 9;

// Standard input and standard output; always open.
Unit& console_unit();

// Connects a unit to the file or the device of that name. An input file must exist.
Unit& open_unit(int number, const std::string& name, Direction direction);

Line read_line(Unit& unit, const Statement& statement);
void write_line(Unit& unit, std::string_view line, const Statement& statement);

// Closes the open units in the order of their numbers. An error that shows only now is a failure.
void close_units();

// Closes them after a failure, when a further error would tell the user nothing.
void abandon_units();

}  // namespace vorkane
