/*
 * Checks read_record on text held in memory: which values a format finds and how many lines it
 * uses up, which code a bad format or a short file ends in, and how the message words it. Every
 * read gets a fresh unit, so no position carries over from one row to the next.
 */
#include "analysis/records/read.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/records.h"

namespace vorkane {
namespace {

Failure failure_of_reading(const std::string& format, const std::string& file, std::size_t count) {
  Unit unit = unit_holding(file);
  std::vector<float> values(count);
  return failure_of([&] { read_record(unit, format, {std::span(values)}); });
}

// `depth` counts the levels inside the format's own parentheses, hence the + 1: nested(16) has 17
// pairs and still reads, while nested(17) is one level too deep and gives 6986.
std::string nested(std::size_t depth) {
  return std::string(depth + 1, '(') + "I1" + std::string(depth + 1, ')');
}

TEST(Read, FindsEachValueAndTakesTheRightLines) {
  struct Case {
    std::string format;
    std::string file;
    std::vector<int> values;
    int lines_taken;
  };
  const std::vector<Case> cases{
      // The notation.
      {" ( 2 i\t1 0 ) rest", "         1         2", {1, 2}, 1},
      {"(,I1,1P2(I1),SP SS S\\$I1,)", "1234", {1, 2, 3, 4}, 1},
      {nested(16), "1\n2", {1, 2}, 2},
      {"(2I1,?)", "12", {1}, 1},
      {"(I1,I1,?)", "12", {1}, 1},
      // Records and reversion.
      {"(2I1)", "123\r\n456\r\n789\r\n", {1, 2, 4}, 2},
      {"(4I2)", " 1 2\r 3\n 4", {1, 2, 0, 0}, 1},
      {"(I1,2(1X,I1),I1)", "1x2x34\nx5x67\nx8", {1, 2, 3, 4, 5, 6, 7, 8}, 3},
      {"((I1),(1X,(I1)))", "1x2\nx3", {1, 2, 3}, 2},
      {"(I2,BZ,(I2))", "1 2 \n3 ", {1, 20, 30}, 2},
      {"(/I1/)", "1\n2\n3\n4", {2}, 3},
      {"(I1:/I1:/)", "1\n2\n3", {1, 2}, 2},
      {"(//I1)", "1\n2\n3\n4", {}, 3},
      {"(3I1)", std::string("12\x1A\0\0", 5), {1, 2, 0}, 1},
      // Commas.
      {"(4I5)", "1,-22,,333", {1, -22, 0, 333}, 1},
      {"(4I2)", "1,22,3", {1, 22, 0, 3}, 1},
      {"(I3,T4,2I3)", "1,x2,3", {1, 2, 3}, 1},
      {"(I3,T1,2I3)", "1,x2,x", {1, 1, 2}, 1},
      {"(I1,TL9,(2I3))", "1,x2\n3,x4", {1, 1, 2, 3, 4}, 2},
      // Positions.
      {"(TR2,I1,T6,I1,TL3,I1)", "123456", {3, 6, 4}, 1},
      {"(I9,TL7,I1)", "1234", {1234, 3}, 1},
      {"(9(2147483647X),I1,T2,I1)", "12", {0, 2}, 1},
      {"(T70000,I1)", std::string(69999, 'x') + "5", {5}, 1},
  };
  for (const Case& row : cases) {
    Unit unit = unit_holding(row.file);
    // No row expects 77, so an expected 0 shows that a blank field was stored and not skipped.
    std::vector<int> values(row.values.size(), 77);
    read_record(unit, row.format, {std::span(values)});
    EXPECT_EQ(values, row.values) << row.format;
    EXPECT_EQ(unit.stream.lines_read, row.lines_taken) << row.format;
  }
}

TEST(Read, FailsOnReachingAFaultInTheFormat) {
  // Two values are asked for because some faults need the second: (F8.4,2(1X)) serves the first,
  // then goes back to a group that can take none.
  const std::vector<std::pair<std::string, int>> cases{
      {"(F)", 6980},
      {"(F8.)", 6980},
      {"(I5.)", 6980},
      {"(L)", 6980},
      {"(E8.2E)", 6980},
      {"(TL)", 6980},
      {"(-P)", 6980},
      {"   ", 6981},
      {"F8.4)", 6981},
      {"(0F8.4)", 6982},
      {"(0X)", 6982},
      {"(+2F8.4)", 6982},
      {"(2/)", 6983},
      {"(2T5)", 6983},
      {"(2", 6983},
      {"(X,F8.4)", 6984},
      {"(P)", 6984},
      {"(H)", 6984},
      {"(BX)", 6985},
      {nested(17), 6986},
      {"(F8)", 6987},
      {"(G8,F8.4)", 6987},
      {"(F8.4", 6988},
      {"('it''s)", 6988},
      {"(9Habc)", 6988},
      {"(F8.4,,F8.4)", 6989},
      {"(*)", 6989},
      {"(\xE9)", 6989},
      {"(I2.3)", 6990},
      {"(F2147483648.0)", 6991},
      {"('a',F8.4)", 6509},
      {"(F8.4,1H))", 6509},
      {"()", 6206},
      {"(F8.4,2(1X))", 6206},
      {"(" + std::string(79, ':'), 6988},
  };
  for (const auto& [format, code] : cases) {
    EXPECT_EQ(failure_of_reading(format, "1\n2\n", 2).kind, read_error(code)) << format;
  }
}

TEST(Read, FailsWhenALineIsNeededAndThereIsNone) {
  // A line is taken even when no value is wanted, and a slash after the last value needs one more.
  EXPECT_EQ(failure_of_reading("(F8.4)", "", 0).kind, read_error(6501));
  EXPECT_EQ(failure_of_reading("(F8.4/)", "1\n", 1).kind, read_error(6501));
  EXPECT_EQ(failure_of_reading("(F8.4)", "1\r\n\x1A", 2).kind, read_error(6501));
  EXPECT_EQ(failure_of_reading("(I8)", "", 1).kind, read_error(6501));
  EXPECT_EQ(failure_of_reading("", "", 0).kind, read_error(6981));
}

TEST(Read, SaysWhatToFix) {
  EXPECT_EQ(failure_of_reading("(2F6.1)", "1,2\n   3.0  4\x01.0\n", 4).message,
            "line 2, columns 7-12: \"4\\x01.0\" is not a real number");
  EXPECT_EQ(
      failure_of_reading("(2X, 9F10)    ", "1\n", 1).message,
      "format \"(2X, 9F10)\", column 6: the width needs a point and the decimals, as in F8.4");
  EXPECT_EQ(failure_of_reading("(F6.1)", "1\n2", 3).message,
            "the input ends after 2 lines, but more are needed");
}

}  // namespace
}  // namespace vorkane
