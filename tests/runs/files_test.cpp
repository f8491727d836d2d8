/*
 * Checks how the program deals with awkward files: missing, locked, linked, full, piped or already
 * in use. Failures are recognised through fails_with by code, action and name, and the first test
 * also compares the folder's files before and after. The pipe test expects the same report that
 * ordinary files give.
 */
#include <vector>

#include "tests/support/scratch.h"

namespace vorkane {
namespace {

using Files = Scratch;

TEST_F(Files, AFileThatCannotBeUsedEndsTheRunAndNothingIsLost) {
  struct Case {
    std::string usual_name;
    std::string name_given;
    std::string failure;
  };
  // A file counts as in use under another case, path or link too, so FOCAL.txt, ./focal.txt and
  // both links give F6413. The explicit length 11 keeps the NUL and the x, which a plain literal
  // would lose.
  const std::vector<Case> cases{
      {"theta.txt", "missing.txt", "F6416: OPEN"},
      {"report.txt", "missing/report.txt", "F6416: OPEN"},
      {"theta.txt", "closed.txt", "F6414: OPEN"},
      {"report.txt", "locked/report.txt", "F6414: OPEN"},
      {"reference.txt", "FOCAL.txt", "F6413: OPEN"},
      {"report.txt", "./focal.txt", "F6413: OPEN"},
      {"report.txt", "soft-link", "F6413: OPEN"},
      {"report.txt", "hard-link", "F6413: OPEN"},
      {"theta.txt", "loop", "F6412: OPEN"},
      {"report.txt", std::string("focal.txt\0x", 11), "F6412: OPEN"},
      {"control.txt", "locked", "F6500: READ"},
      {"control.txt", "write-only.txt", "F6500: READ"},
      {"control.txt", "err", "F6500: READ"},
      {"report.txt", "read-only.txt", "F6421: WRITE"},
      {"report.txt", "/dev/full", "F6422: WRITE"},
  };
  ASSERT_EQ(run("echo old | tee report.txt closed.txt write-only.txt read-only.txt &&"
                "chmod 000 closed.txt && chmod 200 write-only.txt && chmod 400 read-only.txt &&"
                "mkdir -m 500 locked && ln -s loop loop &&"
                "ln -s control.txt soft-link && ln theta.txt hard-link")
                .status,
            0);
  const std::string show_files = "cat control.txt focal.txt theta.txt report.txt read-only.txt";
  const std::string before = run(show_files).out;
  // The study is not rebuilt between rows, so each failed run must leave the files as the next row
  // needs them.
  for (const Case& row : cases) {
    EXPECT_TRUE(fails_with(run_with_answers(replaced(ANSWERS, row.usual_name, row.name_given)),
                           "run-time error " + row.failure + "(" + row.name_given + ")"));
    EXPECT_EQ(run(show_files).out, before) << row.name_given;
  }
}

TEST_F(Files, StatusZeroMeansThatAllOutputArrived) {
  EXPECT_TRUE(fails_with(run("ulimit -f 2; vorkane <answers.txt"),
                         "run-time error F6422: WRITE(report.txt)", "File too large"));
  EXPECT_TRUE(
      fails_with(run("vorkane <answers.txt >/dev/full"), "run-time error F6422: WRITE(CON)"));
  EXPECT_TRUE(fails_with(run("vorkane <answers.txt >report.txt"),
                         "run-time error F6413: OPEN(report.txt)"));

  // The thetas come only after the report's reader has left.
  write_file("answers.txt", "control.txt\nfocal.txt\nreference.txt\nin\nout\n");
  // Opening a pipe waits for its other end, so the subshell opens `in` before `out`, as the
  // program does; the reverse order would leave both waiting.
  EXPECT_TRUE(fails_with(
      run("mkfifo in out; (exec >in; : <out; cat theta.txt) 2>&- & vorkane <answers.txt"),
      "run-time error F6421: WRITE(out)", "Broken pipe"));
}

TEST_F(Files, RunningOutOfDescriptorsHasItsOwnCode) {
  // A limit of 6 allows descriptors 0 to 5: the standard three, then control, focal and reference,
  // so theta is the first to find none.
  EXPECT_TRUE(fails_with(run("exec <answers.txt 3>&- 4>&- 5>&-; ulimit -n 6; vorkane"),
                         "run-time error F6417: OPEN(theta.txt)"));
}

TEST_F(Files, PipesServeAsFiles) {
  ASSERT_EQ(run().status, 0);
  write_file("answers.txt", "control.txt\nfocal.txt\nreference.txt\nin\nout\n");
  edit_file("theta.txt", "1.7\n", "1.7");  // Only the end of the pipe ends this line.
  // timeout turns a hang into a failure, and wait lets the copying cat finish before copy.txt is
  // read.
  EXPECT_EQ(run("mkfifo in out; cat theta.txt >in & cat out >copy.txt &"
                "timeout 20 vorkane <answers.txt && wait")
                .status,
            0);
  EXPECT_EQ(read_file("copy.txt"), read_file("report.txt"));
}

TEST_F(Files, NulMayBeNamedTwiceAndPrinterNamesAreFiles) {
  std::filesystem::copy("focal.txt", "NUL");
  EXPECT_EQ(run_with_answers("control.txt\nNUL\nNUL\ntheta.txt\nprn\n").status, 0);
  EXPECT_TRUE(read_file("prn").starts_with("A small study"));
}

}  // namespace
}  // namespace vorkane
