#include "analysis/io/stream.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <new>

#include "analysis/io/text.h"

namespace vorkane {
namespace {

// Ctrl-Z and NUL, with which some systems mark or pad the end of a file.
constexpr std::string_view END_MARKS("\x1A\0", 2);

// Reads on until `unread` holds a whole line, and returns the place of its LF; npos if the file
// ends first.
std::size_t read_through_line(Stream& stream, const Statement& statement) {
  std::size_t end = stream.unread.find('\n');
  while (end == std::string::npos) {
    std::array<char, 4096> chunk;
    const ssize_t count = ::read(stream.descriptor, chunk.data(), chunk.size());
    if (count < 0) fail_to_read(statement, errno);
    if (count == 0) break;
    const std::size_t searched = stream.unread.size();
    stream.unread.append(chunk.data(), static_cast<std::size_t>(count));
    end = stream.unread.find('\n', searched);
  }
  return end;
}

}  // namespace

std::optional<Line> next_line(Stream& stream, const Statement& statement) try {
  std::size_t end = read_through_line(stream, statement);
  if (end == std::string::npos) {
    end = without_trailing(stream.unread, END_MARKS).size();
    if (end == 0) return std::nullopt;
    stream.unread.resize(end);
  }
  Line line{stream.unread.substr(0, stream.unread.find_first_of(LINE_END)), ++stream.lines_read};
  stream.unread.erase(0, end + 1);
  return line;
} catch (const std::bad_alloc&) {
  fail_to_read(statement, ENOMEM);
}

Line required_line(Stream& stream, const Statement& statement) {
  if (std::optional<Line> line = next_line(stream, statement)) return *std::move(line);
  fail(statement, Code::end_of_file,
       "the input ends after " + std::to_string(stream.lines_read) +
           (stream.lines_read == 1 ? " line" : " lines") + ", but more are needed");
}

void write_bytes(int descriptor, std::string_view bytes, const Statement& statement) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
    if (count <= 0) fail_to_write(statement, count < 0 ? errno : EIO);
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

void fail_to_read(const Statement& statement, int error) {
  fail(statement, Code::cannot_read, "the input cannot be read: " + reason(error));
}

void fail_to_write(const Statement& statement, int error) {
  const bool out_of_space = error == ENOSPC || error == EDQUOT || error == EFBIG;
  fail(statement, out_of_space ? Code::no_space : Code::cannot_write,
       "the output cannot be written: " + reason(error));
}

void disarm_write_signals() {
  // Unlike SIG_IGN, a handler is not passed on to a command that the operator runs at a pause.
  for (const int number : {SIGPIPE, SIGXFSZ}) std::signal(number, [](int /*number*/) {});
}

}  // namespace vorkane
