/*
 * Ties the keyboard, mouse and joystick wrappers to a table of button bindings. Init starts the
 * input system, sets up the wanted devices and turns their use flags on. Update then polls the
 * devices in use and afterwards recomputes the bindings, so that these see the state of the same
 * tick. ButtonPressed evaluates a binding from the polled state, while IsDown returns the result
 * stored by the last update.
 */
#include "input/input_main.h"

#include "engine/zex_console.h"
#include "engine/zex_constant.h"
#include "engine/zex_convert.h"
#include "engine/zex_main.h"
#include "engine/zex_timer.h"
#include "input/DIDevices.h"

ZEXInput* InputInstance = nullptr;

namespace {
void Separator() {
  if (EngineInstance != nullptr && EngineInstance->Console != nullptr) EngineInstance->Console->AddSeparator();
}
void Space() {
  if (EngineInstance != nullptr && EngineInstance->Console != nullptr) EngineInstance->Console->AddSpace();
}
// Falls back to the standard conversion so that it also works without an engine.
std::string Decimal(int64_t value) {
  if (EngineInstance != nullptr && EngineInstance->Convert != nullptr) return EngineInstance->Convert->IntToStr(value).str();
  return std::to_string(value);
}
}  // namespace

ZEXInput::ZEXInput(TObject* window) : ZEXObject(window, "ZEX Input Main", "ZEXInput") {
  // Set before the wrappers are built, so InputInstance is already valid in their constructors.
  SetGlobal();
  Form = nullptr;
  UseKeyboard = UseMouse = UseJoystick = false;
  Keyboard = new ZIKeyboard(this);
  Mouse = new ZIMouse(this);
  for (auto& joystick : Joysticks) joystick = new ZIJoystick(this);
  Buttons.Items.clear();
  // High is the last valid index, so -1 means no bindings and the loops up to it do not run.
  Buttons.High = -1;
  Enable();
}

ZEXInput::~ZEXInput() {
  Enabled = false;
  Separator();
  EngineLine("ZEX Input: Shut down...");
  delete Keyboard;
  Keyboard = nullptr;
  delete Mouse;
  Mouse = nullptr;
  for (auto& joystick : Joysticks) {
    delete joystick;
    joystick = nullptr;
  }
  // The wrappers are deleted before the input system is let go.
  ReleaseDI();
  Buttons.Items.clear();
  Buttons.High = -1;
  Separator();
  Space();
  // A newer input object may have taken the global over; it then stays in place.
  if (InputInstance == this) InputInstance = nullptr;
}

void ZEXInput::SetGlobal() { InputInstance = this; }

void ZEXInput::Error(std::string_view message) {
  if (EngineInstance != nullptr) EngineInstance->Error(zex::ModuleInput, message);
}

void ZEXInput::InitDI() {
  InitDirectInput();
  if (!DirectInputObject) Error("Could not initialize Direct Input!");
}

void ZEXInput::ReleaseDI() { ReleaseDirectInput(); }

void ZEXInput::Init(platform::Window* form, bool useKeyboard, bool useMouse, bool useJoystick) {
  Separator();
  EngineLine("Initializing Module: ZEX Input");
  Space();
  Form = form;
  // Without a form the earlier focus query stays in force. It must be set before the first
  // Acquire, which hands it to the device.
  if (form != nullptr) SetDICooperativeWindow(form);
  RepeatDelay = 0.5f;
  InitDI();
  if (DirectInputObject) {
    // A device that cannot be set up is reported, and the game goes on without the devices
    // from that one on (the use flags stay off).
    try {
      if (useKeyboard) Keyboard->Init();
      if (useMouse) Mouse->Init();
      if (useJoystick) {
        const int32_t count = EnumJoysticks();
        // Two joysticks give 1; none gives -1, and the loop below is skipped.
        JoystickHigh = count - 1;
        EngineLine(ZXStringL("ZEX Input: Joystick Devices found: " + Decimal(count)));
        for (int32_t i = 0; i <= JoystickHigh; ++i) Joysticks[static_cast<std::size_t>(i)]->Init(i);
      }
      UseKeyboard = useKeyboard;
      UseMouse = useMouse;
      UseJoystick = useJoystick;
    } catch (const EDIError& error) {
      Error(error.what());
    }
  }
  // Comes after the use flags are set, because it does nothing while UseMouse is off.
  UpdateMouseBounds(form);
  InitHook();
  Separator();
  Space();
}

void ZEXInput::Update() {
  if (!Enabled) return;
  // A device that cannot be brought to cooperate raises at every poll until it can; it is
  // reported once, not on every tick.
  try {
    if (UseKeyboard) Keyboard->Update();
    if (UseMouse) Mouse->Update();
    if (UseJoystick) {
      for (int32_t i = 0; i <= JoystickHigh && i < static_cast<int32_t>(Joysticks.size()); ++i) {
        Joysticks[static_cast<std::size_t>(i)]->Update();
      }
    }
    // Reached only when no device raised, so an error that returns after a good pass is reported
    // again.
    lastDeviceError_.clear();
  } catch (const EDIError& error) {
    if (lastDeviceError_ != error.what()) {
      lastDeviceError_ = error.what();
      Error(error.what());
    }
  }
  // Also runs after a device error, with whatever state the devices hold; devices after the one
  // that raised were not polled in this tick.
  UpdateButtons();
}

TInputButton* ZEXInput::Binding(int32_t index) {
  // High and the size of Items are kept separately, so both limit the index. The returned pointer
  // points into Items and is good only until that is resized.
  if (index < 0 || index > Buttons.High || index >= static_cast<int32_t>(Buttons.Items.size())) return nullptr;
  return &Buttons.Items[static_cast<std::size_t>(index)];
}

// True when at least one bound code is down. The loop goes on after a hit, so a code outside the
// known ranges makes the whole binding false even if an earlier key is held.
bool ZEXInput::ButtonPressed(int32_t index) {
  const TInputButton* button = Binding(index);
  if (!Enabled || button == nullptr || !button->Enabled) return false;
  bool result = false;
  for (const int32_t code : button->Codes) {
    if (code == icUnbound) continue;
    if (code >= icKeyboardFirst && code <= icKeyboardLast) {
      result = result || Keyboard->KeyDown(code);
    } else if (code >= icMouseFirst && code <= icMouseLast) {
      result = result || Mouse->Button(code - icMouseFirst);
    } else if (code >= icJoystickFirst && code <= icJoystickLast) {
      const int32_t offset = code - icJoystickFirst;
      // The quotient picks the joystick and the remainder its code: an offset equal to
      // icJoystickRange is code 0 of joystick 1.
      result = result || Joysticks[static_cast<std::size_t>(offset / icJoystickRange)]->Button(offset % icJoystickRange);
    } else {
      Error("Undefined input device range!");
      return false;
    }
  }
  return result;
}

bool ZEXInput::IsDown(int32_t index) const {
  if (index < 0 || index > Buttons.High || index >= static_cast<int32_t>(Buttons.Items.size())) return false;
  return Buttons.Items[static_cast<std::size_t>(index)].Down;
}

void ZEXInput::UpdateButton(int32_t index) {
  TInputButton* button = Binding(index);
  if (button == nullptr) return;
  // Saved before Down is overwritten, so that comparing the two shows a press or a release in this
  // tick.
  button->WasDown = button->Down;
  const bool down = ButtonPressed(index);
  button->Down = down;
  // A press loads RepeatTimer with RepeatDelay, 0.5 after Init. While the button is held SubDelta
  // works on it, and once it is no longer above 0 the next held tick loads it again. Letting go
  // early sets it to 0, so a new press starts a full delay.
  if (button->RepeatTimer > 0.0f) {
    if (down) {
      if (EngineInstance != nullptr && EngineInstance->Timer != nullptr) EngineInstance->Timer->SubDelta(button->RepeatTimer);
    } else {
      button->RepeatTimer = 0.0f;
    }
  } else if (down) {
    button->RepeatTimer = RepeatDelay;
  }
}

void ZEXInput::UpdateButtons() {
  for (int32_t i = 0; i <= Buttons.High; ++i) UpdateButton(i);
}

void ZEXInput::UpdateMouseBounds(const platform::Window* window) {
  if (UseMouse) Mouse->SetBounds(window);
}
