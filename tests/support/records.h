// Units in memory, for tests that run inside the test program.
#pragma once

#include <fcntl.h>

#include <cstdio>
#include <string>
#include <utility>

#include "analysis/io/units.h"

namespace vorkane {

inline Unit unit_holding(std::string text) {
  static const int nothing_more = ::open("/dev/null", O_RDONLY);
  return {.name = "data.txt", .stream = {nothing_more, std::move(text)}};
}

// What `write` sends to the unit that it is given.
template <typename Write>
std::string output_of(Write write) {
  std::FILE* const file = std::tmpfile();
  Unit unit{.name = "report.txt", .stream = {::fileno(file)}};
  write(unit);
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

// The failure that `action` ends in; an empty one if it succeeds.
template <typename Action>
Failure failure_of(Action action) {
  try {
    action();
    return {};
  } catch (const Failure& failure) {
    return failure;
  }
}

inline std::string read_error(int code) {
  return "run-time error F" + std::to_string(code) + ": READ";
}

}  // namespace vorkane
