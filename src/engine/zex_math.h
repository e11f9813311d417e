// The engine's math object and its six children. Starting it sets the program-wide number
// settings: "." as the decimal separator and single floating-point precision.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math_collision_2D.h"
#include "engine/math_collision_3D.h"
#include "engine/math_color.h"
#include "engine/math_matrix.h"
#include "engine/math_random_object.h"
#include "engine/math_round.h"
#include "engine/zex_object.h"

class ZEXMath : public ZEXObject {
 public:
  explicit ZEXMath(TObject* engine);

  // Children (destroyed with the math object).
  ZMRandom* Random = nullptr;
  ZMMatrix* Matrix = nullptr;
  ZMRound* Round = nullptr;
  ZMColor* Color = nullptr;
  ZMCollision2D* Collision2D = nullptr;
  ZMCollision3D* Collision3D = nullptr;

  // The precision code last set (PrecisionCode). On x86-64 every float operation is done in
  // SSE registers and rounded to single precision by the instruction itself; there is no x87
  // precision control to change, and the game keeps its reals as float. So the code is only
  // recorded; codes other than 0, 1 and 2 change nothing.
  int32_t Precision = pcExtended;
  // The program-wide decimal separator last set.
  char DecimalSeparator = '.';

  void SetPrecision(int32_t code);
  // The first character of the text becomes the decimal separator; "." switches the number
  // formatting of the C and C++ libraries to the "C" conventions whatever the user's regional
  // settings say. An empty text changes nothing.
  void SetDecimalSeparator(std::string_view text);
  void Init();
};
