// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pure fluids remember their last saturation point, so a benchmark repeating
// one argument would time the remembered answer. Alternating between a value and
// its neighbouring double keeps every call a cold one at (almost) the same state.

#include <cmath>

namespace kelvara::bench {

class Alternate {
public:
    explicit Alternate(double v) : values_{v, std::nextafter(v, 2 * v + 1)} {}
    double operator()() { return values_[flip_ ^= 1]; }

private:
    double values_[2];
    int flip_ = 0;
};

// Values that step away from a start and come back after a thousand steps: an
// input a user keeps changing. A column remembers its latest reflux searches
// (over a hundred), so a benchmark that came back to a value sooner would time
// that memory.
class Drift {
public:
    Drift(double start, double step) : start_(start), step_(step) {}
    double operator()() { return start_ + step_ * (k_++ % 1000); }

private:
    double start_, step_;
    int k_ = 0;
};

}  // namespace kelvara::bench
