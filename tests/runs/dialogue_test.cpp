/*
 * Runs the program as a user at the console would and checks how it comes by its five file names,
 * from typed lines, command-line arguments or prompts, and how it treats device names and
 * terminals. Most tests feed the answers from a file through run_with_answers; run_on_terminal
 * supplies a pseudo-terminal where the behaviour depends on one.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "tests/support/scratch.h"

namespace vorkane {
namespace {

using Dialogue = Scratch;

const std::string STOP = "Stop - Program terminated.\r\n";

std::string missing_name_prompt(int unit) {
  return "File name missing or blank - please enter file name\r\nUNIT " + std::to_string(unit) +
         "? ";
}

// Runs `command` with $TTY naming a terminal on which `keys` have been typed, and returns as its
// output what the terminal shows of it.
Outcome run_on_terminal(const std::string& command, std::string_view keys) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  EXPECT_TRUE(master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0);
  const std::string terminal = ::ptsname(master);
  // Holding this end open keeps the settings and the typed keys alive while stty and the command
  // open and close the terminal.
  const int kept_open = ::open(terminal.c_str(), O_RDWR | O_NOCTTY);
  // Must come before the keys are written: echo would put them into the output, and output
  // processing would turn \n into \r\n.
  EXPECT_EQ(run("stty -echo -opost <" + terminal).status, 0);
  EXPECT_EQ(::write(master, keys.data(), keys.size()), std::ssize(keys));

  Outcome outcome = run("TTY=" + terminal + "; " + command);
  ::close(kept_open);
  // With no process left on the terminal, read fails once everything shown has been fetched, and
  // that ends the loop. If kept_open were still open, it would wait forever.
  for (char c = 0; ::read(master, &c, 1) == 1;) outcome.out += c;
  ::close(master);
  return outcome;
}

TEST_F(Dialogue, BlankNamesTakeTheArgumentsAndThenAPrompt) {
  const Outcome outcome = run_with_answers("\n focal.txt\n  \n\n\n \n theta.txt \r\nreport.txt",
                                           "' control.txt ' reference.txt");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_TRUE(outcome.out.ends_with("Output file name: " + std::string(80, ' ') + "\r\n" +
                                    missing_name_prompt(8) + missing_name_prompt(8) + "\r\n" +
                                    missing_name_prompt(9) + "\r\n" + STOP))
      << outcome.out;
  EXPECT_TRUE(read_file("report.txt").starts_with("A small study"));
}

TEST_F(Dialogue, ABlankArgumentLeadsToThePromptAndNotToTheNextArgument) {
  const Outcome outcome =
      run_with_answers(replaced(ANSWERS, "report.txt", "\nreport.txt"), "' ' unused.txt");
  EXPECT_TRUE(contains(outcome.out, "  " + missing_name_prompt(9)));
  EXPECT_TRUE(std::filesystem::exists("report.txt"));
}

TEST_F(Dialogue, TheEndOfStandardInputIsAFailure) {
  EXPECT_TRUE(fails_with(run_with_answers("a\nb\nc\n"), "run-time error F6501: READ(CON)",
                         "after 3 lines"));
  EXPECT_TRUE(fails_with(run_with_answers("\n\n\n\n\n"), "run-time error F6501: READ(CON)"));
}

TEST_F(Dialogue, ANameThatWouldBeCutIsNotOpened) {
  const auto typed = [](const std::string& name) {
    return run_with_answers(replaced(ANSWERS, "report.txt", name));
  };
  const auto prompted = [&](const std::string& name) { return typed("\n" + name); };
  const auto as_argument = [](const std::string& name) {
    return run_with_answers(replaced(ANSWERS, "report.txt", ""), "'" + name + "'");
  };
  // The failing run comes first because the accepted one creates the file. The three calls use
  // different letters, so none finds a file left by another. A blank right after the longest name
  // ends it, so the remark does no harm.
  const auto check = [](const auto& run_with_name, const std::string& longest) {
    EXPECT_TRUE(
        fails_with(run_with_name(longest + "x"), "run-time error F6412: OPEN(" + longest + ")"));
    EXPECT_FALSE(std::filesystem::exists(longest));
    EXPECT_EQ(run_with_name(longest + " a remark").status, 0);
    EXPECT_TRUE(std::filesystem::exists(longest));
  };
  check(typed, std::string(80, 't'));
  check(prompted, std::string(79, 'p'));
  check(as_argument, std::string(79, 'a'));
}

TEST_F(Dialogue, AReportOnTheConsoleFollowsCarriageControl) {
  const std::vector<std::pair<std::string, std::string>> controls_and_movements{
      {" ", "\r\n"}, {"x", "\r\n"}, {"0", "\r\n\r\n"}, {"1", "\r\n\f\b \r"}, {"+", "\r"}};
  for (const auto& [control, movement] : controls_and_movements) {
    write_small_study();
    edit_file("control.txt", "A small", control + "Small");
    const Outcome outcome = run_with_answers(replaced(ANSWERS, "report.txt", "Con.txt"));
    // The control character takes the title's first column and is not shown: 1 + 11 characters +
    // 68 blanks make 80.
    EXPECT_TRUE(contains(outcome.out, "  " + movement + "Small study" + std::string(68, ' ') +
                                          "\r\n\r\nNumber of Items:"));
  }
  EXPECT_FALSE(std::filesystem::exists("Con.txt"));
}

TEST_F(Dialogue, DeviceNamesReachStandardInputAndStandardError) {
  // USER takes the thetas from standard input, so the study's four follow the names.
  const Outcome outcome =
      run_with_answers("control.txt\nfocal.txt\nreference.txt\nUSER\nerr.out\n1.\n2.\n3.\n4.\n");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_TRUE(contains(outcome.err, "\r\nNumber of Items:"));
  EXPECT_TRUE(contains(outcome.err, "Item Deletion Procedure A"));
  EXPECT_FALSE(std::filesystem::exists("err.out"));
}

TEST_F(Dialogue, OnlyATerminalLimitsTheLengthOfALine) {
  const auto answers = [](std::size_t length) {
    // Pads only the first line: for 132, the 11 characters of control.txt get 121 blanks.
    return replaced(ANSWERS, "\n", std::string(length - ANSWERS.find('\n'), ' ') + "\n");
  };
  EXPECT_EQ(run_on_terminal("vorkane <$TTY", answers(132)).status, 0);
  EXPECT_TRUE(fails_with(run_on_terminal("vorkane <$TTY", answers(133)),
                         "run-time error F6407: READ(CON)"));
  EXPECT_EQ(run_with_answers(answers(133)).status, 0);
}

TEST_F(Dialogue, ARunOnATerminalEndsWithAnEmptyLine) {
  EXPECT_TRUE(run_on_terminal("vorkane <$TTY >$TTY", ANSWERS).out.ends_with(STOP + "\r\n"));
  // With answers from a file no empty line follows, though the output still goes to the terminal.
  EXPECT_TRUE(run_on_terminal("vorkane <answers.txt >$TTY", "").out.ends_with(STOP));
}

}  // namespace
}  // namespace vorkane
