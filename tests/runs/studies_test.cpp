/*
 * Runs complete studies from the source tree, each copied into the scratch folder, and compares
 * console and report byte for byte with the stored expected files.
 */
#include "tests/support/scratch.h"

namespace vorkane {
namespace {

class Studies : public Scratch, public testing::WithParamInterface<std::string> {};

// The expected files come from an independent calculation. Never regenerate them.
TEST_P(Studies, GiveTheExpectedReportAndConsole) {
  std::filesystem::copy(std::filesystem::path(SOURCE_FOLDER) / GetParam(), "study");
  // A long older report: if the program did not empty the file first, leftover x's would break the
  // comparison.
  write_file("study/report.txt", std::string(20000, 'x'));
  const Outcome outcome = run("cd study && vorkane <answers.txt");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.out, read_file("study/expected-console.txt"));
  EXPECT_EQ(read_file("study/report.txt"), read_file("study/expected-report.txt"));
}

INSTANTIATE_TEST_SUITE_P(, Studies,
                         testing::Values("examples/plain", "tests/studies/mixed",
                                         "tests/studies/steep"));

}  // namespace
}  // namespace vorkane
