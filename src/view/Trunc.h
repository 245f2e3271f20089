#pragma once

#include <climits>
#include <cmath>

// A floating-point pixel value to an integer, truncating toward zero. Values
// beyond the int range (a point far outside the window, an absurd cell size)
// are clamped instead of being undefined, and NaN gives 0, so that no input
// can turn a conversion into undefined behaviour.
inline int TruncToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}
