// The joystick wrapper of the input object: axes with a dead zone, buttons and eight
// directions by number (JoystickCode), from the state of the last poll.
#pragma once

#include <cstdint>

#include "engine/zex_object.h"

class TDIJoy;

// The numbers the joystick reports by.
enum JoystickCode : int32_t {
  jcFirstButton = 0,
  jcLastButton = 31,
  jcLeft = 32,
  jcRight = 33,
  jcUp = 34,
  jcDown = 35,
  jcUpLeft = 36,
  jcUpRight = 37,
  jcDownLeft = 38,
  jcDownRight = 39,
};

class ZIJoystick : public ZEXObject {
 public:
  explicit ZIJoystick(TObject* input);

  int32_t Index = 0;
  float Scale = 1.0f;
  float DeadZone = 0.25f;
  float Threshold = 0.25f;
  float SpareAxisParam = 1.0f;
  bool RoundAxes = false;
  bool InvertX = false;
  bool InvertY = false;
  bool InvertZ = false;
  TDIJoy* Device = nullptr;  // not owned
  bool Active = false;

  // True for the numbers Button knows (0 to 39).
  static bool IsValidCode(int32_t code) { return code >= jcFirstButton && code <= jcDownRight; }

  void Init(int32_t index);
  void Update();
  // -1 (full left) to 1 (full right), 0 over the dead band; 0 without a device.
  float AxisX() const;
  float AxisY() const;
  bool Left() const { return AxisX() < -Threshold; }
  bool Right() const { return AxisX() > Threshold; }
  bool Up() const { return AxisY() < -Threshold; }
  bool Down() const { return AxisY() > Threshold; }
  // False when inactive; an unknown code is reported ("Undefined joystick button index!").
  bool Button(int32_t code) const;
  void SetAxisParams(float scale, float deadZone, float threshold, float spare);
  void SetInvert(bool x, bool y, bool z);
  void SetRoundAxes(bool value) { RoundAxes = value; }
  void Activate() { Active = true; }
  void Deactivate() { Active = false; }

 private:
  float Axis(int32_t raw, bool invert) const;
};
