// Gauss-Jordan inversion of the reduced stiffness matrix: no pivot search, and rows are
// exchanged only when a pivot is exactly zero.
#pragma once

#include <cstdint>

#include "model/Model.h"

// The largest system: three equations for every joint the JointTable can hold.
constexpr int GaussJordanMaxOrder = 3 * JointCapacity;

// Pivots handled in one pass over A: each row of A is read and written once per block.
constexpr int GaussJordanBlock = 4;   // the kernel is written out for four

// What the elimination of R leaves for the pass over A; room for the largest system. The
// caller owns it, so inversions on separate workspaces may run at the same time.
struct GaussJordanWork {
    double pivot[GaussJordanMaxOrder];   // each pivot as divided by, after any exchange
    int exchange[GaussJordanMaxOrder];   // row exchanged with the pivot row, or -1
    int live[GaussJordanMaxOrder];       // A's columns that may be non-zero at the pivot
    double snapshot[GaussJordanBlock][GaussJordanMaxOrder];   // pivot rows of A as their step left them
    int emptyPivot;                      // after a return of 0: the pivot column found empty
};

// R and A are n x n, row after row, `stride` doubles apart. A becomes the inverse of R and
// R is used up. Returns 1 when inverted, 0 when a pivot column has no non-zero entry at or
// below the diagonal (the structure is a mechanism).
// R is eliminated first; then A takes four pivots per pass. Each row operation touches only
// the columns that can be non-zero at its pivot and rows with a zero factor are skipped,
// which leaves every non-zero value exactly as the plain elimination gives it (only the sign
// of an exact zero may differ, which no sum of products can show) while all values are finite.
// After a return of 1, work.pivot[0..n-1] holds the pivots.
int16_t InvertGaussJordan(double *R, double *A, int n, int stride, GaussJordanWork &work);
