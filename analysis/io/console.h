// The operator's side of a run. A console line is left open when it is written: its line end comes
// with whatever follows, because the next line's first character decides how the line is ended.
//
// The pause that the numerical routines declare is defined here as well.
#pragma once

#include <string>
#include <string_view>

#include "analysis/io/stream.h"

namespace vorkane {

inline constexpr std::string_view CONSOLE_NAME = "CON";

// Writes a line to standard output or standard error. Its first character is not shown, but
// controls the carriage: '0' leaves an empty line, '1' starts a page, '+' overprints.
void write_console_line(int descriptor, std::string_view line, const Statement& statement);

// Reads the answer on the line below the last one written.
Line read_console_line(const Statement& statement);

// Ends an open line ahead of a message that has no carriage control. The line still counts as
// open, so an empty line will follow the message.
void end_open_line();

// Shows `prompt` as it stands and returns the line typed after it.
std::string ask_operator(std::string_view prompt);

void show_stop_message();

}  // namespace vorkane
