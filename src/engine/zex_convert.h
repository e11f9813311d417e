// The number-to-text converter of the engine.
#pragma once

#include <cstdint>

#include "engine/zex_object.h"

class ZEXConvert : public ZEXObject {
 public:
  explicit ZEXConvert(TObject* engine) : ZEXObject(engine, "ZEX Engine Convert", "ZEXConvert") {}

  // The decimal form of the value, with a leading minus sign when negative.
  ZXStringS IntToStr(int64_t value) const;
  void Init();
};
