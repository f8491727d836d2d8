/*
 * Changes a small valid study and checks that the run ends either in a diagnostic that names the
 * fault or in a complete report. run_edited applies exact text edits and runs the program, and
 * left_a_whole_report judges runs that should succeed. The last test damages the inputs at random
 * and accepts either ending, but nothing in between.
 */
#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "tests/support/scratch.h"

namespace vorkane {
namespace {

using Input = Scratch;

struct Edit {
  std::string file;
  std::string from;
  std::string to;
};

// Starts from a fresh study, so edits do not add up between calls. The earlier report is written
// after the reset, which deletes report.txt, and lets callers see whether it was overwritten.
Outcome run_edited(const std::vector<Edit>& edits) {
  write_small_study();
  write_file("report.txt", "an earlier report");
  for (const Edit& edit : edits) edit_file(edit.file, edit.from, edit.to);
  return run();
}

// Status 0 alone does not count: standard error must be empty, the console must lack two telltale
// words, and the report must hold the row searched for last.
testing::AssertionResult left_a_whole_report(const Outcome& outcome) {
  if (outcome.status != 0 || !outcome.err.empty()) {
    return testing::AssertionFailure() << "status " << outcome.status << ", " << outcome.err;
  }
  if (contains(outcome.out, "Pause") || contains(outcome.out, "ITMAX")) {
    return testing::AssertionFailure() << outcome.out;
  }
  // A NaN would be shown as asterisks.
  const std::string report = read_file("report.txt");
  if (contains(report, "Prob: *")) return testing::AssertionFailure() << report;
  return contains(report, "\r\n  1         None ");
}

TEST_F(Input, BadInputIsNamedAndAnEarlierReportSurvives) {
  struct Case {
    std::vector<Edit> edits;
    std::string heading;
    std::string words;
  };
  const std::string in_control = "input error(control.txt)";
  const std::string in_focal = "input error(focal.txt)";
  // Formats read by column, so most replacements keep the width: "    4" becomes " 3002". The
  // 0.0300 row fails because 0.03 squared, 0.0009, exceeds 0.02 * 0.025 = 0.0005. The nan row
  // shows that a record is checked for nan even when the mask 01 leaves its item out. Without its
  // last line, control.txt has the eight lines that the message counts.
  const std::vector<Case> cases{
      {{{"control.txt", "    2", "    0"}}, in_control, "items is 0; it must be 1 to 100"},
      {{{"control.txt", "    2", "  101"}}, in_control, "items is 101"},
      {{{"control.txt", "    4", "    1"}}, in_control, "subjects is 1; it must be 2 to 3001"},
      {{{"control.txt", "    4", " 3002"}}, in_control, "subjects is 3002"},
      {{{"control.txt", "   20", "    1"}}, in_control, "replications is 1; it must be 2 to 1000"},
      {{{"control.txt", "   20", " 1001"}}, in_control, "replications is 1001"},
      {{{"control.txt", "1.1", "-0."}}, in_control, "multiplicative constant is 0"},
      {{{"control.txt", "11\n", "0\n"}}, in_control, "no item is in use"},
      {{{"focal.txt", " 0.0250", "-0.0250"}},
       in_focal,
       "item 2: the sampling variance of b2 is -0.025; it must be above 0"},
      {{{"focal.txt", "0.0400", "      "}}, in_focal, "item 1: the sampling variance of a is 0"},
      {{{"focal.txt", "0.0030", "0.0300"}},
       in_focal,
       "item 2: the correlation matrix must be positive definite, but is not with V(b2) = 0.025, "
       "Cov(a,b2) = 0.002, Cov(b1,b2) = 0.03"},
      {{{"focal.txt", "  0.9000 -1.0000  0.8000  0.0100  0.0200  0.0250  0.0010  0.0020  0.0030",
         "1,0,1,.0004,.0004,.0009,.0004,.0001,.0001"}},  // a and b1 are correlated exactly 1.
       in_focal,
       "but is not with V(b1) = 0.0004, Cov(a,b1) = 0.0004\r\n"},
      {{{"control.txt", "11\n", "01\n"},
        {"control.txt", "(9F8.4)", "(Z8,8F8.4)"},
        {"focal.txt", "  1.2000", "7FC00000"},
        {"focal.txt", "  0.9000", "3F800000"}},
       in_focal,
       "item 1: value 1 of its record is nan"},
      {{{"control.txt", "(54F8.4)", "(54Z8)"},
        {"reference.txt", "  1.3000  0.6000\n  1.0000 -1.1000  0.5000", "\n3F800000FF800000"}},
       "input error(reference.txt)",
       "item 2: parameter b1 is -inf"},
      {{{"control.txt", "123\n", ""}}, "run-time error F6501: READ(control.txt)", "after 8 lines"},
      {{{"control.txt", "(9F8.4)", "(9F8)"}}, "run-time error F6987: READ(focal.txt)", "(9F8)"},
      {{{"reference.txt", "0.6000", "0.6000 unkept"}},
       "run-time error F6103: READ(reference.txt)",
       "line 1, columns 17-23: \"unkept\""},
  };
  for (const Case& row : cases) {
    EXPECT_TRUE(fails_with(run_edited(row.edits), row.heading, row.words));
    EXPECT_EQ(read_file("report.txt"), "an earlier report") << row.words;
  }
}

TEST_F(Input, ALateFailureKeepsTheRecordsWrittenSoFar) {
  // The second reference item, equated with the constants 1.1 and 0.2: 1 / 1.1 = .9091, -1.1 * 1.1
  // + 0.2 = -1.0100 and 0.5 * 1.1 + 0.2 = .7500.
  const std::string equated_end = "    2   .9091 -1.0100   .7500\r\n";
  EXPECT_TRUE(fails_with(run_edited({{"theta.txt", "1.7\n", ""}}),
                         "run-time error F6501: READ(theta.txt)"));
  EXPECT_TRUE(read_file("report.txt").ends_with(equated_end));

  EXPECT_TRUE(fails_with(run_edited({{"control.txt", "(F8.4)", "(Z8)"},
                                     {"theta.txt", "-1.5\n-0.2\n0.4\n1.7", "0\n0\n7F800000\n0"}}),
                         "input error(theta.txt)", "subject 3: theta is inf"));
  EXPECT_TRUE(read_file("report.txt").ends_with(equated_end));

  // 3.3E38 fits in a float, but 1.1 times it, 3.63E38, does not. The report therefore ends with
  // the parameters as read and has no equated line for this item.
  EXPECT_TRUE(fails_with(run_edited({{"reference.txt", "0.5000", "3.3E38"}}),
                         "input error(reference.txt)", "item 2: parameter b2 is 3.3e+38"));
  EXPECT_TRUE(read_file("report.txt").ends_with("    2  1.0000 -1.1000********\r\n"));
}

TEST_F(Input, ExtremeButDefinedStudiesRunToTheEnd) {
  // A singular matrix passes when only its last pivot is 0, whereas the bad-input rows refuse an
  // earlier one. The negative variance passes because the mask 01 takes item 1 out of use.
  const std::vector<std::vector<Edit>> cases{
      {{"focal.txt", "0.0400  0.0900  0.0300", "0.2500  0.2500  0.2500"}},  // A last pivot of 0.
      {{"control.txt", "11\n", "01\n"}, {"focal.txt", "0.0400", "-1.000"}},
      {{"focal.txt", "0.0400  0.0900", " 3.E38   3.E38"}, {"theta.txt", "1.7", "-3.E38"}},
      {{"control.txt", "     1.7", "   3.E38"}},
      {{"control.txt", "     1.7", "       0"}},
      {{"control.txt", "23\n", "\n"}},
  };
  for (const std::vector<Edit>& edits : cases) {
    EXPECT_TRUE(left_a_whole_report(run_edited(edits))) << edits.front().to;
  }
}

void damage(const std::string& file, std::mt19937& random) {
  const std::vector<std::string> scraps{
      "",  " ", "\n", "\r", "\x1A", ",",  ".", "-", "0",  "1",  "9",      "9999",   "E38",
      "(", ")", "/",  ":",  "BZ,",  "9P", "Z", "A", "T9", "8#", "1.E-45", "3.4E38", "\xFF"};
  std::string text = read_file(file);
  const std::string& scrap = scraps[random() % scraps.size()];
  const std::size_t place = random() % (text.size() + 1);
  // Half the time as many characters are replaced as inserted, which keeps later columns in place;
  // otherwise 0 to 9 are removed and the rest of the line can shift. Near the end of the text,
  // replace clips the length.
  const std::size_t length = random() % 2 == 0 ? scrap.size() : random() % 10;
  write_file(file, text.replace(place, length, scrap));
}

// Other damage is a matter of --gtest_random_seed=N.
TEST_F(Input, ADamagedStudyEndsInAWholeReportOrInOneDiagnostic) {
  const std::array<std::string, 4> files{"control.txt", "focal.txt", "reference.txt", "theta.txt"};
  const auto contents = [&] {
    std::string all;
    for (const std::string& file : files) all += read_file(file) + "\n----\n";
    return all;
  };
  // The flag is 0 unless given, so a normal run repeats the same damage.
  std::mt19937 random(static_cast<unsigned>(GTEST_FLAG_GET(random_seed)));
  for (int copy = 0; copy < 250; ++copy) {
    write_small_study();
    for (auto edits = 1 + random() % 3; edits > 0; --edits) damage(files[random() % 4], random);
    const std::string study = contents();

    const Outcome outcome = run();
    // One diagnostic has three line ends: before its location, after its heading and after its
    // message.
    const bool one_diagnostic = outcome.status == 1 && outcome.err.starts_with("\r\nVORKANE(") &&
                                std::ranges::count(outcome.err, '\n') == 3;
    ASSERT_TRUE(one_diagnostic || left_a_whole_report(outcome)) << study << outcome.err;
    ASSERT_EQ(contents(), study);
  }
}

}  // namespace
}  // namespace vorkane
