// Input devices: the system keyboard, the system mouse and joysticks, read as immediate state
// into fixed buffers. The game's device layer (input/DIDevices) stands on this interface.
//
// An input system enumerates joysticks and makes devices. A device is set up with a data format
// (which buffer it fills) and a cooperation (which window it works with, exclusive or not,
// foreground or background), then acquired, polled and read. Every call returns a result code:
// a code with its highest bit set is a failure, any other code a success.
//
// A foreground device can be acquired only while its window has the input focus, and it loses
// the acquisition when the focus goes, so it is never read from the background.
//
// The real system is backed by SDL's joystick, keyboard and mouse state. Tests attach
// software joysticks (VirtualJoystick) that the real system enumerates like any other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// Result codes.
using InputResult = int32_t;
namespace input_result {
inline constexpr InputResult Ok = 0;
inline constexpr InputResult NoEffect = 1;  // success: the call changed nothing
inline constexpr InputResult Fail = static_cast<int32_t>(0x80004005u);
inline constexpr InputResult InvalidParam = static_cast<int32_t>(0x80070057u);
inline constexpr InputResult OutOfMemory = static_cast<int32_t>(0x8007000Eu);
inline constexpr InputResult NotInitialized = static_cast<int32_t>(0x80070015u);
inline constexpr InputResult DeviceNotFound = static_cast<int32_t>(0x80040154u);
inline constexpr InputResult NotAcquired = static_cast<int32_t>(0x8007000Cu);
inline constexpr InputResult InputLost = static_cast<int32_t>(0x8007001Eu);
inline constexpr InputResult OtherAppHasPriority = static_cast<int32_t>(0x80070005u);
inline constexpr InputResult Acquired = static_cast<int32_t>(0x800700AAu);  // not while acquired
}  // namespace input_result

inline constexpr bool InputFailed(InputResult result) { return result < 0; }
// The text that describes a result code; empty for a code without one.
std::string InputResultText(InputResult result);

// Cooperation flags.
inline constexpr uint32_t CoopExclusive = 1;
inline constexpr uint32_t CoopNonExclusive = 2;
inline constexpr uint32_t CoopForeground = 4;
inline constexpr uint32_t CoopBackground = 8;

// Capability flags.
inline constexpr uint32_t CapsAttached = 0x1;
inline constexpr uint32_t CapsPolledDevice = 0x2;
inline constexpr uint32_t CapsForceFeedback = 0x100;

enum class InputDeviceKind : int32_t { Keyboard = 1, Mouse = 2, Joystick = 4 };

// Names one device: the system keyboard, the system mouse, or a joystick by its instance number
// (stable while the joystick stays attached).
struct InputDeviceId {
  InputDeviceKind Kind = InputDeviceKind::Joystick;
  int32_t Instance = -1;
  friend bool operator==(const InputDeviceId&, const InputDeviceId&) = default;
};
inline constexpr InputDeviceId SysKeyboard{InputDeviceKind::Keyboard, 0};
inline constexpr InputDeviceId SysMouse{InputDeviceKind::Mouse, 0};

// One device as enumerated or described.
struct InputDeviceInstance {
  InputDeviceId Id;
  std::string ProductName;
};

struct InputDeviceCaps {
  uint32_t Flags = 0;
  uint32_t Axes = 0;
  uint32_t Buttons = 0;
  uint32_t Povs = 0;
};

// One object of a device (an axis, a button, a point-of-view hat, a key).
inline constexpr uint32_t ObjectAxis = 0x3;
inline constexpr uint32_t ObjectButton = 0xC;
inline constexpr uint32_t ObjectPov = 0x10;
struct InputObjectInfo {
  uint32_t Type = 0;    // ObjectAxis, ObjectButton or ObjectPov
  uint32_t Offset = 0;  // byte offset of its value in the device's state buffer
  std::string Name;
};

// The state buffers, byte for byte.
enum class InputDataFormat : int32_t { None = 0, Keyboard = 1, Mouse = 2, Joystick = 3 };

// Keyboard: 256 bytes, one per key code (the PC keyboard's set-1 scan codes, extended keys with
// the high bit added: 0x01 Escape, 0x1C Enter, 0xC8 up, 0xCB left, 0xCD right, 0xD0 down ...);
// the high bit of a byte is set while its key is down.
inline constexpr std::size_t KeyboardStateSize = 256;

// Mouse: movement since the last read, then four button bytes (0 left, 1 right, 2 middle,
// 3 first extra button; 0x80 while down).
struct MouseState {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Wheel = 0;
  uint8_t Buttons[4] = {};
};
static_assert(sizeof(MouseState) == 16);

// Joystick: axes from 0 (left, up) to 65535 (right, down), 32767 in the middle; hats in
// hundredths of a degree clockwise from up, 0xFFFFFFFF when centred; 0x80 while a button is down.
struct JoystickState {
  int32_t X = 32767;
  int32_t Y = 32767;
  int32_t Z = 32767;
  int32_t RotX = 32767;
  int32_t RotY = 32767;
  int32_t RotZ = 32767;
  int32_t Sliders[2] = {32767, 32767};
  uint32_t Povs[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
  uint8_t Buttons[32] = {};
};
static_assert(sizeof(JoystickState) == 80);

// Tells whether the window a device cooperates with has the input focus.
using FocusQuery = std::function<bool()>;

class InputDevice {
 public:
  virtual ~InputDevice() = default;
  virtual InputResult GetCapabilities(InputDeviceCaps& caps) = 0;
  virtual InputResult SetDataFormat(InputDataFormat format) = 0;
  // Calls the visitor for every object, in the device's order, until it returns false.
  virtual InputResult EnumObjects(const std::function<bool(const InputObjectInfo&)>& visit) = 0;
  virtual InputResult GetDeviceInfo(InputDeviceInstance& info) = 0;
  // The window (its focus query) and the cooperation flags; not while acquired.
  virtual InputResult SetCooperativeLevel(FocusQuery window, uint32_t flags) = 0;
  virtual InputResult Acquire() = 0;
  virtual InputResult Unacquire() = 0;
  // Fetches fresh values from the hardware (for polled devices).
  virtual InputResult Poll() = 0;
  // Copies the immediate state into the buffer; size must be the data format's size.
  virtual InputResult GetDeviceState(void* buffer, std::size_t size) = 0;
};

class InputSystem {
 public:
  virtual ~InputSystem() = default;
  // Calls the visitor for every attached joystick, in order, until it returns false.
  virtual InputResult EnumJoysticks(const std::function<bool(const InputDeviceInstance&)>& visit) = 0;
  virtual InputResult CreateDevice(const InputDeviceId& id, std::unique_ptr<InputDevice>& device) = 0;
};

// The input system of this machine, or nothing (with the reason) when it cannot start.
std::shared_ptr<InputSystem> CreateInputSystem(std::string* error = nullptr);

// Tests replace the way the input system is made; an empty function restores the real one.
using InputSystemFactory = std::function<std::shared_ptr<InputSystem>(std::string* error)>;
void SetInputSystemFactory(InputSystemFactory factory);

// A joystick made in software that the input system enumerates and reads like a real one.
class VirtualJoystick {
 public:
  VirtualJoystick(int axes, int buttons, int hats, const std::string& name = "Virtual Joystick");
  ~VirtualJoystick();
  VirtualJoystick(const VirtualJoystick&) = delete;
  VirtualJoystick& operator=(const VirtualJoystick&) = delete;

  bool Attached() const { return handle_ != nullptr; }
  int32_t Instance() const { return instance_; }
  // Axis values run from -32768 to 32767, 0 in the middle.
  void SetAxis(int axis, int16_t value);
  void SetButton(int button, bool down);

 private:
  void* handle_ = nullptr;
  int32_t instance_ = -1;
};

}  // namespace platform
