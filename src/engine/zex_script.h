// The engine's script class (the game runs its level scripts with its own interpreter).
#pragma once

#include "engine/zex_object.h"

class ZEXScript : public ZEXObject {
 public:
  explicit ZEXScript(TObject* engine) : ZEXObject(engine, "ZEX Engine Script", "ZEXScript") {}
  void Init();
};
