#pragma once
// Helpers shared by the sources of the ammonia-water model (not part of its interface).

#include <cmath>

#include <string_view>
#include <utility>

#include "messages/Messages.h"

namespace kelvara::nh3detail {

// A fraction z in (0, 1) is solved through an unbounded unknown u with
// z = (tanh u + 1)/2, so that Newton steps can never leave the open interval.
inline double FractionFromU(double u) { return (std::tanh(u) + 1) / 2; }
inline double UFromFraction(double z) { return std::atanh(2 * z - 1); }
// dz/du, the factor of the Jacobian column of such an unknown.
inline double FractionSlope(double u) {
    const double c = std::cosh(u);
    return 1 / (2 * c * c);
}

// Silences the messages shown during its lifetime, for a solve that is only a
// first attempt: a solve shows messages only when it fails, and then its result
// is replaced by that of a second attempt, whose messages are the ones the user
// sees. (Dropping them outright rather than holding them back spares the
// allocation of keeping texts that would be thrown away.)
class TFirstAttempt {
public:
    TFirstAttempt() : previous_(SetMessageSink([](std::string_view) {})) {}
    ~TFirstAttempt() { End(); }
    TFirstAttempt(const TFirstAttempt&) = delete;
    TFirstAttempt& operator=(const TFirstAttempt&) = delete;
    // Puts the previous sink back; what follows reaches the user.
    void End() {
        if (active_) SetMessageSink(std::move(previous_));
        active_ = false;
    }

private:
    MessageSink previous_;
    bool active_ = true;
};

}  // namespace kelvara::nh3detail
