// The mouse wrapper of the input object: buttons and wheel of the last poll.
#pragma once

#include <cstdint>

#include "engine/zex_object.h"

namespace platform {
class Window;
}

class ZIMouse : public ZEXObject {
 public:
  explicit ZIMouse(TObject* input) : ZEXObject(input, "ZEX Input Mouse", "ZIMouse") {}

  int32_t ClientLeft = 0;
  int32_t ClientTop = 0;
  int32_t ClientWidth = 0;
  int32_t ClientHeight = 0;
  float ScreenWidth = 0.0f;
  float ScreenHeight = 0.0f;
  bool ScreenFlag = false;
  bool HasFocus = false;
  bool Active = false;

  // Makes the mouse device; throws EDIError when it cannot be set up.
  void Init();
  void SetScreen(bool flag, float width, float height);
  void SetBounds(const platform::Window* window);
  bool IsFocused() const;
  void Update();
  int32_t Wheel() const;
  // MouseCode: 0-3 buttons, 33 wheel forward, 34 wheel back; 4-32 name no button and read false.
  bool Button(int32_t code) const;
  void Activate() { Active = true; }
  void Deactivate() { Active = false; }
};
