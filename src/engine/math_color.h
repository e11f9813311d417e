// ZMColor, the engine's colour helper: a child of the math object that carries no behaviour of its own yet.
#pragma once

#include "engine/zex_object.h"

class ZMColor : public ZEXObject {
 public:
  explicit ZMColor(TObject* math) : ZEXObject(math, "ZEX Engine Math Color", "ZMColor") {}
};
