// real.cpp: how reals turn into text for drawing and for files.
#include "runtime/real.h"

#include <charconv>
#include <cstdio>

namespace rb {

std::string real_text(double v) {
  if (!std::isfinite(v)) return v != v ? "nan" : (v > 0 ? "inf" : "-inf");
  if (v == 0) return "0";
  char buf[40];
  if (v == std::floor(v) && std::fabs(v) < 1e15) {
    // Whole numbers are most of what is drawn (scores, levels, seconds): the same digits as
    // "%.0f", without printf's arbitrary-precision path.
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v)).ptr);
  } else {
    std::snprintf(buf, sizeof buf, "%.15g", v);
  }
  return buf;
}

}  // namespace rb
