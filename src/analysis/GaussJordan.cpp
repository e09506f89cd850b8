// Gauss-Jordan inversion in two forms: the plain elimination and the one that skips zeros.
#include "analysis/GaussJordan.h"

#include <algorithm>
#include <cstring>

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

// row -= f x pivotRow over count entries, two at a time. The pairs are plain IEEE products
// and differences, so every entry comes out as the one-at-a-time loop gives it.
typedef double Double2 __attribute__((vector_size(16)));

void SubtractScaledRow(double *__restrict row, const double *__restrict pivotRow, double f,
                       int count) {
    const Double2 factor = {f, f};
    int j = 0;
    for (; j + 4 <= count; j += 4) {
        Double2 r0, r1, p0, p1;
        std::memcpy(&r0, row + j, sizeof r0);
        std::memcpy(&r1, row + j + 2, sizeof r1);
        std::memcpy(&p0, pivotRow + j, sizeof p0);
        std::memcpy(&p1, pivotRow + j + 2, sizeof p1);
        r0 -= factor * p0;
        r1 -= factor * p1;
        std::memcpy(row + j, &r0, sizeof r0);
        std::memcpy(row + j + 2, &r1, sizeof r1);
    }
    for (; j < count; ++j) row[j] -= f * pivotRow[j];
}

}  // namespace

int16_t InvertGaussJordan(double *R, double *A, int n, int stride) {
    SetIdentity(A, n, stride);
    // Below pivot p, A's columns past p are still those of the identity, except for rows an
    // exchange has brought up from further down: `highest` is the furthest such row.
    int highest = 0;
    for (int p = 0; p < n; ++p) {
        double *Rp = R + static_cast<long>(p) * stride;
        double *Ap = A + static_cast<long>(p) * stride;
        if (Rp[p] == 0.0) {
            const int q = ExchangeRow(R, n, stride, p);
            if (q >= n) return 0;
            // Columns before p of R are no longer read; A's rows p and q end by column q.
            SwapRows(R, stride, p, q, p, n - 1);
            SwapRows(A, stride, p, q, 0, std::max(highest, q));
            highest = std::max(highest, q);
        }
        const int live = std::max(p, highest) + 1;   // A's columns that may be non-zero
        const double pivot = Rp[p];
        for (int j = p; j < n; ++j) Rp[j] /= pivot;
        for (int j = 0; j < live; ++j) Ap[j] /= pivot;
        // R's pivot row ends in zeros past its band; they change no other row.
        int end = n;
        while (end > p + 1 && Rp[end - 1] == 0.0) --end;
        for (int r = 0; r < n; ++r) {
            if (r == p) continue;
            double *Rr = R + static_cast<long>(r) * stride;
            const double f = Rr[p];
            if (f == 0.0) continue;
            SubtractScaledRow(Rr + p, Rp + p, f, end - p);
            SubtractScaledRow(A + static_cast<long>(r) * stride, Ap, f, live);
        }
    }
    return 1;
}

int16_t InvertGaussJordanPlain(double *R, double *A, int n, int stride) {
    SetIdentity(A, n, stride);
    for (int p = 0; p < n; ++p) {
        double *Rp = R + static_cast<long>(p) * stride;
        double *Ap = A + static_cast<long>(p) * stride;
        if (Rp[p] == 0.0) {
            const int q = ExchangeRow(R, n, stride, p);
            if (q >= n) return 0;
            SwapRows(R, stride, p, q, 0, n - 1);
            SwapRows(A, stride, p, q, 0, n - 1);
        }
        const double pivot = Rp[p];
        for (int j = 0; j < n; ++j) Rp[j] /= pivot;
        for (int j = 0; j < n; ++j) Ap[j] /= pivot;
        for (int r = 0; r < n; ++r) {
            if (r == p) continue;
            double *Rr = R + static_cast<long>(r) * stride;
            double *Ar = A + static_cast<long>(r) * stride;
            const double f = Rr[p];
            for (int j = 0; j < n; ++j) Rr[j] -= f * Rp[j];
            for (int j = 0; j < n; ++j) Ar[j] -= f * Ap[j];
        }
    }
    return 1;
}
