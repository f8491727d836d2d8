#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/records/read.h"
#include "tests/support/records.h"

namespace vorkane {
namespace {

// A format, the line that it reads, and what comes of it.
template <typename Result>
using Cases = std::vector<std::tuple<std::string, std::string, Result>>;

template <typename Number>
Number read_one(const std::string& format, const std::string& line) {
  Unit unit = unit_holding(line + "\n");
  Number number = 77;
  read_record(unit, format, {&number});
  return number;
}

template <typename Number>
void expect_values(const Cases<Number>& cases) {
  for (const auto& [format, line, value] : cases) {
    EXPECT_EQ(read_one<Number>(format, line), value) << format << " on " << line;
  }
}

template <typename Number>
void expect_codes(const Cases<int>& cases) {
  for (const auto& row : cases) {
    const Failure failure =
        failure_of([&] { read_one<Number>(std::get<0>(row), std::get<1>(row)); });
    EXPECT_EQ(failure.kind, read_error(std::get<2>(row))) << testing::PrintToString(row);
  }
}

TEST(Fields, WholeNumbers) {
  expect_values<int>({
      {"(I5)", "", 0},
      {"(I5)", "  -", 0},
      {"(I5.3)", " -1\t2345", -12},
      {"(BZ,I6)", " -1 2 ", -1020},
      {"(BZ,I6)", "12", 12},
      {"(I30)", "+000000000002147483647", 2147483647},
      {"(I9)", "-2#101", -5},
      {"(I9)", "#fF", 255},
      {"(I9)", "36#z", 35},
      {"(Z)", "FFFFFFFE1", -2},
      {"(Z3)", " 1a", 26},
      {"(Z4)", "1 2 ", 0x1020},
      {"(Z10)", "9912345678", 0x12345678},
      {"(A2)", "!!!", 0x20202121},
  });
}

TEST(Fields, BadWholeNumbers) {
  expect_codes<int>({
      {"(I11)", "-2147483648", 6100},
      {"(I40)", "99999999999999999999999999", 6100},
      {"(I11)", "#80000000", 6100},
      {"(I5)", "1.0", 6101},
      {"(I5)", "--1", 6101},
      {"(I5)", "16#-1", 6101},
      {"(I5)", "8#18", 6101},
      {"(I9)", "10#2#1", 6101},
      {"(I9)", "8#2#1", 6302},
      {"(I9)", "1#0", 6303},
      {"(I9)", "37#0", 6303},
      {"(Z4)", "12G4", 6510},
      {"(F5.0)", "1", 6207},
      {"(L5)", "1", 6207},
  });
}

TEST(Fields, Reals) {
  expect_values<float>({
      {"(F8.4)", "15", 0.0015F},
      {"(F8.4)", " 1. 5", 1.5F},
      {"(F8.4)", "15E-1", 0.00015F},
      {"(E8.4E2)", "15-1", 0.00015F},
      {"(D8.4)", "-.5d+2", -50},
      {"(G8.4)", "1.+2", 100},
      {"(F8.4)", " -.", 0},
      {"(2P,F8.0)", "150", 1.5F},
      {"(-2P,F8.0)", "1.5", 150},
      {"(2P,F8.0)", "1.5E0", 1.5F},
      {"(BZ,F8.2)", "  -15   ", -150},
      {"(BZ,F8.0)", "1.E +1 ", 1e10F},
      {"(BZ,BN,F8.0)", "1 5 ", 15},
      {"(F20.0)", "3.4028235E38", std::numeric_limits<float>::max()},
      {"(F20.0)", "1E-45", std::numeric_limits<float>::denorm_min()},
      {"(F40.0)", "1E-99999999999999999999999", 0},
      {"(F40.0)", "0E99999999999999999999999", 0},
      // Just above a tie, by less than a double can hold.
      {"(F60.0)", "1.000000059604644775390625000000001", 1 + 0x1p-23F},
      {"(F256.99)", std::string(150, '0') + "1" + std::string(99, '0'), 1},
      {"(-2147483647P,F2147483647.2147483647)", "5", 5},
      {"(Z8)", "BFC00000", -1.5F},
      {"(A)", std::string("\0\0\x80\x3F", 4), 1},
  });
}

TEST(Fields, BadReals) {
  expect_codes<float>({
      {"(F8.4)", "-..5", 6102},
      {"(F8.4)", "1.2.3", 6103},
      {"(F8.4)", "1.2O4", 6103},
      {"(F8.4)", "1.2E", 6103},
      {"(F8.4)", "1.2-", 6103},
      {"(F8.4)", "E5", 6103},
      {"(F8.4)", "--5", 6103},
      {"(F8.4)", "nan", 6103},
      {"(F256.99)", "1" + std::string(100, '0'), 6103},
      {"(F20.0)", "-3.4028236E38", 6104},
      {"(F40.0)", "1E99999999999999999999999", 6104},
      {"(I5)", "1.5", 6206},
      {"(L5)", "T", 6206},
  });
}

TEST(Fields, Texts) {
  const Cases<std::string> cases{
      {"(A)", "a,cdef", "a,cd"},     {"(A)", "", "    "},
      {"(A2)", "abcdef", "ab  "},    {"(A6)", "abcdefg", "cdef"},
      {"(A6)", "abc", "c   "},       {"(A2147483647)", "abc", "    "},
      {"(Z)", "6162636465", "abcd"}, {"(I4)", "1234", read_error(6205)},
  };
  for (const auto& row : cases) {
    Unit unit = unit_holding(std::get<1>(row) + "\n");
    std::string text = "????";
    const Failure failure =
        failure_of([&] { read_record(unit, std::get<0>(row), {std::span(text)}); });
    EXPECT_EQ(failure.kind.empty() ? text : failure.kind, std::get<2>(row)) << std::get<0>(row);
  }
}

}  // namespace
}  // namespace vorkane
