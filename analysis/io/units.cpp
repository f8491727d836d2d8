/*
 * Keeps the run's five units in one table and moves lines between them and files or the standard
 * streams. open_unit checks the name, opens the file and only then fills the table entry, so later
 * name checks see just the units that did open. read_line and write_line choose between console
 * and descriptor by the unit's device, and for a file first raise a refusal that the opening
 * stored. At the end close_units reports errors, whereas abandon_units ignores them.
 */
#include "analysis/io/units.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "analysis/io/console.h"
#include "analysis/io/text.h"

namespace vorkane {
namespace {

// Unit n is at index n - FIRST_UNIT: unit 5 at 0, unit 9 at 4.
std::array<Unit, LAST_UNIT - FIRST_UNIT + 1> units;

bool same_name(std::string_view one, std::string_view other) {
  return std::ranges::equal(one, other, {}, upper_case, upper_case);
}

// Only the last extension is cut off: "con.txt" is the console, but "CON.A.B" has the stem "CON.A"
// and is a file.
Device device_named(std::string_view name) {
  const std::string_view stem = name.substr(0, name.rfind('.'));
  if (same_name(stem, "CON") || same_name(stem, "USER")) return Device::console;
  return same_name(stem, "ERR") ? Device::error_stream : Device::file;
}

bool is_regular_file(const std::string& name) {
  std::error_code no_such_file;
  return std::filesystem::is_regular_file(name, no_such_file);
}

// Compares the files themselves, so links and spellings do not matter. An error, such as the empty
// name of an unopened unit gives, counts as different.
bool same_file(const std::string& one, const std::string& other) {
  std::error_code no_such_file;
  return std::filesystem::equivalent(one, other, no_such_file);
}

void require_unused_name(const std::string& name, const Statement& opening) {
  if (same_name(name, "NUL")) return;
  for (const Unit& unit : units) {
    if (same_name(unit.name, name)) {
      fail(opening, Code::already_open,
           in_quotes(unit.name) + " is already open; each of the five files needs its own name");
    }
  }
}

// The report must not land on a file that the run uses under another spelling or through a link.
void require_unused_file(const std::string& name, const Statement& opening) {
  for (const Unit& unit : units) {
    if (same_file(name, unit.device == Device::file ? unit.name : "/dev/stdin")) {
      fail(opening, Code::already_open,
           "this is the input file " + in_quotes(unit.name) + ", which the report would destroy");
    }
  }
  if (same_file(name, "/dev/stdout")) {
    fail(opening, Code::already_open,
         "standard output is redirected to this file, and would overwrite the report");
  }
}

[[noreturn]] void fail_to_open(const Statement& opening, Direction direction, int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      fail(opening, Code::no_such_file,
           direction == Direction::input ? "there is no such file"
                                         : "the folder for this file does not exist");
    case EACCES:
    case EPERM:
    case EROFS:
      fail(opening, Code::no_access, "the file may not be opened: " + reason(error));
    case EMFILE:
    case ENFILE:
      fail(opening, Code::too_many_files, "no further file can be opened: " + reason(error));
    default:
      fail(opening, Code::bad_name, "the file cannot be opened: " + reason(error));
  }
}

// A file is never opened in both directions: a pipe would then be its own other end, so that input
// would never end and output could vanish unread.
void open_file(Unit& unit, Direction direction, const Statement& opening) {
  const auto open_for = [&](int access) {
    constexpr mode_t as_umask_allows = 0666;
    unit.stream.descriptor = ::open(unit.name.c_str(), access | O_CLOEXEC, as_umask_allows);
    return unit.stream.descriptor >= 0;
  };
  const bool input = direction == Direction::input;
  if (open_for(input ? O_RDONLY : O_WRONLY | O_CREAT)) return;
  // Saved before the second attempt can overwrite errno, so that if both fail the error for the
  // wanted direction is reported.
  unit.refusal = errno;
  if (!open_for(input ? O_WRONLY : O_RDONLY)) fail_to_open(opening, direction, unit.refusal);
}

// Returns the errno value, or 0.
int close_file(Unit& unit) {
  // The descriptor is forgotten even if closing fails, so a second call does nothing and returns
  // 0.
  const int descriptor = std::exchange(unit.stream.descriptor, -1);
  return descriptor < 0 || ::close(descriptor) == 0 ? 0 : errno;
}

}  // namespace

Unit& console_unit() {
  static Unit console{std::string(CONSOLE_NAME), Device::console};
  return console;
}

Unit& open_unit(int number, const std::string& name, Direction direction) {
  const Statement opening{"OPEN", name, __LINE__};
  // c_str() would end at the NUL, and another file than the one named would be opened.
  if (name.find('\0') != std::string::npos) {
    fail(opening, Code::bad_name, "the name " + in_quotes(name) + " holds a NUL byte");
  }
  require_unused_name(name, opening);

  Unit unit{name, device_named(name)};
  if (unit.device == Device::file) {
    // Looked up before open_file, which creates a missing file. Pipes and devices are left out, as
    // ftruncate fails on them.
    unit.holds_old_contents = direction == Direction::output && is_regular_file(name);
    if (unit.holds_old_contents) require_unused_file(name, opening);
    open_file(unit, direction, opening);
  }
  return units.at(static_cast<std::size_t>(number - FIRST_UNIT)) = std::move(unit);
}

Line read_line(Unit& unit, const Statement& statement) {
  if (unit.device == Device::console) return read_console_line(statement);
  if (unit.device == Device::error_stream) {
    fail(statement, Code::cannot_read, "this name stands for the standard error stream");
  }
  if (unit.refusal != 0) fail_to_read(statement, unit.refusal);
  return required_line(unit.stream, statement);
}

void write_line(Unit& unit, std::string_view line, const Statement& statement) {
  if (unit.device != Device::file) {
    write_console_line(unit.device == Device::console ? STDOUT_FILENO : STDERR_FILENO, line,
                       statement);
    return;
  }
  if (unit.refusal != 0) fail_to_write(statement, unit.refusal);
  // The flag is cleared first, so later records are added rather than emptying the file again.
  // Nothing has been written yet, so the offset is still 0.
  if (std::exchange(unit.holds_old_contents, false) &&
      ::ftruncate(unit.stream.descriptor, 0) != 0) {
    fail_to_write(statement, errno);
  }
  write_bytes(unit.stream.descriptor, std::string(line).append(LINE_END), statement);
}

void close_units() {
  // After an error at unit 7, units 8 and 9 stay open until main calls abandon_units, for which
  // unit 7 is already closed.
  for (Unit& unit : units) {
    if (const int error = close_file(unit); error != 0) {
      fail_to_write({"CLOSE", unit.name, __LINE__}, error);
    }
  }
}

void abandon_units() {
  for (Unit& unit : units) close_file(unit);
}

}  // namespace vorkane
