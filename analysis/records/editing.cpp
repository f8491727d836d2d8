#include "analysis/records/editing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace vorkane {
namespace {

constexpr int MOST_DIGITS_SHOWN = 7;

std::string repeated(char c, std::ptrdiff_t count) {
  std::string run(static_cast<std::size_t>(std::max<std::ptrdiff_t>(count, 0)), c);
  return run;
}

std::string padded(char filler, std::string_view text, int width) {
  return repeated(filler, width - std::ssize(text)).append(text);
}

std::string fitted(bool negative, const std::string& magnitude, int width) {
  const std::string number = negative ? '-' + magnitude : magnitude;
  return std::ssize(number) > width ? repeated('*', width) : padded(' ', number, width);
}

// The magnitude 0.digits times 10 to the power `exponent`.
struct Decimal {
  std::string digits;
  int exponent;
};

// Every digit of the magnitude, so that the only rounding is the one made here.
Decimal exact_decimal(float value) {
  constexpr int places = 111;  // No 32-bit real has more than 112 significant digits.
  std::array<char, 128> buffer{};
  std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
                std::chars_format::scientific, places);
  const std::string text = buffer.data();  // d.ddde+dd
  return {text.front() + text.substr(2, places), std::stoi(text.substr(text.find('e') + 1)) + 1};
}

// The first `places` digits as a whole number, rounded half-up; empty if that is 0.
std::string rounded_digits(const Decimal& decimal, int places) {
  const int kept = std::min(places, MOST_DIGITS_SHOWN);
  const int with_next_digit =
      std::stoi(decimal.digits.substr(0, static_cast<std::size_t>(kept) + 1));
  const int rounded = (with_next_digit + 5) / 10;
  return rounded == 0 ? "" : std::to_string(rounded) + repeated('0', places - kept);
}

}  // namespace

std::string edit_whole(int value, int width, int least_digits) {
  const std::string digits = std::to_string(std::abs(std::int64_t{value}));
  return fitted(value < 0, padded('0', digits, least_digits), width);
}

std::string edit_real(float value, int width, int decimals) {
  if (!std::isfinite(value)) return repeated('*', width);

  // A value below a tenth of the last decimal place loses its sign; one that merely rounds to zero
  // keeps it.
  const Decimal decimal = exact_decimal(value);
  const int places = decimal.exponent + decimals;
  const bool vanishes = places < 0;

  std::string number =
      padded('0', vanishes ? "" : rounded_digits(decimal, places), std::max(decimals, 1));
  number.insert(number.end() - decimals, '.');
  return fitted(value < 0 && !vanishes, number, width);
}

std::string edit_text(std::string_view text, int width) {
  return padded(' ', text.substr(0, static_cast<std::size_t>(width)), width);
}

}  // namespace vorkane
