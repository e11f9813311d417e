// The keyboard wrapper of the input object: the key state of the last poll by key code.
#pragma once

#include <cstdint>

#include "engine/zex_object.h"

class ZIKeyboard : public ZEXObject {
 public:
  explicit ZIKeyboard(TObject* input) : ZEXObject(input, "ZEX Input Keyboard", "ZIKeyboard") {}

  bool Active = false;

  // Makes the keyboard device; throws EDIError when it cannot be set up.
  void Init();
  void Update();
  // True while the key was down at the last poll; codes beyond the 256 key codes read false.
  bool KeyDown(int32_t code) const;
  void Activate() { Active = true; }
  void Deactivate() { Active = false; }
};
