// Small helpers for the blank-filled, case-blind texts of names, formats and fields.
#pragma once

#include <cctype>
#include <string_view>

namespace vorkane {

inline constexpr std::string_view BLANK_OR_TAB = " \t";
inline constexpr std::string_view DIGITS = "0123456789";

inline bool is_one_of(char c, std::string_view characters) {
  return characters.find(c) != std::string_view::npos;
}

// The cast matters where char is signed: std::toupper is undefined for a negative value other than
// EOF.
inline char upper_case(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// If nothing is to be kept, `start` is npos, with which substr would throw; text.size() gives an
// empty view instead.
inline std::string_view without_leading(std::string_view text, std::string_view characters) {
  const std::size_t start = text.find_first_not_of(characters);
  return text.substr(start == std::string_view::npos ? text.size() : start);
}

// The result is a view into `text`, and is empty if each character is one of `characters`.
inline std::string_view without_trailing(std::string_view text, std::string_view characters) {
  const std::size_t last = text.find_last_not_of(characters);
  return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

inline std::string_view trimmed(std::string_view text) {
  return without_leading(without_trailing(text, " "), " ");
}

}  // namespace vorkane
