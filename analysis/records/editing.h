// How a value is shown in an output field. Each result has exactly `width` characters: a number is
// right-justified, or replaced by asterisks if it does not fit.
#pragma once

#include <string>
#include <string_view>

namespace vorkane {

// Iw.m
std::string edit_whole(int value, int width, int least_digits);

// Fw.d: rounded half-up to at most 7 significant digits, with no zero before the point.
std::string edit_real(float value, int width, int decimals);

// Aw: a longer text is cut, a shorter one is right-justified.
std::string edit_text(std::string_view text, int width);

}  // namespace vorkane
