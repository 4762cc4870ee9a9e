// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Newton-Raphson for small non-linear systems (at most ten equations), the
// Gauss-Jordan inversion it uses, the standard non-convergence messages and a
// sign-change scan for functions of one variable.
//
// Vectors and matrices are indexed from 1, as in the equations: entry 0 (row 0,
// column 0) is never read nor written. Everything lives on the caller's stack,
// so a residual callback may itself run solves (re-entrant).

#include <array>
#include <cstdint>

#include "solver/FunctionRef.h"

namespace kelvara {

inline constexpr int kSolverMaxSize = 10;

using TSolverVector = std::array<double, kSolverMaxSize + 1>;
using TSolverMatrix = std::array<TSolverVector, kSolverMaxSize + 1>;

// Residuals F[1..n] and Jacobian J[i][j] = dF[i]/dx[j] at x. Entries not written
// keep their value of the previous call (zero before the first).
using TSystemEquations = FunctionRef<void(const TSolverVector& x, TSolverVector& F, TSolverMatrix& J)>;
using TScalarFunction = FunctionRef<double(double)>;

// Solves F(x) = 0 from the guess in x; x holds the last iterate on return.
// True when every |F[i]| <= tol at the start of the last iteration (the Newton
// step of that iteration is applied all the same). The iteration counter is one byte.
bool NewtonRaphson(int n, int maxIter, double tol, TSolverVector& x, std::uint8_t& iterations,
                   TSystemEquations system);

// Gauss-Jordan inversion of the leading n-by-n block of A (taken by value).
// err: 0 success, 1 n below 1, 2 singular (no pivot above 1e-10 in magnitude).
void InvertMatrix(int n, TSolverMatrix A, TSolverMatrix& Inv, std::uint8_t& err);

// Shows the standard message when converged is false; does nothing otherwise.
void ReportSolverFailure(bool converged, std::int8_t iterations);

// Scans [a, b] in N equal steps and records the sub-intervals where f changes
// sign strictly, at most count of them (count returns the number found).
void BracketRoots(double a, double b, std::int8_t N, TSolverVector& lows, TSolverVector& highs,
                  std::uint8_t& count, TScalarFunction f);

}  // namespace kelvara
