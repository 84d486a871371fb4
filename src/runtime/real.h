// real.h: every game value is a double; these are the only ways the game compares them.
#pragma once

#include <cmath>
#include <string>

namespace rb {

constexpr double kEpsilon = 1e-5;

// Tolerant equality: values built by repeated small steps meet their decimal targets.
inline bool req(double a, double b) { return std::fabs(a - b) < kEpsilon; }
// A number used as a truth value.
inline bool truthy(double v) { return v > 0.5; }
// Whole numbers print without a fraction ("55"), others with up to 15 significant digits.
std::string real_text(double v);

}  // namespace rb
