#include "analysis/io/console.h"

#include <unistd.h>

#include <cstdlib>

#include "analysis/io/text.h"
#include "numerics/pause.h"

namespace vorkane {
namespace {

constexpr std::size_t LONGEST_TYPED_LINE = 132;
constexpr std::size_t LONGEST_PAUSE_REPLY = 127;

Stream standard_input{STDIN_FILENO};
bool line_open = false;

bool is_terminal(int descriptor) { return ::isatty(descriptor) != 0; }

void show(std::string_view text, int source_line = __builtin_LINE()) {
  write_bytes(STDOUT_FILENO, text, {"WRITE", CONSOLE_NAME, source_line});
}

void show_message(std::string_view text) {
  end_open_line();
  show(text);
  show(LINE_END);
}

std::string_view carriage_movement(char control) {
  switch (control) {
    case '0':
      return line_open ? "\r\n\r\n" : "\r\n";
    case '1':
      return "\r\n\f\b \r";
    case '+':
      return "\r";
    default:
      return line_open ? "\r\n" : "";
  }
}

}  // namespace

void write_console_line(int descriptor, std::string_view line, const Statement& statement) {
  if (line.empty()) line = " ";
  write_bytes(descriptor, carriage_movement(line.front()), statement);
  write_bytes(descriptor, line.substr(1), statement);
  line_open = true;
}

Line read_console_line(const Statement& statement) {
  end_open_line();
  Line line = required_line(standard_input, statement);
  if (line.text.size() > LONGEST_TYPED_LINE && is_terminal(STDIN_FILENO)) {
    fail(statement, Code::typed_line_too_long,
         "the line typed has " + std::to_string(line.text.size()) + " characters; at most " +
             std::to_string(LONGEST_TYPED_LINE) + " are allowed");
  }
  line_open = false;
  return line;
}

void end_open_line() {
  if (line_open) show(LINE_END);
}

std::string ask_operator(std::string_view prompt) {
  show(prompt);
  return required_line(standard_input, {"READ", CONSOLE_NAME, __LINE__}).text;
}

void pause_run(std::string_view text) {
  show_message(text.empty() ? "Pause - Please enter a blank line (to continue) or a DOS command."
                            : text);
  const std::optional<Line> reply = next_line(standard_input, {"READ", CONSOLE_NAME, __LINE__});
  if (!reply) return;

  const std::string command(
      without_trailing(reply->text.substr(0, LONGEST_PAUSE_REPLY), BLANK_OR_TAB));
  if (command.size() < 2) return;
  // The operator sees for themselves how their command went.
  [[maybe_unused]] const int outcome = std::system(command.c_str());
}

void show_stop_message() {
  show_message("Stop - Program terminated.");
  if (is_terminal(STDIN_FILENO) && is_terminal(STDOUT_FILENO)) end_open_line();
}

}  // namespace vorkane
