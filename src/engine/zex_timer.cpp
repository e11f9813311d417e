#include "engine/zex_timer.h"

#include <chrono>
#include <string>
#include <thread>

#include "engine/zex_convert.h"
#include "engine/zex_main.h"

namespace {
// How often a tick re-reads a clock that has not moved before it takes the reading as one
// step on: the steady clock moves within a millisecond, so only a stopped clock gets there.
constexpr int kMaxUnchangedReads = 1000000;
}  // namespace

int64_t ZEXTimer::SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

ZEXTimer::ZEXTimer(TObject* engine) : ZEXObject(engine, "ZEX Engine Timer", "ZEXTimer") {
  ShowFPS = false;
  Scale = 1.0f;
  Speed = 1.0f;
  LastMs = 0;
  Restart();
  FPS = 0;
  FrameCount = 0;
  TotalFrames = 0;
  Elapsed = 0.0f;
  Seconds = 0;
}

void ZEXTimer::Init() {
  PerfFrequency = static_cast<int64_t>(std::chrono::steady_clock::period::den / std::chrono::steady_clock::period::num);
  EngineLine("ZEX Engine: Timer Class initialized!");
}

void ZEXTimer::Tick() {
  int64_t now = ReadClock();
  int reads = 0;
  while (now == LastMs && reads < kMaxUnchangedReads) {
    std::this_thread::yield();
    now = ReadClock();
    ++reads;
  }
  int64_t step = now - LastMs;
  // A reading that did not move forward (a stopped or replaced clock) counts as one step of
  // the clock, so the tick never waits for the clock to come round again.
  if (step <= 0) step = 1;
  Delta = static_cast<float>(static_cast<double>(step) * 0.001);
  LastMs = now;
  Delta = Delta * Scale * Speed;
  FrameCount += 1;
  const int32_t second = static_cast<int32_t>(now / 1000);
  const int32_t oldSecond = LastSecond;
  LastSecond = second;
  if (second != oldSecond) {
    FPS = FrameCount;
    FrameCount = 0;
    TotalFrames += FPS;
    Seconds += 1;
    if (ShowFPS) LogFPS();
  }
  Elapsed = Elapsed + Delta;
}

void ZEXTimer::LogFPS() { EngineLine(ZXStringL("FPS: " + std::to_string(FPS))); }
