// The input object: the engine's front end to the input devices. It owns a keyboard wrapper, a
// mouse wrapper and four joystick wrappers, starts the devices its caller asks for, writes its
// start-up lines to console.txt, polls the devices in use on each Update and evaluates a table
// of button bindings. Failures go to the engine's error report under the module "ZEX_Input".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/zex_object.h"
#include "input/input_joystick.h"
#include "input/input_keyboard.h"
#include "input/input_mouse.h"

namespace platform {
class Window;
}

// InputCode ranges of a binding.
inline constexpr int32_t icUnbound = -1;
inline constexpr int32_t icKeyboardFirst = 0, icKeyboardLast = 999;
inline constexpr int32_t icMouseFirst = 1000, icMouseLast = 1999;
inline constexpr int32_t icJoystickFirst = 2000, icJoystickLast = 3999, icJoystickRange = 500;

// One binding: two input codes (-1 unbound) and the state of the last refresh.
struct TInputButton {
  std::array<int32_t, 2> Codes = {icUnbound, icUnbound};
  bool Down = false;
  bool WasDown = false;
  bool Enabled = false;
  float RepeatTimer = 0.0f;  // key-repeat countdown, seconds
};

struct TButtons {
  std::vector<TInputButton> Items;
  int32_t High = -1;  // index of the last entry
};

class ZEXInput : public ZEXObject {
 public:
  // The window is the parent; it is no engine object, so the input object registers nowhere.
  explicit ZEXInput(TObject* window);
  ~ZEXInput() override;

  platform::Window* Form = nullptr;
  bool UseKeyboard = false;
  bool UseMouse = false;
  bool UseJoystick = false;
  float RepeatDelay = 0.0f;
  TButtons Buttons;
  ZIKeyboard* Keyboard = nullptr;
  ZIMouse* Mouse = nullptr;
  std::array<ZIJoystick*, 4> Joysticks = {};
  int32_t JoystickHigh = 0;
  bool Enabled = true;

  virtual void InitHook() {}

  // Starts the input system and the devices asked for, on the window given.
  void Init(platform::Window* form, bool useKeyboard, bool useMouse, bool useJoystick);
  // Polls the devices in use and refreshes the bindings.
  void Update();
  // Always there; inactive when no joystick was found.
  ZIJoystick* Joystick0() const { return Joysticks[0]; }
  bool ButtonPressed(int32_t index);
  bool IsDown(int32_t index) const;
  void UpdateButton(int32_t index);
  void UpdateButtons();
  void SetRepeatDelay(float seconds) { RepeatDelay = seconds; }
  void UpdateMouseBounds(const platform::Window* window);
  void Enable() { Enabled = true; }
  void SetGlobal();
  void Error(std::string_view message);
  void InitDI();
  void ReleaseDI();

 private:
  TInputButton* Binding(int32_t index);
  std::string lastDeviceError_;
};

// The one input object; set by its constructor.
extern ZEXInput* InputInstance;
