/*
 * Starts the input system and drives the keyboard, mouse and joystick objects that read from it.
 * InitDirectInput has to succeed first, because creating a device throws without
 * DirectInputObject. A device is then created and described once, and its Update acquires it,
 * polls it if its capabilities ask for that, and copies its state into the object. The cooperation
 * level is stored early and reaches the device at the next Acquire, together with the shared
 * DICooperativeWindow. Set-up failures and a refused cooperation level throw EDIError; other
 * acquire and read failures come back as result codes.
 */
#include "input/DIDevices.h"

#include <cstdio>

#include "platform/window.h"

std::shared_ptr<platform::InputSystem> DirectInputObject;
TDIKeyboard* KeyboardDevice = nullptr;
TDIMouse* MouseDevice = nullptr;
std::array<TDIJoy*, 4> JoyDevices = {};
platform::FocusQuery DICooperativeWindow;

void SetDICooperativeWindow(const platform::Window* window) {
  if (window == nullptr) {
    DICooperativeWindow = nullptr;
  } else {
    // The query holds the bare pointer and asks for the focus anew at each call, so the window
    // must outlive its use.
    DICooperativeWindow = [window] { return window->HasFocus(); };
  }
}

void InitDirectInput() {
  std::string reason;
  auto system = platform::CreateInputSystem(&reason);
  // A failed start leaves the input system as it was (empty on the first call).
  if (system) DirectInputObject = std::move(system);
}

void ReleaseDirectInput() { DirectInputObject.reset(); }

void CheckDirectInput() {
  if (!DirectInputObject) throw EDIError("DirectInput not initialized");
}

std::string DIErrorText(platform::InputResult result) {
  std::string text = platform::InputResultText(result);
  if (text.empty()) {
    char hex[16];
    // The cast to unsigned prints the code as eight hex digits: a code of 31 without a text
    // becomes "Unrecognized Error: $0000001F".
    std::snprintf(hex, sizeof hex, "%08X", static_cast<uint32_t>(result));
    text = std::string("Unrecognized Error: $") + hex;
  }
  return text;
}

void DICheck(platform::InputResult result, const std::string& operation) {
  if (platform::InputFailed(result)) throw EDIError(operation + ": " + DIErrorText(result));
}

int32_t EnumJoysticks() {
  int32_t count = 0;
  if (DirectInputObject) {
    DirectInputObject->EnumJoysticks([&count](const platform::InputDeviceInstance& instance) {
      const int32_t index = count;
      // An entry filled by an earlier enumeration keeps its device object, and so do the wrappers
      // pointing at it; it still counts towards the number found.
      if (JoyDevices[index] == nullptr) {
        JoyDevices[index] = new TDIJoy();
        JoyDevices[index]->Setup(instance);
      }
      count += 1;
      // At most four joysticks are taken.
      return index != 3 && JoyDevices[index] != nullptr;
    });
  }
  return count;
}

void FreeDIDevices() {
  delete KeyboardDevice;
  KeyboardDevice = nullptr;
  delete MouseDevice;
  MouseDevice = nullptr;
  for (auto& joy : JoyDevices) {
    delete joy;
    joy = nullptr;
  }
}

// --- TDIDevice ---

TDIDevice::TDIDevice() { SetCoopLevel(platform::CoopNonExclusive | platform::CoopBackground); }

// The device is given back before it is destroyed. This also runs when a derived constructor
// throws in CreateDevice, since the base part is complete by then.
TDIDevice::~TDIDevice() {
  if (Device) Device->Unacquire();
  Device.reset();
  Objects.clear();
}

void TDIDevice::SetCoopLevel(uint32_t level) {
  if (level != CoopLevel) CoopChanged = true;
  // Nothing is sent to the device here. Setting another level and then the old one again still
  // leaves CoopChanged on, which costs one extra application.
  CoopLevel = level;
}

void TDIDevice::CreateDevice(const platform::InputDeviceId& guid, platform::InputDataFormat dataFormat) {
  CheckDirectInput();
  std::unique_ptr<platform::InputDevice> device;
  DICheck(DirectInputObject->CreateDevice(guid, device), "CreateDevice");
  // The new device replaces the old one only after creation succeeded; a failure in a later step
  // leaves the new one in Device.
  Device = std::move(device);
  if (!Device) throw EDIError("CreateDevice: " + DIErrorText(platform::input_result::Fail));
  Caps = platform::InputDeviceCaps{};
  DICheck(Device->GetCapabilities(Caps), "DIDevice.GetCapabilities");
  DICheck(Device->SetDataFormat(dataFormat), "SetDataFormat");
  // The enumeration appends, so objects of an earlier device have to go first.
  Objects.clear();
  DICheck(Device->EnumObjects([this](const platform::InputObjectInfo& object) {
            Objects.push_back(object);
            return true;
          }),
          "EnumObjects");
  platform::InputDeviceInstance info;
  DICheck(Device->GetDeviceInfo(info), "GetDeviceInfo");
  ProductName = info.ProductName;
}

platform::InputResult TDIDevice::Acquire() {
  if (!Device) return platform::input_result::NotInitialized;
  if (CoopChanged) {
    // DirectInput refuses a new cooperative level while a device is acquired, hence the release
    // first. CoopChanged is cleared only after success, so after a throw the next Acquire tries
    // again.
    Device->Unacquire();
    DICheck(Device->SetCooperativeLevel(DICooperativeWindow, CoopLevel), "SetCooperativeLevel");
    CoopChanged = false;
  }
  return Device->Acquire();
}

platform::InputResult TDIDevice::Unacquire() {
  if (!Device) return platform::input_result::NotInitialized;
  return Device->Unacquire();
}

// Acquiring at each poll takes back a device lost in between without a separate recovery step.
platform::InputResult TDIDevice::PollAcquire() {
  const platform::InputResult result = Acquire();
  if (!platform::InputFailed(result) && (Caps.Flags & platform::CapsPolledDevice) != 0) return Device->Poll();
  return result;
}

// --- the devices ---

TDIKeyboard::TDIKeyboard() { CreateDevice(platform::SysKeyboard, platform::InputDataFormat::Keyboard); }

platform::InputResult TDIKeyboard::Update() {
  const platform::InputResult result = PollAcquire();
  // On failure Keys keeps what the last successful read left there.
  if (platform::InputFailed(result)) return result;
  return Device->GetDeviceState(Keys.data(), Keys.size());
}

TDIMouse::TDIMouse() { CreateDevice(platform::SysMouse, platform::InputDataFormat::Mouse); }

platform::InputResult TDIMouse::Update() {
  const platform::InputResult result = PollAcquire();
  if (platform::InputFailed(result)) return result;
  return Device->GetDeviceState(&State, sizeof State);
}

// Runs after the base constructor and replaces its shared background level before a device exists,
// so the first Acquire applies this one.
TDIJoy::TDIJoy() { SetCoopLevel(platform::CoopExclusive | platform::CoopForeground); }

// False means a joystick without force feedback, not a failed set-up, which throws. The flag is
// read after CreateDevice because that fills Caps.
bool TDIJoy::Setup(const platform::InputDeviceInstance& instance) {
  InstanceGUID = instance.Id;
  CreateDevice(InstanceGUID, platform::InputDataFormat::Joystick);
  ForceFeedback = (Caps.Flags & platform::CapsForceFeedback) != 0;
  return ForceFeedback;
}

platform::InputResult TDIJoy::Update() {
  platform::InputResult result = PollAcquire();
  if (!platform::InputFailed(result)) result = Device->GetDeviceState(&State, sizeof State);
  // A joystick that cannot be read (the window lost the focus, the joystick was pulled out)
  // reads as centred with no button down, so no button stays held while nobody can see it.
  if (platform::InputFailed(result)) State = platform::JoystickState{};
  return result;
}
