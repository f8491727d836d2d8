/*
 * Gives each test a temporary folder with a small valid study and runs the built program there
 * through the shell. SetUp makes that folder the current one, so relative names in the tests and
 * in run refer to it. run collects status, output and errors in an Outcome, which fails_with
 * compares with the layout of the program's diagnostics.
 */
#include "tests/support/scratch.h"

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vorkane {

void Scratch::SetUp() {
  // mkdtemp overwrites the X's in place, so `name` holds the real path only after that call.
  std::string name = std::filesystem::temp_directory_path() / "vorkane-test-XXXXXX";
  ASSERT_NE(::mkdtemp(name.data()), nullptr);
  folder = name;
  std::filesystem::current_path(folder);
  write_small_study();
}

void Scratch::TearDown() {
  // Steps out first, so that the current folder is not the one being removed.
  std::filesystem::current_path(folder.parent_path());
  std::filesystem::remove_all(folder);
}

void write_small_study() {
  // Tests replace exact pieces of these texts, blanks included, so a change here can break edits
  // elsewhere.
  write_file("control.txt",
             "A small study\n"
             "    2    4   20   -3     1.7     1.1     0.2\n"
             "11\n"
             "23\n"
             "(9F8.4)\n"
             "(54F8.4)\n"
             "(F8.4)\n"
             "01\n"
             "123\n");
  write_file("focal.txt",
             "  1.2000 -0.3000  0.0400  0.0900  0.0300\n"
             "  0.9000 -1.0000  0.8000  0.0100  0.0200  0.0250  0.0010  0.0020  0.0030\n");
  write_file("reference.txt", "  1.3000  0.6000\n  1.0000 -1.1000  0.5000\n");
  write_file("theta.txt", "-1.5\n-0.2\n0.4\n1.7\n");
  write_file("answers.txt", ANSWERS);
  std::filesystem::remove("report.txt");
}

std::string read_file(const std::filesystem::path& path) {
  const std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file.is_open()) << path;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void write_file(const std::filesystem::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
  // If `from` is missing, find returns npos and replace throws std::out_of_range, so an edit that
  // no longer matches cannot pass unnoticed.
  return std::string(text).replace(text.find(from), from.size(), to);
}

void edit_file(const std::filesystem::path& path, std::string_view from, std::string_view to) {
  write_file(path, replaced(read_file(path), from, to));
}

Outcome run(const std::string& command) {
  // These reach only the programs started from here, and fail harmlessly for any user but root.
  ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
  ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH);

  // The parentheses make the redirections cover the whole command, background jobs included. A
  // command without input of its own reads /dev/null, and .out and .err stay in the starting
  // folder even if the command changes to another.
  const std::string line =
      "PATH='" PROGRAM_FOLDER ":" PROBE_FOLDER "':$PATH; (" + command + ") </dev/null >.out 2>.err";
  const int status = std::system(line.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(".out"), read_file(".err")};
}

Outcome run_with_answers(std::string_view answers, const std::string& arguments) {
  write_file("answers.txt", answers);
  return run("vorkane <answers.txt " + arguments);
}

testing::AssertionResult fails_with(const Outcome& outcome, const std::string& heading,
                                    std::string_view words) {
  constexpr std::string_view location = "\r\nVORKANE(";
  const std::string& err = outcome.err;
  // In "\r\nVORKANE(57) : ..." the digits start at 10 and after_number is 12, where `middle` must
  // begin. The first line end after that must be the last two characters of the text, which rules
  // out a second diagnostic.
  const std::size_t after_number = err.find_first_not_of("0123456789", location.size());
  const std::string middle = ") : " + heading + "\r\n- ";
  const std::size_t message = after_number + middle.size();
  if (outcome.status == 1 && err.starts_with(location) && after_number > location.size() &&
      err.find(middle) == after_number && err.find("\r\n", message) == err.size() - 2) {
    return contains(err.substr(message), words);
  }
  return testing::AssertionFailure()
         << "wanted " << heading << ", got status " << outcome.status << " and " << err;
}

testing::AssertionResult contains(std::string_view text, std::string_view part) {
  if (text.find(part) != std::string_view::npos) return testing::AssertionSuccess();
  return testing::AssertionFailure() << '"' << part << "\" is not in: " << text;
}

}  // namespace vorkane
