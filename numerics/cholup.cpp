// The Cholesky factorisation, row by row and without pivoting.
//
// An inner product is rounded to 32 bits after each term, and an element of U once more.
#include "numerics/cholup.h"

#include <cmath>

#include "numerics/precision.h"

namespace vorkane {
namespace {

// What the rows of U above row i leave of A(i, j).
long double remainder(const Matrix& A, const Matrix& U, int i, int j) {
  float s = 0;
  for (int k = 1; k < i; ++k) s = single(ext(U(k, i)) * U(k, j) + s);
  return ext(A(i, j)) - s;
}

}  // namespace

void cholup(const Matrix& A, int n, Matrix& U) {
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j < i; ++j) U(i, j) = 0;
    U(i, i) = single(std::sqrt(remainder(A, U, i, i)));
    for (int j = i + 1; j <= n; ++j) U(i, j) = single(remainder(A, U, i, j) / U(i, i));
  }
}

}  // namespace vorkane
