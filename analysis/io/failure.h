// How a run fails. Nothing recovers from a Failure: it travels up to main, which shows it.
#pragma once

#include <string>
#include <string_view>

namespace vorkane {

// The number that a diagnostic shows after "F". docs/diagnostics.md explains each to the user.
enum class Code {
  whole_too_large = 6100,
  not_a_whole = 6101,
  two_leading_points = 6102,
  not_a_real = 6103,
  real_too_large = 6104,
  no_text_descriptor = 6205,
  no_real_descriptor = 6206,
  no_whole_descriptor = 6207,
  second_radix = 6302,
  bad_radix = 6303,
  typed_line_too_long = 6407,
  bad_name = 6412,
  already_open = 6413,
  no_access = 6414,
  no_such_file = 6416,
  too_many_files = 6417,
  cannot_write = 6421,
  no_space = 6422,
  cannot_read = 6500,
  end_of_file = 6501,
  literal_in_read = 6509,
  not_hexadecimal = 6510,
  number_missing = 6980,
  no_opening_parenthesis = 6981,
  bad_repeat_count = 6982,
  stray_number = 6983,
  count_missing = 6984,
  bad_blank_mode = 6985,
  nested_too_deep = 6986,
  decimals_missing = 6987,
  format_unfinished = 6988,
  stray_character = 6989,
  digits_above_width = 6990,
  number_too_large = 6991,
};

// An input or output statement, as a diagnostic names it.
struct Statement {
  std::string_view verb;  // OPEN, READ, WRITE or CLOSE.
  std::string_view file;
  int source_line;
};

struct Failure {
  int source_line;
  std::string kind;  // "run-time error F6103: READ", say, or "input error".
  std::string file;
  std::string message;  // One line that says what to fix.
};

// Ends the run because a statement cannot be carried out.
[[noreturn]] void fail(const Statement& statement, Code code, const std::string& message);

// Ends the run because a file holds values for which the analysis is not defined.
[[noreturn]] void refuse_input(const std::string& file, const std::string& message,
                               int source_line = __builtin_LINE());

// Text from outside, fit for a message: quoted, unprintable bytes escaped, a long one shortened.
std::string in_quotes(std::string_view text);

// The platform's words for an errno value.
std::string reason(int error);

// Writes the diagnostic to the standard error stream.
void show_diagnostic(const Failure& failure);

}  // namespace vorkane
