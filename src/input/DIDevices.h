// The device layer of the input module: it starts the input system, makes device objects for
// the system keyboard, the system mouse and up to four joysticks, applies each device's
// cooperation with the main window, acquires and polls devices and reads their immediate state
// into a buffer inside the device object. A failure while setting a device up is an EDIError
// naming the failed operation; the per-poll reads return the result code instead.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input_devices.h"

namespace platform {
class Window;
}

// A failed set-up step of the device layer.
class EDIError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TDIDevice {
 public:
  TDIDevice();
  virtual ~TDIDevice();
  TDIDevice(const TDIDevice&) = delete;
  TDIDevice& operator=(const TDIDevice&) = delete;

  uint32_t CoopLevel = 0;  // platform::Coop... flags
  bool CoopChanged = false;
  std::vector<platform::InputObjectInfo> Objects;
  std::string ProductName;
  std::unique_ptr<platform::InputDevice> Device;
  platform::InputDeviceCaps Caps{};

  // A different level is applied at the next Acquire.
  void SetCoopLevel(uint32_t level);
  // Creates the device and sets it up; throws EDIError naming the step that failed.
  void CreateDevice(const platform::InputDeviceId& guid, platform::InputDataFormat dataFormat);
  // Applies a changed cooperation (throws EDIError when that fails), then acquires.
  platform::InputResult Acquire();
  platform::InputResult Unacquire();
  // Acquire, then the device's poll when it is a polled device.
  platform::InputResult PollAcquire();
};

// The system keyboard: one byte per key code, high bit set while down. Shared, background.
class TDIKeyboard : public TDIDevice {
 public:
  TDIKeyboard();
  std::array<uint8_t, platform::KeyboardStateSize> Keys{};
  platform::InputResult Update();
};

// The system mouse: movement, wheel and four buttons. Shared, background.
class TDIMouse : public TDIDevice {
 public:
  TDIMouse();
  platform::MouseState State{};
  platform::InputResult Update();
};

// One joystick: axes, hats and 32 buttons. Exclusive, foreground: it is read only while the
// main window has the input focus, and reads as centred with no button down while it has not.
class TDIJoy : public TDIDevice {
 public:
  TDIJoy();
  platform::InputDeviceId InstanceGUID;
  bool ForceFeedback = false;
  platform::JoystickState State{};

  bool Setup(const platform::InputDeviceInstance& instance);
  platform::InputResult Update();
};

// The input system; empty until InitDirectInput succeeds and after a release.
extern std::shared_ptr<platform::InputSystem> DirectInputObject;
extern TDIKeyboard* KeyboardDevice;
extern TDIMouse* MouseDevice;
// Filled by EnumJoysticks in enumeration order; empty entries for joysticks not found.
extern std::array<TDIJoy*, 4> JoyDevices;

// The window the devices cooperate with: its focus decides whether a foreground device may be
// read. Set from the main window by the input object's Init.
extern platform::FocusQuery DICooperativeWindow;
void SetDICooperativeWindow(const platform::Window* window);

void InitDirectInput();
void ReleaseDirectInput();
// Throws "DirectInput not initialized" when there is no input system.
void CheckDirectInput();
// Throws EDIError "<operation>: <description>" for a failure code; passes every success code.
void DICheck(platform::InputResult result, const std::string& operation);
// The description of a result code ("Unrecognized Error: $<hex>" for one without a text).
std::string DIErrorText(platform::InputResult result);
// Fills JoyDevices with the attached joysticks (at most four); the number found.
int32_t EnumJoysticks();

// Destroys the keyboard, mouse and joystick device objects (their owners' part at the end).
void FreeDIDevices();
