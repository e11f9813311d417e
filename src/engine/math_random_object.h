// ZMRandom: the math object's random child. Making it seeds the program's one random-number
// generator from the clock, so every new engine starts a fresh random sequence.
#pragma once

#include "engine/zex_object.h"

class ZMRandom : public ZEXObject {
 public:
  explicit ZMRandom(TObject* math);
  void Randomize();
};
