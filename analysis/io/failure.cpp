#include "analysis/io/failure.h"

#include <cctype>
#include <cstdio>
#include <system_error>

namespace vorkane {

void fail(const Statement& statement, Code code, const std::string& message) {
  const std::string number = std::to_string(static_cast<int>(code));
  throw Failure{statement.source_line,
                "run-time error F" + number + ": " + std::string(statement.verb),
                std::string(statement.file), message};
}

void refuse_input(const std::string& file, const std::string& message, int source_line) {
  throw Failure{source_line, "input error", file, message};
}

std::string in_quotes(std::string_view text) {
  constexpr std::size_t longest_shown = 120;
  constexpr std::string_view hex_digits = "0123456789ABCDEF";

  std::string shown = "\"";
  for (const char c : text.substr(0, longest_shown)) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isprint(byte) != 0) {
      shown += c;
    } else {
      shown += {'\\', 'x', hex_digits[byte / 16], hex_digits[byte % 16]};
    }
  }
  return shown + (text.size() > longest_shown ? "\"..." : "\"");
}

std::string reason(int error) { return std::generic_category().message(error); }

void show_diagnostic(const Failure& failure) {
  const std::string text = "\r\nVORKANE(" + std::to_string(failure.source_line) +
                           ") : " + failure.kind + "(" + failure.file + ")\r\n- " +
                           failure.message + "\r\n";
  // If this fails too, only the exit status is left to tell.
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace vorkane
