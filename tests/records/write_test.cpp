/*
 * Checks the exact text that write_record produces, first for one value under one edit descriptor,
 * then for the way slashes, literals and reused groups form records. Each record ends in \r\n, so
 * the expected texts include it.
 */
#include "analysis/records/write.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/records.h"

namespace vorkane {
namespace {

std::string written(std::string_view format, std::initializer_list<Value> values) {
  return output_of([&](Unit& unit) { write_record(unit, format, values); });
}

TEST(Write, EditsEachValue) {
  // Reals keep seven significant digits and are filled up with zeros: 12345.678 under F10.3 is cut
  // to 12345.68 and shown as 12345.680. A number too wide for its field becomes asterisks:
  // 1000.0000 needs nine columns and F8.4 has eight.
  const std::vector<std::tuple<std::string, Value, std::string>> cases{
      {"(F8.4)", 0.5F, "   .5000"},
      {"(F8.4)", -0.0F, "   .0000"},
      {"(F8.4)", -0.25F, "  -.2500"},
      {"(F8.4)", -0.00004F, "  -.0000"},
      {"(F8.4)", -0.000009F, "   .0000"},
      {"(F8.4)", 0.00006F, "   .0001"},
      {"(F8.4)", 1e-45F, "   .0000"},
      {"(F8.4)", 0.99996F, "  1.0000"},
      {"(F8.4)", 999.99994F, "999.9999"},
      {"(F8.4)", 1000.0F, "********"},
      {"(F8.4)", -100.0F, "********"},
      {"(F8.4)", std::numeric_limits<float>::infinity(), "********"},
      {"(F6.2)", 0.125F, "   .13"},  // A tie goes up, not to the even digit.
      {"(F6.2)", 1.005F, "  1.00"},  // This real lies just below the tie.
      {"(F10.3)", 12345.678F, " 12345.680"},
      {"(F12.1)", 99999992.0F, "  99999990.0"},
      {"(F12.1)", 999999950.0F, " 999999900.0"},
      {"(F14.1)", 1e11F, "100000000000.0"},  // 99999997952, carried from the 7th digit.
      {"(F4.0)", 0.4F, "  0."},
      {"(F4.0)", -0.5F, " -1."},
      {"(I5)", 0, "    0"},
      {"(I5)", -1234, "-1234"},
      {"(I5)", 123456, "*****"},
      {"(I5.3)", -7, " -007"},
      {"(I11)", std::numeric_limits<int>::min(), "-2147483648"},
      {"(A)", "ab ", "ab "},
      {"(A5)", "ab ", "  ab "},
      {"(A1)", "ab ", "a"},
  };
  for (const auto& [format, value, text] : cases)
    EXPECT_EQ(written(format, {value}), text + "\r\n");
}

TEST(Write, LaysOutRecords) {
  EXPECT_EQ(written("(/,2X,'it''s',3H a),5X,/,3X)", {}), "\r\n  it's a)\r\n\r\n");
  // The value 3 goes back to 2(I2,';'), so 'n' is not repeated. Output runs on past the last
  // value, here through its ';', and stops at the next I2, which finds no value.
  EXPECT_EQ(written("('n',2(I2,';'),'.')", {1, 2, 3}), "n 1; 2;.\r\n 3;\r\n");
  EXPECT_EQ(written("(2I2,/,5X,I2)", {1}), " 1\r\n");
  EXPECT_EQ(written("(2I2,/,5X,I2)", {1, 2}), " 1 2\r\n\r\n");
}

}  // namespace
}  // namespace vorkane
