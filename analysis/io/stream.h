// Lines from, and bytes to, an open file descriptor. Output is never held back, so whatever was
// written before a failure is already in its file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/io/failure.h"

namespace vorkane {

inline constexpr std::string_view LINE_END = "\r\n";

struct Stream {
  int descriptor = -1;
  std::string unread{};  // Taken from the descriptor, but not yet handed out as a line.
  std::int64_t lines_read = 0;
};

struct Line {
  std::string text;  // Up to the first CR or LF.
  std::int64_t number;
};

// The next line, or nothing at the end of the file.
std::optional<Line> next_line(Stream& stream, const Statement& statement);

// The next line; the end of the file is a failure.
Line required_line(Stream& stream, const Statement& statement);

// Writes all of `bytes`, or fails.
void write_bytes(int descriptor, std::string_view bytes, const Statement& statement);

// These fail with the code and the message that suit an errno value.
[[noreturn]] void fail_to_read(const Statement& statement, int error);
[[noreturn]] void fail_to_write(const Statement& statement, int error);

// Makes a broken pipe and the file size limit fail the write that meets them. By default their
// signals would end the program without a diagnostic.
void disarm_write_signals();

}  // namespace vorkane
