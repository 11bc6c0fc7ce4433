/*
 * Works out swept angles, dense matrix inverses and products, and binomials. The matrix functions
 * build their result in a separate matrix and move it into place last, so they can read their
 * input to the end.
 */
#include "core/math/plexara_math.h"

double PlexaraMath::AngleSwept(float x0, float y0, float x1, float y1) {
    const Point3d from{x0, y0, 0}, to{x1, y1, 0};
    const double lengths = Norm(from) * Norm(to);
    if (lengths == 0) return 0;
    // Rounding can push the cosine just past 1, where acos gives no number; hence the clamp. From
    // (1, 0) to (0, -1) acos gives 90, the cross product points down, and the result is 270.
    const double angle = RtoD(std::acos(std::clamp(Dot(from, to) / lengths, -1.0, 1.0)));
    const bool clockwise = Cross(from, to).z < 0;
    return clockwise ? 360 - angle : angle;
}

void PlexaraMath::InvertMatrix(DenseMatrix& m) {
    const int n = m.Rows;
    DenseMatrix inverse(n, n);
    for (int i = 0; i < n; ++i) inverse.At(i, i) = 1;

    const auto eliminate = [&](int row, int pivotRow) {
        // A copy, because the loop below changes this very element.
        const double factor = m.At(row, pivotRow);
        if (factor == 0) return;  // true of nearly all rows of a banded matrix
        for (DenseMatrix* side : {&m, &inverse})
            for (int column = 0; column < n; ++column)
                side->At(row, column) -= factor * side->At(pivotRow, column);
    };
    // Going down leaves ones on the diagonal and zeros below it; the second pass goes up from the
    // last row and clears what is above.
    for (int i = 0; i < n; ++i) {
        const double pivot = m.At(i, i);
        for (DenseMatrix* side : {&m, &inverse})
            for (int column = 0; column < n; ++column) side->At(i, column) /= pivot;
        for (int row = i + 1; row < n; ++row) eliminate(row, i);
    }
    for (int i = n - 1; i > 0; --i)
        for (int row = 0; row < i; ++row) eliminate(row, i);
    m = std::move(inverse);
}

void PlexaraMath::MultMatrix(const DenseMatrix& a, const DenseMatrix& b, DenseMatrix& out) {
    if (a.Columns != b.Rows) return;
    DenseMatrix product(a.Rows, b.Columns);
    for (int row = 0; row < a.Rows; ++row)
        for (int k = 0; k < a.Columns; ++k)
            for (int column = 0; column < b.Columns; ++column)
                product.At(row, column) += a.At(row, k) * b.At(k, column);
    out = std::move(product);
}

double PlexaraMath::Comb(int n, int k) {
    double ways = 1;
    // After step i, `ways` is n - k + i over i. For 5 over 2 it goes from 4 to 4 * 5 / 2 = 10.
    for (int i = 1; i <= k; ++i) ways *= double(n - k + i) / i;
    return ways;
}

int PlexaraMath::Factorial(int n) { return n <= 1 ? 1 : n * Factorial(n - 1); }
