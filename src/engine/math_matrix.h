// ZMMatrix, the engine's matrix helper: a child of the math object that carries no behaviour of its own yet.
#pragma once

#include "engine/zex_object.h"

class ZMMatrix : public ZEXObject {
 public:
  explicit ZMMatrix(TObject* math) : ZEXObject(math, "ZEX Engine Math Matrix", "ZMMatrix") {}
};
