/*
 * Makes the shared KeyboardDevice, polls it while active and answers key queries from the state it
 * last read.
 */
#include "input/input_keyboard.h"

#include "engine/zex_main.h"
#include "input/DIDevices.h"

void ZIKeyboard::Init() {
  // Built before the old one is deleted, so a throwing constructor leaves KeyboardDevice valid.
  auto* device = new TDIKeyboard();
  delete KeyboardDevice;
  KeyboardDevice = device;
  Activate();
  EngineLine("ZEX Input: Keyboard initialized!");
}

void ZIKeyboard::Update() {
  if (Active && KeyboardDevice != nullptr) KeyboardDevice->Update();
}

bool ZIKeyboard::KeyDown(int32_t code) const {
  if (!Active || KeyboardDevice == nullptr) return false;
  if (code < 0 || code >= static_cast<int32_t>(KeyboardDevice->Keys.size())) return false;
  return (KeyboardDevice->Keys[static_cast<std::size_t>(code)] & 0x80) != 0;
}
