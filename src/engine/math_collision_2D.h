// ZMCollision2D, the engine's 2-D collision helper: a child of the math object that carries no behaviour of its own yet.
#pragma once

#include "engine/zex_object.h"

class ZMCollision2D : public ZEXObject {
 public:
  explicit ZMCollision2D(TObject* math) : ZEXObject(math, "ZEX Engine Math Collision 2D", "ZMCollision2D") {}
};
