/*
 * Wraps one polled mouse device: Update refreshes the focus flag and the device state, and Wheel
 * and Button answer from that last poll. Button reads false while the wrapper is inactive.
 */
#include "input/input_mouse.h"

#include "engine/zex_main.h"
#include "input/DIDevices.h"
#include "input/input_main.h"
#include "platform/window.h"

void ZIMouse::Init() {
  // The new device is built before the old one is deleted, so a constructor that throws leaves the
  // previous device in place.
  auto* device = new TDIMouse();
  delete MouseDevice;
  MouseDevice = device;
  SetScreen(false, 640.0f, 480.0f);
  Activate();
  EngineLine("ZEX Input: Mouse initialized!");
}

void ZIMouse::SetScreen(bool flag, float width, float height) {
  ScreenFlag = flag;
  ScreenWidth = width;
  ScreenHeight = height;
}

void ZIMouse::SetBounds(const platform::Window* window) {
  if (window == nullptr) return;
  // The window layer gives the client size; the client area is taken at the window's origin.
  ClientLeft = 0;
  ClientTop = 0;
  ClientWidth = window->ClientWidth();
  ClientHeight = window->ClientHeight();
}

bool ZIMouse::IsFocused() const { return Active && InputInstance != nullptr && InputInstance->Enabled; }

void ZIMouse::Update() {
  if (!Active) return;
  HasFocus = IsFocused();
  if (MouseDevice != nullptr) MouseDevice->Update();
}

int32_t ZIMouse::Wheel() const { return HasFocus && MouseDevice != nullptr ? MouseDevice->State.Wheel : 0; }

bool ZIMouse::Button(int32_t code) const {
  if (!Active) return false;
  if (code >= 0 && code <= 3) {
    return HasFocus && MouseDevice != nullptr && MouseDevice->State.Buttons[code] != 0;
  }
  // Wheel gives 0 without focus, which matches neither direction, so no separate focus check is
  // needed.
  if (code == 33) return Wheel() > 0;
  if (code == 34) return Wheel() < 0;
  if (code >= 4 && code <= 32) return false;
  // Reached by codes below 0 or above 34.
  if (InputInstance != nullptr) InputInstance->Error("Undefined mouse button index!");
  return false;
}
