// Gauss-Jordan inversion that skips the zeros of a banded stiffness matrix.
#include "analysis/GaussJordan.h"

#include <algorithm>
#include <cstring>

#include "model/Require.h"

namespace {

void SetIdentity(double *A, int n, int stride) {
    for (int i = 0; i < n; ++i) {
        double *row = A + static_cast<long>(i) * stride;
        std::fill(row, row + n, 0.0);
        row[i] = 1.0;
    }
}

void SwapRows(double *M, int stride, int p, int q, int first, int last) {
    double *a = M + static_cast<long>(p) * stride;
    double *b = M + static_cast<long>(q) * stride;
    for (int j = first; j <= last; ++j) std::swap(a[j], b[j]);
}

// First row below p whose entry in column p is not zero, or n.
int ExchangeRow(const double *R, int n, int stride, int p) {
    int q = p + 1;
    while (q < n && R[static_cast<long>(q) * stride + p] == 0.0) ++q;
    return q;
}

// Pairs of doubles: plain IEEE products and differences, so every entry comes out as the
// one-at-a-time loop gives it.
typedef double Double2 __attribute__((vector_size(16)));

constexpr int Block = GaussJordanBlock;

// row[lo, hi) -= f[t] x S[t] for t = 0..m-1 in turn, each entry in the order of the pivots.
void SubtractScaledRows(double *__restrict row, int lo, int hi, const double *f, const double *const *S,
                        int m) {
    int j = lo;
    if (m == Block) {   // the usual case: four pivot rows and factors held in registers
        const double *S0 = S[0], *S1 = S[1], *S2 = S[2], *S3 = S[3];
        const Double2 f0 = {f[0], f[0]}, f1 = {f[1], f[1]}, f2 = {f[2], f[2]}, f3 = {f[3], f[3]};
        for (; j + 4 <= hi; j += 4) {
            Double2 x, y, s, t;
            std::memcpy(&x, row + j, sizeof x);
            std::memcpy(&y, row + j + 2, sizeof y);
            std::memcpy(&s, S0 + j, sizeof s);
            std::memcpy(&t, S0 + j + 2, sizeof t);
            x -= f0 * s;
            y -= f0 * t;
            std::memcpy(&s, S1 + j, sizeof s);
            std::memcpy(&t, S1 + j + 2, sizeof t);
            x -= f1 * s;
            y -= f1 * t;
            std::memcpy(&s, S2 + j, sizeof s);
            std::memcpy(&t, S2 + j + 2, sizeof t);
            x -= f2 * s;
            y -= f2 * t;
            std::memcpy(&s, S3 + j, sizeof s);
            std::memcpy(&t, S3 + j + 2, sizeof t);
            x -= f3 * s;
            y -= f3 * t;
            std::memcpy(row + j, &x, sizeof x);
            std::memcpy(row + j + 2, &y, sizeof y);
        }
    }
    for (; j + 2 <= hi; j += 2) {
        Double2 x;
        std::memcpy(&x, row + j, sizeof x);
        for (int t = 0; t < m; ++t) {
            Double2 s;
            std::memcpy(&s, S[t] + j, sizeof s);
            x -= Double2{f[t], f[t]} * s;
        }
        std::memcpy(row + j, &x, sizeof x);
    }
    for (; j < hi; ++j) {
        double x = row[j];
        for (int t = 0; t < m; ++t) x -= f[t] * S[t][j];
        row[j] = x;
    }
}

// row -= f x pivotRow over count entries.
void SubtractScaledRow(double *row, const double *pivotRow, double f, int count) {
    SubtractScaledRows(row, 0, count, &f, &pivotRow, 1);
}

// Eliminates R alone (A never feeds back into it). Column p keeps the factors of pivot p,
// row by row as they stood at that pivot; columns before a pivot are not read again.
int16_t EliminateR(double *R, int n, int stride, GaussJordanWork &work) {
    // Below pivot p, A's columns past p are still those of the identity, except for rows an
    // exchange has brought up from further down: `highest` is the furthest such row.
    int highest = 0;
    for (int p = 0; p < n; ++p) {
        double *Rp = R + static_cast<long>(p) * stride;
        work.exchange[p] = -1;
        if (Rp[p] == 0.0) {
            const int q = ExchangeRow(R, n, stride, p);
            if (q >= n) {
                work.emptyPivot = p;
                return 0;
            }
            SwapRows(R, stride, p, q, p, n - 1);
            work.exchange[p] = q;
            highest = std::max(highest, q);
        }
        work.live[p] = std::max(p, highest) + 1;
        const double pivot = Rp[p];
        work.pivot[p] = pivot;
        for (int j = p + 1; j < n; ++j) Rp[j] /= pivot;
        // The pivot row ends in zeros past its band; they change no other row.
        int end = n;
        while (end > p + 1 && Rp[end - 1] == 0.0) --end;
        for (int r = 0; r < n; ++r) {
            if (r == p) continue;
            double *Rr = R + static_cast<long>(r) * stride;
            const double f = Rr[p];
            if (f != 0.0) SubtractScaledRow(Rr + p + 1, Rp + p + 1, f, end - p - 1);
        }
    }
    return 1;
}

// Applies pivots first..last-1 (no exchange among them) to A.
void ApplyBlock(const double *R, double *A, int n, int stride, int first, int last, GaussJordanWork &work) {
    auto factor = [&](int row, int pivot) { return R[static_cast<long>(row) * stride + pivot]; };
    // The block's own pivot rows, one step after the other, keeping each as its step left it.
    for (int q = first; q < last; ++q) {
        double *Aq = A + static_cast<long>(q) * stride;
        for (int earlier = first; earlier < q; ++earlier)
            if (const double f = factor(q, earlier); f != 0.0)
                SubtractScaledRow(Aq, work.snapshot[earlier - first], f, work.live[earlier]);
        for (int j = 0; j < work.live[q]; ++j) Aq[j] /= work.pivot[q];
        std::memcpy(work.snapshot[q - first], Aq, sizeof(double) * static_cast<size_t>(work.live[q]));
    }
    for (int q = first; q < last; ++q) {
        double *Aq = A + static_cast<long>(q) * stride;
        for (int later = q + 1; later < last; ++later)
            if (const double f = factor(q, later); f != 0.0)
                SubtractScaledRow(Aq, work.snapshot[later - first], f, work.live[later]);
    }
    // Every other row: all the block's pivots in one pass. A pivot's live columns grow with
    // the pivot, so the row splits into stretches that fewer and fewer pivots reach.
    for (int r = 0; r < n; ++r) {
        if (r >= first && r < last) continue;
        double f[Block];
        const double *S[Block];
        int live[Block];
        int m = 0;
        for (int q = first; q < last; ++q)
            if (const double value = factor(r, q); value != 0.0) {
                f[m] = value;
                S[m] = work.snapshot[q - first];
                live[m] = work.live[q];
                ++m;
            }
        double *Ar = A + static_cast<long>(r) * stride;
        int lo = 0;
        for (int t = 0; t < m; ++t) {
            SubtractScaledRows(Ar, lo, live[t], f + t, S + t, m - t);
            lo = std::max(lo, live[t]);
        }
    }
}

}  // namespace

int16_t InvertGaussJordan(double *R, double *A, int n, int stride, GaussJordanWork &work) {
    Require(n <= GaussJordanMaxOrder, "equation count");
    if (EliminateR(R, n, stride, work) == 0) return 0;
    SetIdentity(A, n, stride);
    for (int p = 0; p < n;) {
        if (const int q = work.exchange[p]; q >= 0) SwapRows(A, stride, p, q, 0, work.live[p] - 1);
        int last = p + 1;
        while (last < n && last - p < Block && work.exchange[last] < 0) ++last;
        ApplyBlock(R, A, n, stride, p, last, work);
        p = last;
    }
    return 1;
}
