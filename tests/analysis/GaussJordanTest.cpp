// The inversion that skips zeros against the plain elimination, and against known inverses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "analysis/GaussJordan.h"
#include "support/TestSupport.h"

namespace {

using Matrix = std::vector<double>;

// Banded, symmetric and diagonally dominant, like a stiffness matrix: no exchange needed.
Matrix BandedStiffness(int n, int band, std::mt19937 &random) {
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    Matrix R(static_cast<size_t>(n * n), 0.0);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n && j <= i + band; ++j)
            R[static_cast<size_t>(i * n + j)] = R[static_cast<size_t>(j * n + i)] = value(random);
    for (int i = 0; i < n; ++i) R[static_cast<size_t>(i * n + i)] = 2 * band * 1000.0 + std::abs(value(random));
    return R;
}

// Sparse, unsymmetric, with zeros on the diagonal so that rows must be exchanged, some of
// them from far below the pivot.
Matrix NeedsExchanges(int n, std::mt19937 &random) {
    std::uniform_real_distribution<double> value(-10.0, 10.0);
    std::uniform_int_distribution<int> chance(0, 9);
    Matrix R(static_cast<size_t>(n * n), 0.0);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (chance(random) < 3) R[static_cast<size_t>(i * n + j)] = value(random);
    for (int i = 0; i < n; i += 3) R[static_cast<size_t>(i * n + i)] = 0.0;
    // A column that only a row far down can pivot.
    for (int i = 0; i < n - 1; ++i) R[static_cast<size_t>(i * n + 1)] = 0.0;
    R[static_cast<size_t>((n - 1) * n + 1)] = 3.0;
    return R;
}

// The textbook elimination over every row and column, with the same rule for exchanges:
// the reference for the solver's loops that skip zeros.
int16_t InvertGaussJordanPlain(double *R, double *A, int n) {
    auto entry = [n](double *M, int row, int column) -> double & { return M[static_cast<size_t>(row * n + column)]; };
    std::fill(A, A + static_cast<size_t>(n * n), 0.0);
    for (int i = 0; i < n; ++i) entry(A, i, i) = 1.0;
    for (int p = 0; p < n; ++p) {
        if (entry(R, p, p) == 0.0) {
            int q = p + 1;
            while (q < n && entry(R, q, p) == 0.0) ++q;
            if (q >= n) return 0;
            for (int j = 0; j < n; ++j) {
                std::swap(entry(R, p, j), entry(R, q, j));
                std::swap(entry(A, p, j), entry(A, q, j));
            }
        }
        const double pivot = entry(R, p, p);
        for (int j = 0; j < n; ++j) entry(R, p, j) /= pivot;
        for (int j = 0; j < n; ++j) entry(A, p, j) /= pivot;
        for (int r = 0; r < n; ++r) {
            if (r == p) continue;
            const double f = entry(R, r, p);
            for (int j = 0; j < n; ++j) entry(R, r, j) -= f * entry(R, p, j);
            for (int j = 0; j < n; ++j) entry(A, r, j) -= f * entry(A, p, j);
        }
    }
    return 1;
}

struct Inversion {
    int16_t status;
    Matrix A;
};

Inversion Invert(Matrix R, int n, bool plain) {
    Inversion result{0, Matrix(static_cast<size_t>(n * n))};
    auto work = std::make_unique<GaussJordanWork>();
    result.status = plain ? InvertGaussJordanPlain(R.data(), result.A.data(), n)
                          : InvertGaussJordan(R.data(), result.A.data(), n, n, *work);
    return result;
}

// Same bits in every entry; an exact zero may differ only in its sign.
void ExpectSameInverse(const Matrix &fast, const Matrix &plain) {
    int differing = 0;
    for (size_t i = 0; i < fast.size(); ++i) {
        const bool same = BitsOf(fast[i]) == BitsOf(plain[i]) ||
                          (fast[i] == 0.0 && plain[i] == 0.0);
        if (!same) ++differing;
    }
    EXPECT_EQ(differing, 0);
}

// D = A F summed in double as the solver does; the displacements must agree bit for bit.
void ExpectSameSolution(const Matrix &fast, const Matrix &plain, int n) {
    for (int i = 0; i < n; ++i) {
        double a = 0.0, b = 0.0;
        for (int j = 0; j < n; ++j) {
            const double load = 1.0 + j % 7;
            a += load * fast[static_cast<size_t>(i * n + j)];
            b += load * plain[static_cast<size_t>(i * n + j)];
        }
        EXPECT_EQ(BitsOf(a), BitsOf(b)) << i;
    }
}

}  // namespace

TEST(GaussJordan, FastLoopsMatchPlainEliminationBitForBit) {
    std::mt19937 random(1977);
    for (int trial = 0; trial < 12; ++trial) {
        SCOPED_TRACE(trial);
        const int n = 5 + trial * 23;
        const Matrix R = trial % 2 == 0 ? BandedStiffness(n, 3 + trial % 5, random) : NeedsExchanges(n, random);
        const Inversion fast = Invert(R, n, false), plain = Invert(R, n, true);
        ASSERT_EQ(fast.status, plain.status);
        EXPECT_EQ(fast.status, 1);
        ExpectSameInverse(fast.A, plain.A);
        ExpectSameSolution(fast.A, plain.A, n);
    }
}

TEST(GaussJordan, ExchangedRowsStillGiveTheInverse) {
    // [[0 1 0] [0 0 2] [4 0 0]] needs two exchanges; its inverse is known by hand.
    const Matrix R = {0, 1, 0, 0, 0, 2, 4, 0, 0};
    const Matrix expected = {0, 0, 0.25, 1, 0, 0, 0, 0.5, 0};
    for (bool plain : {false, true}) {
        const Inversion result = Invert(R, 3, plain);
        ASSERT_EQ(result.status, 1);
        for (size_t i = 0; i < 9; ++i) EXPECT_EQ(result.A[i], expected[i]) << i;
    }
}

TEST(GaussJordan, ColumnWithoutPivotIsSingular) {
    // The second column is zero from the diagonal down once the first is eliminated.
    const Matrix R = {2, 4, 1, 1, 2, 5, 3, 6, 0};
    for (bool plain : {false, true}) EXPECT_EQ(Invert(R, 3, plain).status, 0);
    // An empty matrix (every freedom restrained) inverts trivially.
    EXPECT_EQ(Invert(Matrix{}, 0, false).status, 1);
}
