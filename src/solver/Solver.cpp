#include "solver/Solver.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "messages/Messages.h"

namespace kelvara {

namespace {
constexpr double kPivotMin = 1e-10;
}

bool NewtonRaphson(int n, int maxIter, double tol, TSolverVector& x, std::uint8_t& iterations,
                   TSystemEquations system) {
    TSolverVector F{};
    TSolverMatrix J{};
    TSolverMatrix Inv{};
    TSolverVector step{};
    TSolverVector minusF{};
    std::uint8_t err = 0;
    std::uint8_t k = 0;
    bool converged = false;
    for (;;) {
        ++k;
        system(x, F, J);
        InvertMatrix(n, J, Inv, err);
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
    err = 0;
    if (n < 1) {
        err = 1;
        return;
    }
    Inv = TSolverMatrix{};
    for (int i = 1; i <= n; ++i) Inv[i][i] = 1.0;
    if (n == 1) {
        if (std::fabs(A[1][1]) < kPivotMin)
            err = 2;
        else
            Inv[1][1] = 1.0 / A[1][1];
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
            std::swap(A[r], A[i]);
            std::swap(Inv[r], Inv[i]);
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
