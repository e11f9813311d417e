// ZMRound: the engine's rounding of reals to integers.
#pragma once

#include <cstdint>

#include "engine/zex_object.h"

// The game's rounding of a real into a stored integer: to the nearest, halves to the even one,
// held at the ends of the field's range (NaN gives 0). Every real that ends up in a 16-bit or
// 32-bit field goes through one of these, never through a bare cast.
int16_t RoundTo16(double x);
int32_t RoundTo32(double x);
// An integer result held at the ends of the 16-bit range.
int16_t Clamp16(int64_t v);

class ZMRound : public ZEXObject {
 public:
  explicit ZMRound(TObject* math) : ZEXObject(math, "ZEX Engine Math Round", "ZMRound") {}

  // To the nearest integer, halves to the even one (the game's rounding of reals).
  int32_t Round(float x) const;
  // The least integer not below x.
  int32_t RoundUp(float x) const;
  // The greatest integer not above x.
  int32_t RoundDown(float x) const;
};
