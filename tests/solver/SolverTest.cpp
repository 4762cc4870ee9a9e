// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Solver.h"

#include <cmath>

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace kelvara {
namespace {

using test::CapturedMessages;

// Vectors are indexed from 1, so with n = 1 the unknown is x[1]. The first step solves the linear
// residual, and a second call is needed to see the residual under tolerance, so the iteration
// count and the callback calls are both 2 and no message is sent.
TEST(NewtonRaphson, LinearEquationTakesOneStepThenConfirms) {
    CapturedMessages msgs;
    TSolverVector x{};
    int calls = 0;
    std::uint8_t it = 0;
    // The arguments are the count of unknowns, the iteration limit, the residual tolerance, x
    // updated in place, the iterations used, and a callback filling F and J at v.
    const bool ok = NewtonRaphson(1, 100, 1e-6, x, it, [&](const TSolverVector& v, TSolverVector& F, TSolverMatrix& J) {
        ++calls;
        F[1] = v[1] - 2;
        J[1][1] = 1;
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(it, 2);
    EXPECT_EQ(calls, 2);
    EXPECT_DOUBLE_EQ(x[1], 2.0);
    EXPECT_TRUE(msgs.texts.empty());
}

// At x = 1 the residual -0.0005 is already within 1e-3, yet after one iteration x is 1.0005: the
// step from that iteration is added before the loop stops.
TEST(NewtonRaphson, StepIsAppliedEvenWhenTheGuessAlreadySolves) {
    // Residual tolerance passes at the guess, the step still moves x.
    TSolverVector x{};
    x[1] = 1.0;
    std::uint8_t it = 0;
    const bool ok = NewtonRaphson(1, 100, 1e-3, x, it, [](const TSolverVector& v, TSolverVector& F, TSolverMatrix& J) {
        F[1] = (v[1] - 1.0005);
        J[1][1] = 1;
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(it, 1);
    EXPECT_NEAR(x[1], 1.0005, 1e-15);
}

// The zero Jacobian makes the first inversion fail, so the solver returns false with it = 1,
// leaves x at 3 and sends only the inversion message.
TEST(NewtonRaphson, SingularJacobianStopsAtOnceAndLeavesX) {
    CapturedMessages msgs;
    TSolverVector x{};
    x[1] = 3;
    std::uint8_t it = 0;
    const bool ok = NewtonRaphson(1, 100, 1e-6, x, it, [](const TSolverVector&, TSolverVector& F, TSolverMatrix& J) {
        F[1] = 1;
        J[1][1] = 0;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(it, 1);
    EXPECT_EQ(x[1], 3);
    EXPECT_EQ(msgs.texts, std::vector<std::string>{"Jacobian invverse calc failed"});
    // Given failure at iteration 1, ReportSolverFailure reports a singular matrix rather than a
    // tolerance miss.
    ReportSolverFailure(ok, static_cast<std::int8_t>(it));
    EXPECT_EQ(msgs.texts.back(), "Singular matrix prevents finding solution");
}

// With limits 0, 1 and 5 the solve fails, and the count is at least 1, because a limit of 0 still
// runs one iteration. Each run still moves x down from 10.
TEST(NewtonRaphson, IterationLimitGivesFailureWithItsCount) {
    CapturedMessages msgs;
    for (int maxIter : {0, 1, 5}) {
        SCOPED_TRACE(maxIter);
        TSolverVector x{};
        x[1] = 10;
        std::uint8_t it = 0;
        // exp(x) - 1 = 0 converges slowly from 10.
        const bool ok = NewtonRaphson(1, maxIter, 1e-12, x, it, [](const TSolverVector& v, TSolverVector& F, TSolverMatrix& J) {
            F[1] = std::exp(v[1]) - 1;
            J[1][1] = std::exp(v[1]);
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(it, std::max(maxIter, 1));
        EXPECT_LT(x[1], 10);
    }
    // Discard drops the messages captured so far. Of the three reports, failure at 1 gives the
    // singular text, failure at 5 gives the tolerance text with its count, and success adds
    // nothing.
    msgs.Discard();
    ReportSolverFailure(false, 1);
    ReportSolverFailure(false, 5);
    ReportSolverFailure(true, 5);
    EXPECT_EQ(msgs.texts, (std::vector<std::string>{"Singular matrix prevents finding solution",
                                                     "Residual tolerance not met in 5 iterations"}));
}

// A NaN residual ends the solve as a success after one iteration, so a caller must check its
// residuals for NaN itself.
TEST(NewtonRaphson, NanResidualCountsAsConverged) {
    TSolverVector x{};
    std::uint8_t it = 0;
    const bool ok = NewtonRaphson(1, 100, 1e-6, x, it, [](const TSolverVector&, TSolverVector& F, TSolverMatrix& J) {
        F[1] = std::nan("");
        J[1][1] = 1;
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(it, 1);
}

// The second row of J is written only on the first call, yet the solve reaches sqrt(2) for both
// unknowns, so J keeps the entries the callback does not rewrite.
TEST(NewtonRaphson, TwoByTwoSystemAndUnwrittenEntriesKeepTheirValues) {
    // x^2 + y^2 = 4, x = y; the callback writes J[2][*] only at the first call.
    TSolverVector x{};
    x[1] = 1;
    x[2] = 1;
    int calls = 0;
    std::uint8_t it = 0;
    const bool ok = NewtonRaphson(2, 50, 1e-12, x, it, [&](const TSolverVector& v, TSolverVector& F, TSolverMatrix& J) {
        F[1] = v[1] * v[1] + v[2] * v[2] - 4;
        F[2] = v[1] - v[2];
        J[1][1] = 2 * v[1];
        J[1][2] = 2 * v[2];
        if (calls++ == 0) {
            J[2][1] = 1;
            J[2][2] = -1;
        }
    });
    EXPECT_TRUE(ok);
    EXPECT_NEAR(x[1], std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(x[2], std::sqrt(2.0), 1e-12);
}

// The inner solve uses vectors of its own inside the callback and settles b at 9. The outer solve
// is undisturbed and goes from 1 to 3.
TEST(NewtonRaphson, ResidualCallbackMayRunASolveOfItsOwn) {
    // Outer unknown a with a^2 = b where b solves b - 9 = 0 inside the callback.
    TSolverVector a{};
    a[1] = 1;
    std::uint8_t it = 0;
    const bool ok = NewtonRaphson(1, 100, 1e-10, a, it, [](const TSolverVector& v, TSolverVector& F, TSolverMatrix& J) {
        TSolverVector b{};
        std::uint8_t inner = 0;
        NewtonRaphson(1, 100, 1e-12, b, inner, [](const TSolverVector& w, TSolverVector& G, TSolverMatrix& K) {
            G[1] = w[1] - 9;
            K[1][1] = 1;
        });
        F[1] = v[1] * v[1] - b[1];
        J[1][1] = 2 * v[1];
    });
    EXPECT_TRUE(ok);
    EXPECT_NEAR(a[1], 3.0, 1e-10);
}

// The error codes are 1 for n = 0, 0 on success and 2 for a singular matrix. The swap matrix
// inverts to itself and A is not written. A pivot of 5e-11 also counts as singular.
TEST(InvertMatrix, CasesOfPivotingAndSingularity) {
    std::uint8_t err = 9;
    TSolverMatrix A{}, Inv{};
    InvertMatrix(0, A, Inv, err);
    EXPECT_EQ(err, 1);

    // Zero first pivot: the first usable row below is exchanged in.
    A[1][1] = 0; A[1][2] = 1; A[2][1] = 1; A[2][2] = 0;
    InvertMatrix(2, A, Inv, err);
    EXPECT_EQ(err, 0);
    EXPECT_DOUBLE_EQ(Inv[1][1], 0); EXPECT_DOUBLE_EQ(Inv[1][2], 1);
    EXPECT_DOUBLE_EQ(Inv[2][1], 1); EXPECT_DOUBLE_EQ(Inv[2][2], 0);
    EXPECT_EQ(A[1][1], 0) << "the caller's matrix is left alone";

    // The second row is twice the first, so the determinant is 0 and the code is 2.
    A[1][1] = 1; A[1][2] = 2; A[2][1] = 2; A[2][2] = 4;
    InvertMatrix(2, A, Inv, err);
    EXPECT_EQ(err, 2);

    TSolverMatrix one{};
    one[1][1] = 5e-11;
    InvertMatrix(1, one, Inv, err);
    EXPECT_EQ(err, 2);
}

// The first pivot is 0 here too, so the row exchange is checked on a full 4-by-4 through A·Inv.
TEST(InvertMatrix, ProductWithInverseIsIdentity) {
    TSolverMatrix A{}, Inv{};
    const double rows[4][4] = {{0, 2, 1, 3}, {4, 1, 0, 2}, {1, 0, 5, 1}, {2, 3, 1, 0}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) A[i + 1][j + 1] = rows[i][j];
    std::uint8_t err = 9;
    InvertMatrix(4, A, Inv, err);
    ASSERT_EQ(err, 0);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            double s = 0;
            for (int k = 1; k <= 4; ++k) s += A[i][k] * Inv[k][j];
            EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-13) << i << "," << j;
        }
}

// The values include 1e-11, 1e-10 and -1e-9, around the 5e-11 size that counts as singular, so
// both paths must agree on that decision as well as on the numbers.
TEST(InvertMatrix, TwoByTwoGivesExactlyTheGeneralElimination) {
    // The 2-by-2 case has a path of its own; embedded in a 3-by-3 identity the
    // general elimination runs the same operations, so the results agree to the bit.
    const double values[] = {0.0, 1e-11, -3.5, 2.0, 1e-10, 7.25, -1e-9, 4.0, 0.3};
    for (double a : values)
        for (double b : values)
            for (double c : values)
                for (double d : values) {
                    TSolverMatrix A{}, B{}, Inv2{}, Inv3{};
                    A[1][1] = B[1][1] = a;
                    A[1][2] = B[1][2] = b;
                    A[2][1] = B[2][1] = c;
                    A[2][2] = B[2][2] = d;
                    B[3][3] = 1;
                    std::uint8_t e2 = 9, e3 = 9;
                    InvertMatrix(2, A, Inv2, e2);
                    InvertMatrix(3, B, Inv3, e3);
                    ASSERT_EQ(e2, e3) << a << " " << b << " " << c << " " << d;
                    // When both paths report the same failure, the contents of Inv are not
                    // compared.
                    if (e2 != 0) continue;
                    for (int i = 1; i <= 2; ++i)
                        for (int j = 1; j <= 2; ++j) ASSERT_EQ(Inv2[i][j], Inv3[i][j]) << i << j;
                }
}

// The scan splits [from, to] into n equal steps. count holds the brackets wanted on entry and
// those found on return. Here x - 0.55 over [0, 1] in 10 steps changes sign between 0.5 and 0.6.
TEST(BracketRoots, FindsSignChangesInOrderUpToTheLimit) {
    TSolverVector lo{}, hi{};
    std::uint8_t count = 10;
    BracketRoots(0, 1, 10, lo, hi, count, [](double x) { return x - 0.55; });
    ASSERT_EQ(count, 1);
    EXPECT_NEAR(lo[1], 0.5, 1e-12);
    EXPECT_NEAR(hi[1], 0.6, 1e-12);

    // sin over [0.5, 10] changes sign near pi, 2 pi and 3 pi; at most two wanted.
    int evaluations = 0;
    count = 2;
    // The grid is 0.5, 1.5, ..., 10.5. pi lies in [2.5, 3.5] and 2 pi in [5.5, 6.5], so the scan
    // stops after evaluating 6.5, which makes 7 evaluations.
    BracketRoots(0.5, 10.5, 10, lo, hi, count, [&](double x) { ++evaluations; return std::sin(x); });
    ASSERT_EQ(count, 2);
    EXPECT_LT(lo[1], M_PI); EXPECT_GT(hi[1], M_PI);
    EXPECT_LT(lo[2], 2 * M_PI); EXPECT_GT(hi[2], 2 * M_PI);
    EXPECT_LT(evaluations, 11) << "the scan stops once enough brackets are found";

    // An exact zero at a grid point is not a strict sign change.
    count = 10;
    // The grid gives -1 at 0.4, 0 at 0.5 and 1 at 0.6, so no neighbouring pair has strictly
    // opposite signs.
    BracketRoots(0, 1, 10, lo, hi, count, [](double x) { return x < 0.45 ? -1.0 : (x < 0.55 ? 0.0 : 1.0); });
    EXPECT_EQ(count, 0);

    // With no brackets wanted, only the first point is evaluated and count stays 0.
    count = 0;
    evaluations = 0;
    BracketRoots(0, 1, 10, lo, hi, count, [&](double x) { ++evaluations; return x - 0.5; });
    EXPECT_EQ(count, 0);
    EXPECT_EQ(evaluations, 1);
}

}  // namespace
}  // namespace kelvara
