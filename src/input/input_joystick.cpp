/*
 * Turns the raw state of one joystick into scaled axes, directions and numbered buttons. Init
 * borrows a device from JoyDevices, so EnumJoysticks must have filled that array before. Update
 * refreshes the device's state, and the axis and button methods compute their answers from it at
 * each call, so changed axis parameters count at once.
 */
#include "input/input_joystick.h"

#include <cmath>
#include <string>

#include "engine/math_round.h"
#include "engine/zex_main.h"
#include "engine/zex_math.h"
#include "input/DIDevices.h"
#include "input/input_main.h"

ZIJoystick::ZIJoystick(TObject* input) : ZEXObject(input, "ZEX Input Joystick", "ZIJoystick") {
  SetAxisParams(1.0f, 0.25f, 0.25f, 1.0f);
  SetInvert(false, false, false);
  SetRoundAxes(false);
  Deactivate();
}

void ZIJoystick::Init(int32_t index) {
  Activate();
  Index = index;
  // An index outside the array or an empty entry leaves no device: the axes then read 0 and the
  // buttons false.
  Device = index >= 0 && index < static_cast<int32_t>(JoyDevices.size()) ? JoyDevices[static_cast<std::size_t>(index)]
                                                                         : nullptr;
  EngineLine(ZXStringL("ZEX Input: Joystick ID:" + std::to_string(index) + " initialized!"));
}

void ZIJoystick::Update() {
  if (Active && Device != nullptr) Device->Update();
}

void ZIJoystick::SetAxisParams(float scale, float deadZone, float threshold, float spare) {
  Scale = scale;
  DeadZone = deadZone;
  Threshold = threshold;
  SpareAxisParam = spare;
}

void ZIJoystick::SetInvert(bool x, bool y, bool z) {
  InvertX = x;
  InvertY = y;
  InvertZ = z;
}

float ZIJoystick::Axis(int32_t raw, bool invert) const {
  // Every step in single precision: the raw range 0..65535 becomes -(Scale + DeadZone) ..
  // +(Scale + DeadZone), the dead band reads 0 and the rest is moved in by the dead zone.
  const float f = (Scale + DeadZone) / 32767.0f;
  // With Scale 1 and DeadZone 0.25, raw 0 gives -1.25 and ends as -1, while raw 39320 gives just
  // under 0.25 and reads 0.
  float v = f * static_cast<float>(raw - 32767);
  if (std::fabs(v) < DeadZone) return 0.0f;
  // Taking the dead zone off lets the value grow from 0 at the edge of the band instead of jumping
  // to 0.25.
  v = v > 0.0f ? v - DeadZone : v + DeadZone;
  if (invert) v = -v;
  if (RoundAxes && EngineInstance != nullptr && EngineInstance->Math != nullptr && EngineInstance->Math->Round) {
    v = static_cast<float>(EngineInstance->Math->Round->Round(v));
  }
  return v;
}

// Active is not consulted here: a deactivated joystick keeps giving the axes of its last poll.
float ZIJoystick::AxisX() const { return Device != nullptr ? Axis(Device->State.X, InvertX) : 0.0f; }
float ZIJoystick::AxisY() const { return Device != nullptr ? Axis(Device->State.Y, InvertY) : 0.0f; }

bool ZIJoystick::Button(int32_t code) const {
  if (!Active) return false;
  if (code >= jcFirstButton && code <= jcLastButton) {
    return Device != nullptr && (Device->State.Buttons[code] & 0x80) != 0;
  }
  // Directions compare the finished axis with Threshold, on top of the dead zone. With the default
  // parameters jcRight starts at raw 45874, where the axis passes 0.25. On a diagonal both single
  // directions read true as well.
  switch (code) {
    case jcLeft: return Left();
    case jcRight: return Right();
    case jcUp: return Up();
    case jcDown: return Down();
    case jcUpLeft: return Up() && Left();
    case jcUpRight: return Up() && Right();
    case jcDownLeft: return Down() && Left();
    case jcDownRight: return Down() && Right();
    default: break;
  }
  if (InputInstance != nullptr) InputInstance->Error("Undefined joystick button index!");
  return false;
}
