// ZMCollision3D, the engine's 3-D collision helper: a child of the math object that carries no behaviour of its own yet.
#pragma once

#include "engine/zex_object.h"

class ZMCollision3D : public ZEXObject {
 public:
  explicit ZMCollision3D(TObject* math) : ZEXObject(math, "ZEX Engine Math Collision 3D", "ZMCollision3D") {}
};
