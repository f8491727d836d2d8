/*
 * Turns the characters of one input field into a whole number, a real number, text or bytes. The
 * two number readers first settle the blanks, then take sign, digits and exponent off the front of
 * a view, so that whatever remains at the end is an error. Complaints go through reject, which
 * adds the line and the columns.
 */
#include "analysis/records/fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "analysis/io/text.h"

namespace vorkane {
namespace {

constexpr std::size_t LONGEST_REAL = 100;

// Far beyond what decimals and a scale factor can cancel, and far below overflow.
constexpr std::int64_t HUGE_NUMBER = std::int64_t{1} << 40;

// A text of 3 characters from column 5 is reported as "columns 5-7", a single one as "column 5".
[[noreturn]] void reject(const Field& field, Code code, const std::string& complaint) {
  const std::int64_t last_column = field.first_column + std::ssize(field.text) - 1;
  const std::string first = std::to_string(field.first_column);
  const std::string columns = last_column > field.first_column
                                  ? "columns " + first + "-" + std::to_string(last_column)
                                  : "column " + first;
  fail(field.statement, code,
       "line " + std::to_string(field.line) + ", " + columns + ": " +
           in_quotes(trimmed(field.text)) + " " + complaint);
}

bool is_exponent_letter(char c) { return is_one_of(c, "EeDd"); }

// The field's characters with each blank dropped or turned into a zero. Leading blanks are always
// dropped: as zeros they would add nothing, but would stand in the way of a sign.
std::string significant_characters(const Field& field) {
  // Where blanks are zeros, "1 2 " becomes "1020", otherwise "12". A blank right after an exponent
  // letter is dropped either way, so "1E 5" is "1E5".
  std::string number;
  char previous = ' ';
  for (const char c : without_leading(field.text, BLANK_OR_TAB)) {
    if (!is_one_of(c, BLANK_OR_TAB)) {
      number += c;
    } else if (field.blanks_are_zeros && !is_exponent_letter(previous)) {
      number += '0';
    }
    previous = c;
  }
  return number;
}

// Each `take` removes what it recognises from the front of `rest`.

bool take_character(std::string_view& rest, char wanted) {
  if (!rest.starts_with(wanted)) return false;
  rest.remove_prefix(1);
  return true;
}

// Returns -1 or 1; 1 when there is no sign.
int take_sign(std::string_view& rest) {
  if (take_character(rest, '-')) return -1;
  take_character(rest, '+');
  return 1;
}

std::string_view take_digits(std::string_view& rest) {
  const std::string_view digits = rest.substr(0, rest.find_first_not_of(DIGITS));
  rest.remove_prefix(digits.size());
  return digits;
}

// The value of a run of digits, or HUGE_NUMBER if it is more; nothing if there is no digit.
std::optional<std::int64_t> take_number(std::string_view& rest, int radix = 10) {
  std::uint64_t value = HUGE_NUMBER;  // from_chars leaves it alone on overflow.
  // The type is unsigned so that from_chars takes no minus sign: after take_sign, "--5" still has
  // one and is not a number.
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value, radix);
  if (error == std::errc::invalid_argument) return std::nullopt;
  rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
  return static_cast<std::int64_t>(std::min<std::uint64_t>(value, HUGE_NUMBER));
}

// "E5", "D-5" or "-5". Anything else stays in `rest`.
std::optional<std::int64_t> take_exponent(std::string_view& rest) {
  // Works on a copy, so that an exponent letter without digits stays in `rest` and real_value
  // rejects it.
  std::string_view exponent = rest;
  if (!exponent.empty() && is_exponent_letter(exponent.front())) exponent.remove_prefix(1);
  const int sign = take_sign(exponent);
  const std::optional<std::int64_t> size = take_number(exponent);
  if (!size) return std::nullopt;
  rest = exponent;
  return sign * *size;
}

}  // namespace

int whole_value(const Field& field) {
  const std::string number = significant_characters(field);
  std::string_view rest = number;
  const int sign = take_sign(rest);
  std::optional<std::int64_t> size = take_number(rest);

  if (take_character(rest, '#')) {
    // "16#FF" and "#FF" both give 255, since a missing radix means 16.
    const std::int64_t radix = size.value_or(16);
    if (radix < 2 || radix > 36) reject(field, Code::bad_radix, "has a radix outside 2 to 36");
    size = take_number(rest, static_cast<int>(radix));
    if (rest.starts_with('#') && radix != 10) reject(field, Code::second_radix, "has a second #");
  }
  // An empty `size` compares as less than any number and passes. The sign is not considered, so
  // -2147483648 is refused too.
  if (size > std::numeric_limits<int>::max()) {
    reject(field, Code::whole_too_large, "is beyond 2147483647, the largest whole number");
  }
  if (!rest.empty()) reject(field, Code::not_a_whole, "is not a whole number");
  return sign * static_cast<int>(size.value_or(0));
}

// Decimals and scale factor act only where the field leaves them open. With 2 decimals "12345"
// becomes 12345E-2, or 123.45, while "1.5E3" becomes 15E2, or 1500. Scale factor 1 turns "12.5"
// into 125E-2, or 1.25, but is ignored beside an exponent.
float real_value(const Field& field, int decimals, int scale_factor) {
  const std::string number = significant_characters(field);
  std::string_view rest = number;
  const int sign = take_sign(rest);
  const std::size_t leading_zeros = rest.size() - without_leading(rest, "0").size();
  if (number.size() - leading_zeros > LONGEST_REAL) {
    reject(field, Code::not_a_real, "has more than the 100 characters that a real number may have");
  }
  if (rest.starts_with("..")) reject(field, Code::two_leading_points, "has two decimal points");

  std::string digits(take_digits(rest));
  std::int64_t places = decimals;
  if (take_character(rest, '.')) {
    const std::string_view fraction = take_digits(rest);
    digits += fraction;
    places = std::ssize(fraction);
  }
  // A blank field, a lone sign and a lone point are 0.
  if (digits.empty() && rest.empty()) return 0;
  const std::int64_t exponent = take_exponent(rest).value_or(-std::int64_t{scale_factor});
  if (digits.empty() || !rest.empty()) reject(field, Code::not_a_real, "is not a real number");

  // One correctly rounded conversion. Unlike from_chars, strtof tells underflow from overflow.
  const std::string exact =
      (sign < 0 ? "-" : "") + digits + "E" + std::to_string(exponent - places);
  // The text holds no decimal point, so the locale cannot change how strtof reads it. Underflow is
  // accepted and gives a tiny value or 0.
  const float value = std::strtof(exact.c_str(), nullptr);
  if (std::isinf(value)) {
    reject(field, Code::real_too_large, "is beyond 3.4028235E38, the largest real number");
  }
  return value;
}

// Width 6 into 4 characters keeps the last 4: "ABCDEF" becomes "CDEF". Width 2 stores "AB"
// left-justified, with two blanks after it.
void store_text(const Field& field, std::size_t width, std::span<char> target) {
  const std::size_t passed_over = width - std::min(width, target.size());
  std::ranges::fill(target, ' ');
  if (passed_over < field.text.size()) field.text.copy(target.data(), target.size(), passed_over);
}

// "1A2" in two bytes gives 01 A2: digits are lined up at the right, and a blank counts as 0.
void store_hexadecimal(const Field& field, std::span<char> target) {
  std::ranges::fill(target, '\0');
  std::size_t digits_left = field.text.size();
  for (const char c : field.text) {
    unsigned digit = 0;
    if (!is_one_of(c, BLANK_OR_TAB) && std::from_chars(&c, &c + 1, digit, 16).ec != std::errc{}) {
      reject(field, Code::not_hexadecimal, "is not a hexadecimal number");
    }
    const std::size_t bytes_to_the_right = --digits_left / 2;
    // Digits that do not fit on the left are dropped, though still checked: "12345" in two bytes
    // leaves 23 45.
    if (bytes_to_the_right >= target.size()) continue;
    char& byte = target[target.size() - 1 - bytes_to_the_right];
    byte = static_cast<char>(static_cast<unsigned char>(byte) * 16U + digit);
  }
}

}  // namespace vorkane
