// The engine's script parser class.
#pragma once

#include <cstdint>

#include "engine/zex_object.h"

class ZEXParser : public ZEXObject {
 public:
  explicit ZEXParser(TObject* engine);

  int32_t Index = -1;

  void Reset() { Index = -1; }
  void Init();
};
