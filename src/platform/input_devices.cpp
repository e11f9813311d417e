/*
 * Presents SDL's keyboard, mouse and joysticks as devices that are given a data format, acquired
 * and then read as fixed-size state blocks. CreateInputSystem returns either the system of an
 * installed factory or the SDL one, whose CreateDevice makes the devices. SdlDevice holds the
 * shared rules for format, cooperation and acquisition, while each derived class fills its own
 * block. The system and its devices share one SdlInputCore, which keeps the joystick subsystem
 * running until the last of them is gone. VirtualJoystick attaches a software-driven joystick to
 * SDL, which the same enumeration can then find.
 */
#include "platform/input_devices.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace platform {

std::string InputResultText(InputResult result) {
  switch (result) {
    case input_result::Ok: return "The operation completed successfully.";
    case input_result::NoEffect: return "The operation had no effect.";
    case input_result::Fail: return "An undetermined error occurred inside the input system.";
    case input_result::InvalidParam:
      return "An invalid parameter was passed, or the device was not in a state that allows the call.";
    case input_result::OutOfMemory: return "There is not enough memory to complete the operation.";
    case input_result::NotInitialized: return "The input system or the device has not been initialized.";
    case input_result::DeviceNotFound: return "The device is not attached or not known to the input system.";
    case input_result::NotAcquired: return "The operation cannot be performed unless the device is acquired.";
    case input_result::InputLost: return "Access to the device has been lost. It must be acquired again.";
    case input_result::OtherAppHasPriority: return "Another application has priority over the device.";
    case input_result::Acquired: return "The operation cannot be performed while the device is acquired.";
    // A code not listed above gives an empty text, so callers can tell that there is no
    // description.
    default: return "";
  }
}

namespace {

// Keeps the joystick subsystem started for as long as a system or a device uses it.
struct SdlInputCore {
  // SDL counts the starts of a subsystem, so this one can overlap with others. Only a start that
  // succeeded is paired with a stop in the destructor.
  SdlInputCore() { started = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0; }
  ~SdlInputCore() {
    // After the program's SDL_Quit there is nothing left to stop.
    if (started && SDL_WasInit(SDL_INIT_JOYSTICK) != 0) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }
  bool started = false;
};

// The PC keyboard's set-1 scan code of an SDL scan code (0 for keys without one).
const std::array<uint8_t, SDL_NUM_SCANCODES>& KeyCodeTable() {
  // The table is built once, on the first call, and is read-only afterwards.
  static const std::array<uint8_t, SDL_NUM_SCANCODES> table = [] {
    std::array<uint8_t, SDL_NUM_SCANCODES> t{};
    // Keys side by side in a letter row have consecutive set-1 codes, while SDL numbers letters
    // alphabetically. In the first row 'w' is at index 1, so the entry for SDL_SCANCODE_A + 22
    // becomes 0x11.
    auto row = [&t](const char* letters, uint8_t first) {
      for (int i = 0; letters[i] != 0; ++i) t[SDL_SCANCODE_A + (letters[i] - 'a')] = static_cast<uint8_t>(first + i);
    };
    row("qwertyuiop", 0x10);
    row("asdfghjkl", 0x1E);
    row("zxcvbnm", 0x2C);
    // Keys 1 to 9 take 0x02 to 0x0A, and 0 follows them at 0x0B as it does on the keyboard.
    for (int i = 0; i < 9; ++i) t[SDL_SCANCODE_1 + i] = static_cast<uint8_t>(0x02 + i);
    t[SDL_SCANCODE_0] = 0x0B;
    // F1 to F10 take 0x3B to 0x44; the later function keys do not continue that run and are set
    // singly.
    for (int i = 0; i < 10; ++i) t[SDL_SCANCODE_F1 + i] = static_cast<uint8_t>(0x3B + i);
    t[SDL_SCANCODE_F11] = 0x57;
    t[SDL_SCANCODE_F12] = 0x58;
    t[SDL_SCANCODE_F13] = 0x64;
    t[SDL_SCANCODE_F14] = 0x65;
    t[SDL_SCANCODE_F15] = 0x66;
    // Two SDL keys may share a code: the backslash and the non-US hash key both map to 0x2B and so
    // report through the same state byte.
    const std::pair<SDL_Scancode, uint8_t> keys[] = {
        {SDL_SCANCODE_ESCAPE, 0x01},       {SDL_SCANCODE_MINUS, 0x0C},        {SDL_SCANCODE_EQUALS, 0x0D},
        {SDL_SCANCODE_BACKSPACE, 0x0E},    {SDL_SCANCODE_TAB, 0x0F},          {SDL_SCANCODE_LEFTBRACKET, 0x1A},
        {SDL_SCANCODE_RIGHTBRACKET, 0x1B}, {SDL_SCANCODE_RETURN, 0x1C},       {SDL_SCANCODE_LCTRL, 0x1D},
        {SDL_SCANCODE_SEMICOLON, 0x27},    {SDL_SCANCODE_APOSTROPHE, 0x28},   {SDL_SCANCODE_GRAVE, 0x29},
        {SDL_SCANCODE_LSHIFT, 0x2A},       {SDL_SCANCODE_BACKSLASH, 0x2B},    {SDL_SCANCODE_NONUSHASH, 0x2B},
        {SDL_SCANCODE_COMMA, 0x33},        {SDL_SCANCODE_PERIOD, 0x34},       {SDL_SCANCODE_SLASH, 0x35},
        {SDL_SCANCODE_RSHIFT, 0x36},       {SDL_SCANCODE_KP_MULTIPLY, 0x37},  {SDL_SCANCODE_LALT, 0x38},
        {SDL_SCANCODE_SPACE, 0x39},        {SDL_SCANCODE_CAPSLOCK, 0x3A},     {SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
        {SDL_SCANCODE_SCROLLLOCK, 0x46},   {SDL_SCANCODE_KP_7, 0x47},         {SDL_SCANCODE_KP_8, 0x48},
        {SDL_SCANCODE_KP_9, 0x49},         {SDL_SCANCODE_KP_MINUS, 0x4A},     {SDL_SCANCODE_KP_4, 0x4B},
        {SDL_SCANCODE_KP_5, 0x4C},         {SDL_SCANCODE_KP_6, 0x4D},         {SDL_SCANCODE_KP_PLUS, 0x4E},
        {SDL_SCANCODE_KP_1, 0x4F},         {SDL_SCANCODE_KP_2, 0x50},         {SDL_SCANCODE_KP_3, 0x51},
        {SDL_SCANCODE_KP_0, 0x52},         {SDL_SCANCODE_KP_PERIOD, 0x53},    {SDL_SCANCODE_NONUSBACKSLASH, 0x56},
        // Extended keys: the set-1 code with the high bit added.
        {SDL_SCANCODE_KP_ENTER, 0x9C},     {SDL_SCANCODE_RCTRL, 0x9D},        {SDL_SCANCODE_KP_DIVIDE, 0xB5},
        {SDL_SCANCODE_PRINTSCREEN, 0xB7},  {SDL_SCANCODE_RALT, 0xB8},         {SDL_SCANCODE_PAUSE, 0xC5},
        {SDL_SCANCODE_HOME, 0xC7},         {SDL_SCANCODE_UP, 0xC8},           {SDL_SCANCODE_PAGEUP, 0xC9},
        {SDL_SCANCODE_LEFT, 0xCB},         {SDL_SCANCODE_RIGHT, 0xCD},        {SDL_SCANCODE_END, 0xCF},
        {SDL_SCANCODE_DOWN, 0xD0},         {SDL_SCANCODE_PAGEDOWN, 0xD1},     {SDL_SCANCODE_INSERT, 0xD2},
        {SDL_SCANCODE_DELETE, 0xD3},       {SDL_SCANCODE_LGUI, 0xDB},         {SDL_SCANCODE_RGUI, 0xDC},
        {SDL_SCANCODE_APPLICATION, 0xDD},
    };
    for (const auto& [scancode, code] : keys) t[scancode] = code;
    return t;
  }();
  return table;
}

// What every device shares: data format, cooperation and acquisition.
class SdlDevice : public InputDevice {
 public:
  explicit SdlDevice(std::shared_ptr<SdlInputCore> core) : core_(std::move(core)) {}

  InputResult SetDataFormat(InputDataFormat format) override {
    // Format and cooperation are fixed while the device is acquired; it must be released before
    // either can change.
    if (acquired_) return input_result::Acquired;
    if (format != NaturalFormat()) return input_result::InvalidParam;
    format_ = format;
    return input_result::Ok;
  }

  InputResult SetCooperativeLevel(FocusQuery window, uint32_t flags) override {
    if (acquired_) return input_result::Acquired;
    const bool exclusive = (flags & CoopExclusive) != 0, shared = (flags & CoopNonExclusive) != 0;
    const bool foreground = (flags & CoopForeground) != 0, background = (flags & CoopBackground) != 0;
    // Exactly one flag of each pair must be given: both or neither is refused. The focus query is
    // required even for background use, and a refused call keeps the earlier settings.
    if (exclusive == shared || foreground == background || !window) return input_result::InvalidParam;
    window_ = std::move(window);
    flags_ = flags;
    return input_result::Ok;
  }

  InputResult Acquire() override {
    // A data format must have been set before the first acquisition. The test for an existing
    // acquisition comes last, so a repeated call reports lost hardware or focus before it reports
    // no effect.
    if (format_ == InputDataFormat::None) return input_result::InvalidParam;
    if (!Alive()) return input_result::InputLost;
    if (Foreground() && !WindowFocused()) return input_result::OtherAppHasPriority;
    if (acquired_) return input_result::NoEffect;
    acquired_ = true;
    return input_result::Ok;
  }

  InputResult Unacquire() override {
    if (!acquired_) return input_result::NoEffect;
    acquired_ = false;
    return input_result::Ok;
  }

  InputResult Poll() override {
    const InputResult held = CheckAcquired();
    if (InputFailed(held)) return held;
    // Polling counts only for devices that override Refresh, here the joystick; keyboard and mouse
    // answer NoEffect once they pass the acquisition check.
    return Refresh() ? input_result::Ok : input_result::NoEffect;
  }

  InputResult GetDeviceState(void* buffer, std::size_t size) override {
    const InputResult held = CheckAcquired();
    if (InputFailed(held)) return held;
    // The size must match exactly, because Fill writes the whole block without knowing the
    // buffer's length. The check also comes before Fill so that a refused call does not use up
    // mouse movement.
    if (buffer == nullptr || size != StateSize()) return input_result::InvalidParam;
    Fill(buffer);
    return input_result::Ok;
  }

 protected:
  // NaturalFormat is the only format SetDataFormat accepts, and StateSize must equal the number of
  // bytes Fill writes.
  virtual InputDataFormat NaturalFormat() const = 0;
  virtual std::size_t StateSize() const = 0;
  virtual void Fill(void* buffer) = 0;
  virtual bool Alive() const { return true; }
  // Fetches fresh values; false for a device that is not polled.
  virtual bool Refresh() { return false; }

 private:
  bool Foreground() const { return (flags_ & CoopForeground) != 0; }
  bool WindowFocused() const { return window_ && window_(); }

  // A foreground device loses its acquisition with the focus, any device with its hardware.
  InputResult CheckAcquired() {
    // Losing the device clears the acquisition, so InputLost is reported once and later reads give
    // NotAcquired until Acquire succeeds again.
    if (!acquired_) return input_result::NotAcquired;
    if (!Alive() || (Foreground() && !WindowFocused())) {
      acquired_ = false;
      return input_result::InputLost;
    }
    return input_result::Ok;
  }

  // As a base class member this outlives the derived destructor's body, so a joystick is closed
  // while its subsystem is still held.
  std::shared_ptr<SdlInputCore> core_;
  InputDataFormat format_ = InputDataFormat::None;
  FocusQuery window_;
  // Until a cooperation is set a device is shared and read in the background.
  uint32_t flags_ = CoopNonExclusive | CoopBackground;
  bool acquired_ = false;
};

class SdlKeyboard final : public SdlDevice {
 public:
  using SdlDevice::SdlDevice;

  InputResult GetCapabilities(InputDeviceCaps& caps) override {
    caps = InputDeviceCaps{CapsAttached, 0, KeyCount(), 0};
    return input_result::Ok;
  }
  InputResult EnumObjects(const std::function<bool(const InputObjectInfo&)>& visit) override {
    const auto& table = KeyCodeTable();
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
      if (table[scancode] == 0) continue;
      const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
      // The reported offset is the key's set-1 code, which is also its byte index in the state
      // block. A false result from the visitor ends the listing, and the call still succeeds.
      if (!visit(InputObjectInfo{ObjectButton, table[scancode], name != nullptr ? name : ""})) break;
    }
    return input_result::Ok;
  }
  InputResult GetDeviceInfo(InputDeviceInstance& info) override {
    info = InputDeviceInstance{SysKeyboard, "Keyboard"};
    return input_result::Ok;
  }

 protected:
  InputDataFormat NaturalFormat() const override { return InputDataFormat::Keyboard; }
  std::size_t StateSize() const override { return KeyboardStateSize; }
  void Fill(void* buffer) override {
    auto* keys = static_cast<uint8_t*>(buffer);
    std::memset(keys, 0, KeyboardStateSize);
    int count = 0;
    // SDL updates this array when events are pumped, so the read shows the keys as of the last
    // pump. The array belongs to SDL and is not freed here.
    const Uint8* state = SDL_GetKeyboardState(&count);
    const auto& table = KeyCodeTable();
    for (int scancode = 0; state != nullptr && scancode < std::min(count, static_cast<int>(SDL_NUM_SCANCODES));
         ++scancode) {
      // A held key sets the high bit of the byte at its set-1 code: the up arrow puts 0x80 in
      // keys[0xC8]. Keys without a code are skipped, so byte 0 stays clear.
      if (state[scancode] != 0 && table[scancode] != 0) keys[table[scancode]] = 0x80;
    }
  }

 private:
  static uint32_t KeyCount() {
    const auto& table = KeyCodeTable();
    // Counts table entries rather than distinct codes, so the two keys sharing 0x2B count as two.
    // This agrees with the number of objects EnumObjects lists.
    return static_cast<uint32_t>(std::count_if(table.begin(), table.end(), [](uint8_t code) { return code != 0; }));
  }
};

class SdlMouse final : public SdlDevice {
 public:
  explicit SdlMouse(std::shared_ptr<SdlInputCore> core) : SdlDevice(std::move(core)) {
    // SDL offers wheel turns only as events, so a watch collects them between reads. It holds this
    // object's address, which must therefore stay valid until the destructor removes the watch.
    SDL_AddEventWatch(&SdlMouse::Watch, this);
    SDL_GetRelativeMouseState(nullptr, nullptr);  // movement counts from now
  }
  ~SdlMouse() override {
    // The same function and pointer pair identifies the watch to remove. Once the event part of
    // SDL has stopped there is no watch left to take off.
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0) SDL_DelEventWatch(&SdlMouse::Watch, this);
  }

  InputResult GetCapabilities(InputDeviceCaps& caps) override {
    caps = InputDeviceCaps{CapsAttached, 3, 4, 0};
    return input_result::Ok;
  }
  InputResult EnumObjects(const std::function<bool(const InputObjectInfo&)>& visit) override {
    // The offsets describe three four-byte axes at 0, 4 and 8, followed by four one-byte buttons
    // at 12 to 15.
    const InputObjectInfo objects[] = {{ObjectAxis, 0, "X Axis"},     {ObjectAxis, 4, "Y Axis"},
                                       {ObjectAxis, 8, "Wheel"},      {ObjectButton, 12, "Left Button"},
                                       {ObjectButton, 13, "Right Button"}, {ObjectButton, 14, "Middle Button"},
                                       {ObjectButton, 15, "Extra Button"}};
    for (const auto& object : objects) {
      if (!visit(object)) break;
    }
    return input_result::Ok;
  }
  InputResult GetDeviceInfo(InputDeviceInstance& info) override {
    info = InputDeviceInstance{SysMouse, "Mouse"};
    return input_result::Ok;
  }

 protected:
  InputDataFormat NaturalFormat() const override { return InputDataFormat::Mouse; }
  std::size_t StateSize() const override { return sizeof(MouseState); }
  void Fill(void* buffer) override {
    MouseState state;
    int dx = 0, dy = 0;
    // SDL keeps one running movement total, and reading it sets it back to zero. The result is the
    // distance since the previous read anywhere in the program, not a position.
    SDL_GetRelativeMouseState(&dx, &dy);
    const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
    state.X = dx;
    state.Y = dy;
    state.Wheel = wheel_;
    // The wheel is cleared after it is copied, so each notch is delivered in one read only.
    wheel_ = 0;
    // The state block wants left, right, middle, extra, whereas SDL numbers the middle button
    // before the right one; the masks are therefore listed by hand.
    const Uint32 order[4] = {SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK, SDL_BUTTON_X1MASK};
    for (int i = 0; i < 4; ++i) state.Buttons[i] = (buttons & order[i]) != 0 ? 0x80 : 0;
    std::memcpy(buffer, &state, sizeof state);
  }

 private:
  // Wheel movement since the last read, 120 per notch, forward positive.
  static int Watch(void* self, SDL_Event* event) {
    if (event->type == SDL_MOUSEWHEEL) {
      // A flipped wheel reports its values with the opposite sign, and this turns them back. A
      // flipped y of -2 adds -1 * -2 * 120 = 240.
      const int sign = event->wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
      static_cast<SdlMouse*>(self)->wheel_ += sign * event->wheel.y * 120;
    }
    // SDL ignores what an event watch returns, so the event reaches the queue either way.
    return 1;
  }

  int32_t wheel_ = 0;
};

class SdlJoystick final : public SdlDevice {
 public:
  // Takes over the opened joystick and closes it in the destructor, so the caller must not close
  // it as well.
  SdlJoystick(std::shared_ptr<SdlInputCore> core, SDL_Joystick* joystick, int32_t instance)
      : SdlDevice(std::move(core)), joystick_(joystick), instance_(instance) {}
  ~SdlJoystick() override {
    if (SDL_WasInit(SDL_INIT_JOYSTICK) != 0) SDL_JoystickClose(joystick_);
  }

  InputResult GetCapabilities(InputDeviceCaps& caps) override {
    caps.Flags = CapsPolledDevice | (Alive() ? CapsAttached : 0u) |
                 (SDL_JoystickHasRumble(joystick_) == SDL_TRUE ? CapsForceFeedback : 0u);
    // The upper limits are the room in the state block, and the lower one turns SDL's negative
    // error result into zero. Fill clamps in the same way, so it reads no more controls than are
    // announced here.
    caps.Axes = static_cast<uint32_t>(std::clamp(SDL_JoystickNumAxes(joystick_), 0, 8));
    caps.Buttons = static_cast<uint32_t>(std::clamp(SDL_JoystickNumButtons(joystick_), 0, 32));
    caps.Povs = static_cast<uint32_t>(std::clamp(SDL_JoystickNumHats(joystick_), 0, 4));
    return input_result::Ok;
  }
  InputResult EnumObjects(const std::function<bool(const InputObjectInfo&)>& visit) override {
    InputDeviceCaps caps;
    GetCapabilities(caps);
    static const char* const kAxes[8] = {"X Axis", "Y Axis", "Z Axis", "X Rotation",
                                         "Y Rotation", "Z Rotation", "Slider", "Slider"};
    // Axes sit at offsets 0 to 28, hats at 32 to 44 and buttons from 48 up: hat 1 is at 36 and
    // button 5 at 53.
    for (uint32_t i = 0; i < caps.Axes; ++i) {
      // Returning, rather than breaking, lets the visitor stop the whole listing and not just the
      // axes.
      if (!visit(InputObjectInfo{ObjectAxis, 4 * i, kAxes[i]})) return input_result::Ok;
    }
    for (uint32_t i = 0; i < caps.Povs; ++i) {
      if (!visit(InputObjectInfo{ObjectPov, 32 + 4 * i, "Hat " + std::to_string(i)})) return input_result::Ok;
    }
    for (uint32_t i = 0; i < caps.Buttons; ++i) {
      if (!visit(InputObjectInfo{ObjectButton, 48 + i, "Button " + std::to_string(i)})) return input_result::Ok;
    }
    return input_result::Ok;
  }
  InputResult GetDeviceInfo(InputDeviceInstance& info) override {
    const char* name = SDL_JoystickName(joystick_);
    // The instance number is the one EnumJoysticks reports, so this identity can be passed back to
    // CreateDevice.
    info = InputDeviceInstance{InputDeviceId{InputDeviceKind::Joystick, instance_}, name != nullptr ? name : "Joystick"};
    return input_result::Ok;
  }

 protected:
  InputDataFormat NaturalFormat() const override { return InputDataFormat::Joystick; }
  std::size_t StateSize() const override { return sizeof(JoystickState); }
  bool Alive() const override { return SDL_JoystickGetAttached(joystick_) == SDL_TRUE; }
  bool Refresh() override {
    // This updates the values SDL holds for every open joystick, and Fill then only reads them.
    // Unless the event loop updates them too, Poll must come before GetDeviceState to get fresh
    // values.
    SDL_JoystickUpdate();
    return true;
  }
  void Fill(void* buffer) override {
    JoystickState state;
    // The order matches the names in kAxes, so axis 3 is the X rotation in both. Controls the
    // joystick lacks keep the defaults of JoystickState.
    int32_t* axes[8] = {&state.X,    &state.Y,    &state.Z,          &state.RotX,
                        &state.RotY, &state.RotZ, &state.Sliders[0], &state.Sliders[1]};
    const int axisCount = std::clamp(SDL_JoystickNumAxes(joystick_), 0, 8);
    // Shifts SDL's signed range of -32768 to 32767 up to 0 to 65535, which puts a centred axis at
    // 32768.
    for (int i = 0; i < axisCount; ++i) *axes[i] = SDL_JoystickGetAxis(joystick_, i) + 32768;
    const int hatCount = std::clamp(SDL_JoystickNumHats(joystick_), 0, 4);
    for (int i = 0; i < hatCount; ++i) state.Povs[i] = HatAngle(SDL_JoystickGetHat(joystick_, i));
    const int buttonCount = std::clamp(SDL_JoystickNumButtons(joystick_), 0, 32);
    for (int i = 0; i < buttonCount; ++i) state.Buttons[i] = SDL_JoystickGetButton(joystick_, i) != 0 ? 0x80 : 0;
    std::memcpy(buffer, &state, sizeof state);
  }

 private:
  // Angles are hundredths of a degree clockwise from up, so right-down is 13500. A centred hat, or
  // a combination with no direction, gives 0xFFFFFFFF, because 0 already means up.
  static uint32_t HatAngle(Uint8 hat) {
    switch (hat) {
      case SDL_HAT_UP: return 0;
      case SDL_HAT_RIGHTUP: return 4500;
      case SDL_HAT_RIGHT: return 9000;
      case SDL_HAT_RIGHTDOWN: return 13500;
      case SDL_HAT_DOWN: return 18000;
      case SDL_HAT_LEFTDOWN: return 22500;
      case SDL_HAT_LEFT: return 27000;
      case SDL_HAT_LEFTUP: return 31500;
      default: return 0xFFFFFFFFu;
    }
  }

  SDL_Joystick* joystick_;
  int32_t instance_;
};

class SdlInputSystem final : public InputSystem {
 public:
  explicit SdlInputSystem(std::shared_ptr<SdlInputCore> core) : core_(std::move(core)) {}

  InputResult EnumJoysticks(const std::function<bool(const InputDeviceInstance&)>& visit) override {
    // A negative count, which SDL returns on an error, skips the loop and gives an empty listing
    // that still reports Ok.
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
      const char* name = SDL_JoystickNameForIndex(i);
      const InputDeviceInstance instance{InputDeviceId{InputDeviceKind::Joystick, SDL_JoystickGetDeviceInstanceID(i)},
                                         name != nullptr ? name : "Joystick"};
      if (!visit(instance)) break;
    }
    return input_result::Ok;
  }

  InputResult CreateDevice(const InputDeviceId& id, std::unique_ptr<InputDevice>& device) override {
    // Any device the caller held is released first, so every failure below leaves the pointer
    // empty.
    device.reset();
    switch (id.Kind) {
      case InputDeviceKind::Keyboard:
        device = std::make_unique<SdlKeyboard>(core_);
        return input_result::Ok;
      case InputDeviceKind::Mouse:
        device = std::make_unique<SdlMouse>(core_);
        return input_result::Ok;
      case InputDeviceKind::Joystick: {
        const int count = SDL_NumJoysticks();
        for (int i = 0; i < count; ++i) {
          // An SDL device index shifts as joysticks come and go, while the instance number stays
          // with one connection. The index is therefore looked up anew for each open.
          if (SDL_JoystickGetDeviceInstanceID(i) != id.Instance) continue;
          SDL_Joystick* joystick = SDL_JoystickOpen(i);
          if (joystick == nullptr) return input_result::Fail;
          device = std::make_unique<SdlJoystick>(core_, joystick, id.Instance);
          return input_result::Ok;
        }
        return input_result::DeviceNotFound;
      }
    }
    // Reached only by a kind outside the three cases, since each of them returns by itself.
    return input_result::InvalidParam;
  }

 private:
  std::shared_ptr<SdlInputCore> core_;
};

InputSystemFactory& Factory() {
  static InputSystemFactory factory;
  return factory;
}

}  // namespace

void SetInputSystemFactory(InputSystemFactory factory) { Factory() = std::move(factory); }

std::shared_ptr<InputSystem> CreateInputSystem(std::string* error) {
  // An installed factory takes over completely, including the error text, and SDL is not started
  // here. Setting an empty factory brings the SDL system back.
  if (Factory()) return Factory()(error);
  auto core = std::make_shared<SdlInputCore>();
  // When the start failed, the core is dropped on return, and its destructor stops nothing because
  // started is false.
  if (!core->started) {
    if (error != nullptr) *error = std::string("Cannot start the joystick system: ") + SDL_GetError();
    return nullptr;
  }
  return std::make_shared<SdlInputSystem>(std::move(core));
}

VirtualJoystick::VirtualJoystick(int axes, int buttons, int hats, const std::string& name) {
  // Each failure in this constructor returns without setting handle_. The destructor and the
  // setters do nothing while it is null.
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
  desc.naxes = static_cast<Uint16>(axes);
  desc.nbuttons = static_cast<Uint16>(buttons);
  desc.nhats = static_cast<Uint16>(hats);
  desc.name = name.c_str();
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  // Attaching only registers the device; the setters need an opened handle, so it is opened at
  // once.
  SDL_Joystick* joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  if (joystick == nullptr) {
    // Undoes the steps taken so far in reverse: the attached device goes first, then the subsystem
    // start.
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    return;
  }
  handle_ = joystick;
  instance_ = SDL_JoystickInstanceID(joystick);
}

VirtualJoystick::~VirtualJoystick() {
  // After SDL has shut down the handle no longer refers to anything, so it must not be closed.
  if (handle_ == nullptr || SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return;
  SDL_JoystickClose(static_cast<SDL_Joystick*>(handle_));
  const int count = SDL_NumJoysticks();
  for (int i = 0; i < count; ++i) {
    // Detaching takes a device index, which may have changed since the attachment, so it is found
    // again by instance number.
    if (SDL_JoystickGetDeviceInstanceID(i) == instance_) {
      SDL_JoystickDetachVirtual(i);
      break;
    }
  }
  // Balances the start in the constructor; other users of the joystick subsystem keep it running
  // through their own starts.
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void VirtualJoystick::SetAxis(int axis, int16_t value) {
  // SDL applies a virtual value at its next joystick update, so a reader sees it only after a Poll
  // or an event pump.
  if (handle_ != nullptr) SDL_JoystickSetVirtualAxis(static_cast<SDL_Joystick*>(handle_), axis, value);
}

void VirtualJoystick::SetButton(int button, bool down) {
  if (handle_ != nullptr) {
    SDL_JoystickSetVirtualButton(static_cast<SDL_Joystick*>(handle_), button, down ? SDL_PRESSED : SDL_RELEASED);
  }
}

}  // namespace platform
