// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Solver.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "messages/Messages.h"

namespace kelvara {

namespace {
constexpr double kPivotMin = 1e-10;
}

namespace {

// Gauss-Jordan elimination on the leading n-by-n block of A, in place. Only that
// block of Inv is written: the entries outside it are never read by a solve.
void InvertBlock(int n, TSolverMatrix& A, TSolverMatrix& Inv, std::uint8_t& err) {
    err = 0;
    if (n < 1) {
        err = 1;
        return;
    }
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) Inv[i][j] = i == j ? 1.0 : 0.0;
    if (n == 1) {
        if (std::fabs(A[1][1]) < kPivotMin)
            err = 2;
        else
            Inv[1][1] = 1.0 / A[1][1];
        return;
    }
    if (n == 2) {
        // The ammonia-water saturation solves invert a 2-by-2 matrix hundreds of
        // thousands of times per column; the same elimination, step for step, on scalars.
        double a11 = A[1][1], a12 = A[1][2], a21 = A[2][1], a22 = A[2][2];
        double i11 = 1, i12 = 0, i21 = 0, i22 = 1;
        if (std::fabs(a11) < kPivotMin) {
            if (!(std::fabs(a21) > kPivotMin)) {
                err = 2;
                return;
            }
            std::swap(a11, a21);
            std::swap(a12, a22);
            std::swap(i11, i21);
            std::swap(i12, i22);
        }
        double p = a11;
        a11 /= p;
        a12 /= p;
        i11 /= p;
        i12 /= p;
        if (std::fabs(a21) > kPivotMin) {
            const double f = -a21 / a11;
            a21 += f * a11;
            a22 += f * a12;
            i21 += f * i11;
            i22 += f * i12;
        }
        if (std::fabs(a22) < kPivotMin) {
            err = 2;
            return;
        }
        p = a22;
        a21 /= p;
        a22 /= p;
        i21 /= p;
        i22 /= p;
        if (std::fabs(a12) > kPivotMin) {
            const double f = -a12 / a22;
            a11 += f * a21;
            a12 += f * a22;
            i11 += f * i21;
            i12 += f * i22;
        }
        Inv[1][1] = i11;
        Inv[1][2] = i12;
        Inv[2][1] = i21;
        Inv[2][2] = i22;
        return;
    }
    for (int i = 1; i <= n && err == 0; ++i) {
        if (std::fabs(A[i][i]) < kPivotMin) {
            // First usable row below, not the largest pivot.
            int r = i + 1;
            while (r <= n && !(std::fabs(A[r][i]) > kPivotMin)) ++r;
            if (r > n) {
                err = 2;
                break;
            }
            for (int c = 1; c <= n; ++c) {
                std::swap(A[r][c], A[i][c]);
                std::swap(Inv[r][c], Inv[i][c]);
            }
        }
        const double p = A[i][i];
        for (int c = 1; c <= n; ++c) {
            A[i][c] /= p;
            Inv[i][c] /= p;
        }
        for (int j = 1; j <= n; ++j) {
            if (j == i || !(std::fabs(A[j][i]) > kPivotMin)) continue;
            const double f = -A[j][i] / A[i][i];
            for (int c = 1; c <= n; ++c) {
                A[j][c] += f * A[i][c];
                Inv[j][c] += f * Inv[i][c];
            }
        }
    }
}

}  // namespace

bool NewtonRaphson(int n, int maxIter, double tol, TSolverVector& x, std::uint8_t& iterations,
                   TSystemEquations system) {
    // The callback sees F and J whole, zero before the first iteration; the
    // inverse and the work copy are only ever used on the leading n-by-n block.
    if (n > kSolverMaxSize) n = kSolverMaxSize;
    TSolverVector F{};
    TSolverMatrix J{};
    TSolverMatrix work;
    TSolverMatrix Inv;
    TSolverVector step;
    TSolverVector minusF;
    std::uint8_t err = 0;
    std::uint8_t k = 0;
    bool converged = false;
    for (;;) {
        ++k;
        system(x, F, J);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) work[i][j] = J[i][j];
        InvertBlock(n, work, Inv, err);
        if (err != 0) {
            ShowMessage("Jacobian invverse calc failed");
            converged = false;
            break;
        }
        for (int i = 1; i <= n; ++i) minusF[i] = -F[i];
        for (int i = 1; i <= n; ++i) {
            double d = 0.0;
            for (int j = 1; j <= n; ++j) d += Inv[i][j] * minusF[j];
            step[i] = d;
        }
        for (int i = 1; i <= n; ++i) x[i] += step[i];
        // Residuals of this iteration, taken before the step; NaN never exceeds tol.
        converged = true;
        for (int i = 1; i <= n; ++i) {
            if (std::fabs(F[i]) > tol) {
                converged = false;
                break;
            }
        }
        if (converged || k >= maxIter) break;
    }
    iterations = k;
    return converged;
}

void InvertMatrix(int n, TSolverMatrix A, TSolverMatrix& Inv, std::uint8_t& err) {
    Inv = TSolverMatrix{};
    if (n > kSolverMaxSize) n = kSolverMaxSize;
    InvertBlock(n, A, Inv, err);
}

void ReportSolverFailure(bool converged, std::int8_t iterations) {
    if (converged) return;
    if (iterations <= 1) {
        ShowMessage("Singular matrix prevents finding solution");
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "Residual tolerance not met in %d iterations", static_cast<int>(iterations));
    ShowMessage(text);
}

void BracketRoots(double a, double b, std::int8_t N, TSolverVector& lows, TSolverVector& highs,
                  std::uint8_t& count, TScalarFunction f) {
    const double h = (b - a) / N;
    double f0 = f(a);
    double x = a;
    const std::uint8_t max = count;
    count = 0;
    for (int i = 1; i <= N && count != max; ++i) {
        x += h;
        const double f1 = f(x);
        if (f1 * f0 < 0.0) {
            ++count;
            if (count <= kSolverMaxSize) {
                lows[count] = x - h;
                highs[count] = x;
            }
        }
        f0 = f1;
    }
}

}  // namespace kelvara
