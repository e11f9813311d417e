// ZMRound: the engine's rounding of reals to integers.
#pragma once

#include <cstdint>

#include "engine/zex_object.h"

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
