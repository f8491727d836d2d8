// Where a value is rounded is part of the definition of every result.
//
// Reals are stored in 32 bits. One step of a computation is one expression, carried at extended
// precision (64-bit significand) and rounded once, when it is stored:
//
//     sum = single(ext(x) * y + sum);
//
// Without ext, x * y would be rounded to 32 bits before the addition.
#pragma once

namespace vorkane {

// Widens a stored value, exactly.
constexpr long double ext(long double value) { return value; }

// Rounds to the nearest 32-bit real.
constexpr float single(long double value) { return static_cast<float>(value); }

}  // namespace vorkane
