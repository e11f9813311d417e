// The timer, the converter, the math object's settings and rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <locale>
#include <sstream>

#include "engine/zex_convert.h"
#include "engine/zex_math.h"
#include "engine/zex_timer.h"
#include "engine_fixture.h"

TEST_F(EngineTest, TimerStartsMeasuredAndZeroed) {
  engine = new ZEXEngine();
  const ZEXTimer& timer = *engine->Timer;
  EXPECT_EQ(timer.FPS, 0);
  EXPECT_EQ(timer.FrameCount, 0);
  EXPECT_EQ(timer.TotalFrames, 0);
  EXPECT_EQ(timer.Elapsed, 0.0f);
  EXPECT_EQ(timer.Seconds, 0);
  // The step is already above zero before the first Tick, so code that divides by it or moves by
  // it can run at once.
  EXPECT_GT(timer.Delta, 0.0f);
  float value = 0.5f;
  timer.SubDelta(value);
  EXPECT_EQ(value, 0.5f - timer.Delta);
  // Subtracting and adding back may round in the last bit, so this comparison allows a small
  // difference where the one before it is exact.
  timer.AddDelta(value);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(EngineTest, TimerDeltaScaleSpeedAndSeconds) {
  StartEngine();
  ZEXTimer& timer = *engine->Timer;
  int64_t now = 0;
  // The clock reads "now" by reference, so each later assignment moves the timer's time without
  // waiting.
  timer.SetClock([&] { return now; });
  now = 5000;
  timer.Tick();  // a reading behind the steady one counts as one step
  EXPECT_FLOAT_EQ(timer.Delta, 0.001f);

  // The two factors multiply to 1, so the expected steps stay plain seconds: from 5000 to 5040
  // gives 0.04.
  timer.SetScale(2.0f);
  timer.SetSpeed(0.5f);
  // In this table -1 means unchanged since before the loop. The FPS is an absolute value, while
  // the total frames and seconds are increases over the values before the loop: 3 frames, then 3 +
  // 1 = 4.
  const struct {
    int64_t at;
    float delta;
    int32_t fps, totalFrames, seconds;
  } steps[] = {
      {5040, 0.04f, -1, -1, -1},  // same second: nothing counted yet
      {5100, 0.06f, -1, -1, -1},
      {6000, 0.9f, 3, 3, 1},      // a new second: the frames of the last one
      {7500, 1.5f, 1, 4, 2},
  };
  // Taken after the first Tick, since the counts may already have changed when the clock was
  // replaced.
  const int32_t fpsBefore = timer.FPS, totalBefore = timer.TotalFrames, secondsBefore = timer.Seconds;
  for (const auto& step : steps) {
    now = step.at;
    timer.Tick();
    EXPECT_FLOAT_EQ(timer.Delta, step.delta) << step.at;
    EXPECT_EQ(timer.FPS, step.fps < 0 ? fpsBefore : step.fps) << step.at;
    EXPECT_EQ(timer.TotalFrames, step.totalFrames < 0 ? totalBefore : totalBefore + step.totalFrames) << step.at;
    EXPECT_EQ(timer.Seconds, step.seconds < 0 ? secondsBefore : secondsBefore + step.seconds) << step.at;
  }
  EXPECT_EQ(timer.LastMs, 7500);
  // The whole second of the last reading: 7500 / 1000 cut to 7.
  EXPECT_EQ(timer.LastSecond, 7);

  timer.SetShowFPS(true);
  // 8000 begins second 8, and the FPS line is expected on such a change of second.
  now = 8000;
  timer.Tick();
  EXPECT_EQ(LogLines().back(), "FPS: 1");
}

TEST_F(EngineTest, TimerTakesAClockThatFallsBackWithoutWaiting) {
  engine = new ZEXEngine();
  ZEXTimer& timer = *engine->Timer;
  // A day has 86400000 ms, so this is 10 ms before its end. The next reading lies far behind, yet
  // the step is 1 ms and LastMs takes the new reading, from which later steps are measured.
  int64_t now = 86399990;  // just before midnight
  timer.SetClock([&] { return now; });
  timer.Tick();
  now = 5;  // just after
  timer.Tick();
  EXPECT_FLOAT_EQ(timer.Delta, 0.001f);
  EXPECT_EQ(timer.LastMs, 5);
}

TEST(EngineConvert, IntToStr) {
  ZEXConvert convert(nullptr);
  const struct {
    int64_t value;
    const char* text;
  } cases[] = {
      {-42, "-42"},
      {0, "0"},
      {7, "7"},
      {std::numeric_limits<int64_t>::max(), "9223372036854775807"},
      {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(convert.IntToStr(c.value).str(), c.text);
}

namespace {
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};
}  // namespace

TEST_F(EngineTest, StartSetsDotDecimalsAndSinglePrecision) {
  // The locale owns the new facet and deletes it. The global locale is shared by the whole
  // process, so the former one is kept to be put back below.
  const std::locale before = std::locale::global(std::locale(std::locale(), new CommaDecimals));
  {
    std::ostringstream text;
    text << 0.5;
    // Shows that the comma is really in force; otherwise the dot found after the start would prove
    // nothing.
    ASSERT_EQ(text.str(), "0,5");
  }
  StartEngine();
  // A stream takes the global locale when it is built, so a new one is needed after the start.
  std::ostringstream text;
  text << 0.5;
  EXPECT_EQ(text.str(), "0.5");
  char buffer[16];
  // snprintf follows the C library's locale, not a stream's, so it is checked separately.
  std::snprintf(buffer, sizeof buffer, "%.2f", 1.25);
  EXPECT_STREQ(buffer, "1.25");
  EXPECT_EQ(engine->Math->DecimalSeparator, '.');
  std::locale::global(before);

  ZEXMath& math = *engine->Math;
  EXPECT_EQ(math.Precision, pcSingle);
  // Codes outside the known settings are ignored and the former precision stays.
  for (int32_t code : {3, -1}) {
    math.SetPrecision(code);
    EXPECT_EQ(math.Precision, pcSingle) << code;
  }
  math.SetPrecision(pcDouble);
  EXPECT_EQ(math.Precision, pcDouble);
  math.SetDecimalSeparator("");
  EXPECT_EQ(math.DecimalSeparator, '.');
}

TEST(EngineRound, RoundsToNearestUpAndDown) {
  ZMRound round(nullptr);
  const struct {
    // Nearest takes halves to the even neighbour (2.5 to 2, 3.5 to 4). Up and down go by value,
    // not by size: -2.5 gives -2 and -3. A value too large for the field stops at its end.
    float x;
    int32_t nearest, up, down;
  } cases[] = {
      {0.0f, 0, 0, 0},   {1.0f, 1, 1, 1},    {2.0f, 2, 2, 2},     {2.5f, 2, 3, 2},   {3.5f, 4, 4, 3},
      {0.7f, 1, 1, 0},   {-0.7f, -1, 0, -1}, {-2.5f, -2, -2, -3}, {1e20f, INT32_MAX, INT32_MAX, INT32_MAX},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(round.Round(c.x), c.nearest) << c.x;
    EXPECT_EQ(round.RoundUp(c.x), c.up) << c.x;
    EXPECT_EQ(round.RoundDown(c.x), c.down) << c.x;
  }
}

TEST(StoredRounding, RealsRoundHalvesToEvenAndHoldAtTheFieldsEnds) {
  struct Case {
    double x;
    int16_t to16;
    int32_t to32;
  };
  // Each value is rounded and held within the field: 32767.4 rounds to 32767, while 40000 is cut
  // for 16 bits but fits in 32. A NaN gives 0.
  const Case cases[] = {{1.5, 2, 2},        {2.5, 2, 2},         {-2.5, -2, -2},       {12.5, 12, 12},
                        {32767.4, 32767, 32767}, {40000.0, 32767, 40000}, {-40000.0, -32768, -40000},
                        {1e12, 32767, 2147483647}, {std::nan(""), 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(RoundTo16(c.x), c.to16) << c.x;
    EXPECT_EQ(RoundTo32(c.x), c.to32) << c.x;
  }
  // A plain cast would wrap 70000 round to 4464; clamping keeps the nearest value the field can
  // hold.
  EXPECT_EQ(Clamp16(70000), 32767);
  EXPECT_EQ(Clamp16(-70000), -32768);
  EXPECT_EQ(Clamp16(-5), -5);
}
