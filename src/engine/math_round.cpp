/*
 * Turns reals into integers by rounding first and then limiting the result to the target range.
 */
#include "engine/math_round.h"

#include <cmath>
#include <limits>

namespace {
// A whole real as a 32-bit integer, held at the ends of the range (NaN gives 0).
int32_t ToInt32(double whole) {
  // The limits are tested before the cast because casting NaN or an out-of-range double to an
  // integer is undefined behaviour.
  if (std::isnan(whole)) return 0;
  if (whole >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (whole <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(whole);
}
}  // namespace

// nearbyint follows the current floating-point rounding mode; under the default one 2.5 gives 2
// and 3.5 gives 4.
int32_t RoundTo32(double x) { return ToInt32(std::nearbyint(x)); }

int16_t RoundTo16(double x) {
  if (std::isnan(x)) return 0;
  const double whole = std::nearbyint(x);
  // Tested after rounding, so 32767.5, which rounds to 32768, is held at 32767.
  if (whole >= 32767.0) return 32767;
  if (whole <= -32768.0) return -32768;
  return static_cast<int16_t>(whole);
}

int16_t Clamp16(int64_t v) {
  if (v > 32767) return 32767;
  if (v < -32768) return -32768;
  return static_cast<int16_t>(v);
}

int32_t ZMRound::Round(float x) const { return ToInt32(std::nearbyint(static_cast<double>(x))); }
// For -2.5 this gives -2, while RoundDown gives -3.
int32_t ZMRound::RoundUp(float x) const { return ToInt32(std::ceil(static_cast<double>(x))); }
int32_t ZMRound::RoundDown(float x) const { return ToInt32(std::floor(static_cast<double>(x))); }
