// The frame timer: the seconds between its last two ticks (times Scale and Speed), frames per
// second and the time elapsed. Its clock is a steady millisecond count that never falls back
// (no daily wrap), so a tick never waits for a reading to come round again.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/zex_object.h"

class ZEXTimer : public ZEXObject {
 public:
  // A clock in whole milliseconds; tests give the timer one of their own.
  using Clock = std::function<int64_t()>;

  explicit ZEXTimer(TObject* engine);
  ~ZEXTimer() override = default;

  float Scale = 1.0f;
  bool ShowFPS = false;
  float Speed = 1.0f;
  int32_t FPS = 0;
  int32_t FrameCount = 0;
  int32_t TotalFrames = 0;
  float Delta = 0.0f;
  int64_t LastMs = 0;
  int32_t LastSecond = 0;
  float Elapsed = 0.0f;
  int32_t Seconds = 0;
  int64_t PerfFrequency = 0;

  void Init();
  // One frame step. Waits (at most one step of the clock) until the clock has moved past the
  // last reading.
  void Tick();
  void Restart() {
    Tick();
    Tick();
  }
  void SetShowFPS(bool value) { ShowFPS = value; }
  void SetScale(float value) { Scale = value; }
  void SetSpeed(float value) { Speed = value; }
  void AddDelta(float& value) const { value = value + Delta; }
  void SubDelta(float& value) const { value = value - Delta; }
  int32_t GetFPS() const { return FPS; }
  void LogFPS();

  // Replaces the clock (empty: the steady clock again).
  void SetClock(Clock clock) { clock_ = std::move(clock); }

  // The steady clock in milliseconds.
  static int64_t SteadyMilliseconds();

 private:
  int64_t ReadClock() const { return clock_ ? clock_() : SteadyMilliseconds(); }

  Clock clock_;
};
