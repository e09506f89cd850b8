// Gauss-Jordan inversion of the reduced stiffness matrix: no pivot search, and rows are
// exchanged only when a pivot is exactly zero.
#pragma once

#include <cstdint>

#include "model/Model.h"

// The largest system: three equations for every joint the JointTable can hold.
constexpr int GaussJordanMaxOrder = 3 * JointCapacity;

// R and A are n x n, row after row, `stride` doubles apart. A becomes the inverse of R and
// R is used up. Returns 1 when inverted, 0 when a pivot column has no non-zero entry at or
// below the diagonal (the structure is a mechanism).
// R is eliminated first; then A takes four pivots per pass. Each row operation touches only
// the columns that can be non-zero at its pivot and rows with a zero factor are skipped,
// which leaves every non-zero value exactly as the plain elimination gives it (only the sign
// of an exact zero may differ, which no sum of products can show) while all values are finite.
int16_t InvertGaussJordan(double *R, double *A, int n, int stride);

// The same elimination over every row and column: the reference for the loops above.
int16_t InvertGaussJordanPlain(double *R, double *A, int n, int stride);
