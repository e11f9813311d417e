// The camera's follow, scroll locks, limits and pan; the screen shake; the rain drops and the
// cloud scroll; the screenshot's file name.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math_random.h"
#include "graphics/game_screenshot.h"
#include "graphics/world_fixture.h"
#include "platform/files.h"

namespace {

using world_testing::WorldFixture;

class CameraTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    Level().CameraMode = cmFollowHeroes;
    Level().CameraMinX = -10000;
    Level().CameraMaxX = 10000;
    Level().CameraMinY = -10000;
    Level().CameraMaxY = 10000;
  }
  // Players 1 and 2 with heroes in slots 1 and 2 at the given floor positions.
  void TwoHeroes(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    Game().NewGame(1, 2, {1, 2, 0});
    Put(1, 1, x1, y1);
    Put(2, 2, x2, y2);
    Game().Players[1]->HeroSlot = 1;
    Game().Players[2]->HeroSlot = 2;
  }
  TSprite& Hero(int slot) { return *Level().SpriteAt(slot); }
  std::vector<int32_t> FollowX(int ticks) {
    std::vector<int32_t> xs;
    for (int i = 0; i < ticks; ++i) {
      Art().UpdateCamera();
      xs.push_back(Level().CameraX);
    }
    return xs;
  }
};

TEST_F(CameraTest, FollowsTheMeanOfTheHeroesInStepsOfEightAndSnapsWithinFour) {
  TwoHeroes(300, 200, 500, 200);  // target x 400 - 160 = 240, y 200 - 200 = 0
  Level().CameraX = 200;
  EXPECT_EQ(FollowX(6), (std::vector<int32_t>{208, 216, 224, 232, 240, 240}));
  EXPECT_EQ(Level().CameraY, 0);

  Level().CameraX = 245;  // 5 away: one step of 8 back, then within 4 and snapped
  EXPECT_EQ(FollowX(1), (std::vector<int32_t>{240}));
  Level().CameraX = 236;  // 4 away: snapped at once
  EXPECT_EQ(FollowX(1), (std::vector<int32_t>{240}));
}

TEST_F(CameraTest, TheTargetDividesTowardsZero) {
  // Mean x (-1 + -2) / 2 = -1 (not -2); mean y (201 + 202) / 2 = 201.
  TwoHeroes(-1, 201, -2, 202);
  Level().CameraX = -161;
  Level().CameraY = 1;
  Art().UpdateCamera();
  EXPECT_EQ(Level().CameraX, -161);
  EXPECT_EQ(Level().CameraY, 1);
}

TEST_F(CameraTest, OnlyActivePlayersWithAHeroAreFollowed) {
  TwoHeroes(300, 200, 900, 200);
  Game().Players[2]->HeroType = -1;  // player 2 has left: only hero 1 counts, target 140
  Level().CameraX = 140;
  Art().UpdateCamera();
  EXPECT_EQ(Level().CameraX, 140);

  // No active hero at all (every player gone, or a player without a hero slot): the camera
  // keeps its place instead of dividing by nobody.
  Game().Players[2]->HeroType = 2;
  Game().Players[2]->HeroSlot = -1;
  Game().Players[1]->HeroType = -1;
  Level().CameraX = 77;
  Level().CameraY = 33;
  for (int i = 0; i < 3; ++i) Art().UpdateCamera();
  EXPECT_EQ(Level().CameraX, 77);
  EXPECT_EQ(Level().CameraY, 33);
}

TEST_F(CameraTest, ScrollLocksKeepTheCameraFromGoingBack) {
  struct Case {
    const char* what;
    int32_t lockX, lockY;
    int16_t heroX, heroY;     // the heroes' mean position
    int32_t wantedX, wantedY;  // from a camera at (500, 500) after one tick
  };
  const Case cases[] = {
      {"lock 1: never left", 1, 0, 100, 700, 500, 500},
      {"lock 1 still goes right", 1, 0, 900, 700, 508, 500},
      {"lock 2: never right", 2, 0, 900, 700, 500, 500},
      {"lock 2 still goes left", 2, 0, 100, 700, 492, 500},
      {"lock 3: never down", 0, 3, 660, 900, 500, 500},
      {"lock 3 still goes up", 0, 3, 660, 100, 500, 492},
      {"lock 4: never up", 0, 4, 660, 100, 500, 500},
      {"lock 4 still goes down", 0, 4, 660, 900, 500, 508},
      {"other values lock nothing", 7, 9, 100, 100, 492, 492},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TwoHeroes(c.heroX, c.heroY, c.heroX, c.heroY);
    Level().ScrollLockX = c.lockX;
    Level().ScrollLockY = c.lockY;
    Level().CameraX = 500;
    Level().CameraY = 500;
    Art().UpdateCamera();
    EXPECT_EQ(Level().CameraX, c.wantedX);
    EXPECT_EQ(Level().CameraY, c.wantedY);
  }
}

TEST_F(CameraTest, WithLockOneTheCameraNeverGoesLeftWhileTheHeroesWalkBack) {
  TwoHeroes(600, 200, 600, 200);
  Level().ScrollLockX = 1;
  Level().CameraX = 400;
  int32_t lowest = Level().CameraX;
  for (int tick = 0; tick < 60; ++tick) {
    // Out to the right for 20 ticks, then back to the left.
    const int16_t step = tick < 20 ? 6 : -6;
    Hero(1).X = static_cast<int16_t>(Hero(1).X + step);
    Hero(2).X = Hero(1).X;
    const int32_t before = Level().CameraX;
    Art().UpdateCamera();
    EXPECT_GE(Level().CameraX, before) << "tick " << tick;
    lowest = std::min(lowest, Level().CameraX);
  }
  EXPECT_EQ(lowest, 400);
}

TEST_F(CameraTest, LimitsAreAppliedMinimumFirstSoAMaximumBelowTheMinimumWins) {
  struct Case {
    const char* what;
    int32_t minX, maxX, minY, maxY;
    int32_t wantedX, wantedY;  // the target, reached from a camera standing on it
  };
  const Case cases[] = {
      {"inside the limits", -1000, 1000, -1000, 1000, 240, 0},
      {"held at the minimum", 300, 1000, 50, 1000, 300, 50},
      {"held at the maximum", 0, 100, -1000, -20, 100, -20},
      {"minimum 100 above maximum 50 gives 50", 100, 50, 0, 0, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TwoHeroes(300, 200, 500, 200);
    Level().CameraMinX = c.minX;
    Level().CameraMaxX = c.maxX;
    Level().CameraMinY = c.minY;
    Level().CameraMaxY = c.maxY;
    Level().CameraX = c.wantedX + 3;  // within 4: snapped in one tick
    Level().CameraY = c.wantedY - 2;
    Art().UpdateCamera();
    EXPECT_EQ(Level().CameraX, c.wantedX);
    EXPECT_EQ(Level().CameraY, c.wantedY);
  }
}

TEST_F(CameraTest, LevelStartLimitsOfZeroPinTheCameraAtTheOrigin) {
  TwoHeroes(-100, -100, -100, -100);  // where the loader puts the heroes
  Level().CameraMinX = Level().CameraMaxX = Level().CameraMinY = Level().CameraMaxY = 0;
  Level().CameraX = -1;
  Level().CameraY = -1;
  Art().UpdateCamera();
  EXPECT_EQ(Level().CameraX, 0);
  EXPECT_EQ(Level().CameraY, 0);
}

TEST_F(CameraTest, BackgroundsFollowTheCameraOnlyWhenItMoves) {
  TwoHeroes(400, 200, 400, 200);  // target (240, 0)
  TileTable[3] = TTileRect{0, 0, 64, 64, 0, 0, 0};
  TLevelBackground& b = Level().Backgrounds[1];
  b.Image = 3;
  b.X = 300;
  b.Y = 10;
  b.ParallaxX = pmNormal;
  b.ParallaxY = pmNormal;
  b.ScreenX = -999;
  Level().CameraX = 240;
  Level().CameraY = 0;
  Art().UpdateCamera();  // already on the target: no background update
  EXPECT_EQ(b.ScreenX, -999);
  Level().CameraX = 200;
  Art().UpdateCamera();
  EXPECT_EQ(Level().CameraX, 208);
  EXPECT_EQ(b.ScreenX, 300 - 208);
  EXPECT_EQ(b.Visible, 1);
}

TEST_F(CameraTest, APanOfSpeedEightReachesItsTargetThenTheCameraFollowsAgain) {
  TwoHeroes(400, 200, 400, 200);  // follow target (240, 0)
  Level().CameraX = 0;
  Level().CameraY = 0;
  Level().PanSpeedX = 8;
  Level().PanSpeedY = 8;
  Level().PanTargetX = 20;
  Level().PanTargetY = 0;
  Level().CameraMode = cmPanToTarget;
  std::vector<int32_t> xs;
  std::vector<int> modes;
  for (int i = 0; i < 5; ++i) {
    Art().UpdateCamera();
    xs.push_back(Level().CameraX);
    modes.push_back(Level().CameraMode);
  }
  // 8, 16, then 20 (within 8) and placed; the next tick only turns to following; then follow.
  EXPECT_EQ(xs, (std::vector<int32_t>{8, 16, 20, 20, 28}));
  EXPECT_EQ(modes, (std::vector<int>{2, 2, 0, 1, 1}));
}

TEST_F(CameraTest, APanMovesBothAxesAndBacksOffAnOvershoot) {
  Level().CameraX = 100;
  Level().CameraY = 100;
  Level().PanSpeedX = 30;
  Level().PanSpeedY = 3;
  Level().PanTargetX = 140;  // 40 away: +30 to 130
  Level().PanTargetY = 90;   // 10 away: -3 to 97
  Level().CameraMode = cmPanToTarget;
  Art().UpdateCamera();
  EXPECT_EQ(Level().CameraX, 130);
  EXPECT_EQ(Level().CameraY, 97);
  Art().UpdateCamera();  // x within 30, y not yet within 3: both step, x overshoots and backs off
  EXPECT_EQ(Level().CameraX, 130);
  EXPECT_EQ(Level().CameraY, 94);
  EXPECT_EQ(Level().CameraMode, cmPanToTarget);
  Art().UpdateCamera();
  Art().UpdateCamera();  // y at 91: both within their speed now
  EXPECT_EQ(Level().CameraX, 140);
  EXPECT_EQ(Level().CameraY, 90);
  EXPECT_EQ(Level().CameraMode, cmPlaced);
}

TEST_F(CameraTest, AnAxisWithAPanSpeedBelowOneReachesItsTargetAtOnce) {
  const struct {
    int32_t speedX, speedY;
    std::vector<int32_t> xs, ys;  // after each tick
    std::vector<int> modes;
  } cases[] = {
      // No speed command before the pan: the level's 0 on both axes.
      {0, 0, {300}, {40}, {0}},
      {-5, -5, {300}, {40}, {0}},
      // Only the axis without a speed jumps; the other pans in its steps.
      {0, 16, {300, 300, 300}, {16, 32, 40}, {2, 2, 0}},
      {120, -1, {120, 240, 300}, {40, 40, 40}, {2, 2, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "speeds " << c.speedX << ", " << c.speedY);
    Level().CameraX = 0;
    Level().CameraY = 0;
    Level().PanSpeedX = c.speedX;
    Level().PanSpeedY = c.speedY;
    Level().PanTargetX = 300;
    Level().PanTargetY = 40;
    Level().CameraMode = cmPanToTarget;
    std::vector<int32_t> xs, ys;
    std::vector<int> modes;
    for (std::size_t i = 0; i < c.xs.size(); ++i) {
      Art().UpdateCamera();
      xs.push_back(Level().CameraX);
      ys.push_back(Level().CameraY);
      modes.push_back(Level().CameraMode);
    }
    EXPECT_EQ(xs, c.xs);
    EXPECT_EQ(ys, c.ys);
    EXPECT_EQ(modes, c.modes);
  }
}

TEST_F(CameraTest, AnUnknownCameraModeDoesNothing) {
  TwoHeroes(400, 200, 400, 200);
  Level().CameraMode = 7;
  Level().CameraX = 3;
  Art().UpdateCamera();
  EXPECT_EQ(Level().CameraX, 3);
  EXPECT_EQ(Level().CameraMode, 7);
}

class ShakeTest : public WorldFixture {};

TEST_F(ShakeTest, AShakeOfThreeMovesThreeTicksAndEndsWithAllOffsetsZero) {
  RandSeed(99);
  Level().ViewOffsetZ = 0.5;
  Level().ViewAngle = 2;
  Art().ShakeScreen(3);
  bool moved = false;
  for (int tick = 1; tick <= 3; ++tick) {
    const int n = Art().ShakeCount;
    Art().ApplyShake();
    EXPECT_EQ(Art().ShakeCount, 3 - tick);
    EXPECT_LE(std::abs(Level().ViewOffsetX), n * 0.02 + 1e-9);
    EXPECT_LE(std::abs(Level().ViewOffsetY), n * 0.02 + 1e-9);
    if (tick < 3) moved = moved || Level().ViewOffsetX != 0 || Level().ViewOffsetY != 0;
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(Level().ViewOffsetX, 0);
  EXPECT_EQ(Level().ViewOffsetY, 0);
  EXPECT_EQ(Level().ViewOffsetZ, 0);
  EXPECT_EQ(Level().ViewAngle, 0);
}

TEST_F(ShakeTest, ANewShakeReplacesTheRunningOne) {
  Art().ShakeScreen(10);
  Art().ApplyShake();
  Art().ApplyShake();
  Art().ShakeScreen(2);
  EXPECT_EQ(Art().ShakeCount, 2);
  Art().ApplyShake();
  Art().ApplyShake();
  EXPECT_EQ(Art().ShakeCount, 0);
  EXPECT_EQ(Level().ViewOffsetX, 0);
}

TEST_F(ShakeTest, AShakeReplacedByNoneEndsWithAllOffsetsZero) {
  for (int16_t none : {0, -4}) {
    SCOPED_TRACE(none);
    RandSeed(7);
    Art().ShakeScreen(10);
    Art().ApplyShake();
    Art().ApplyShake();
    Level().ViewOffsetX = 0.1;  // wherever the running shake left the picture
    Level().ViewOffsetY = -0.1;
    Art().ShakeScreen(none);
    EXPECT_EQ(Level().ViewOffsetX, 0);
    EXPECT_EQ(Level().ViewOffsetY, 0);
    EXPECT_EQ(Level().ViewOffsetZ, 0);
    EXPECT_EQ(Level().ViewAngle, 0);
  }
}

TEST_F(ShakeTest, OffsetsStayOnTheStrengthsGrid) {
  RandSeed(5);
  Art().ShakeScreen(10);
  for (int i = 0; i < 9; ++i) {
    Art().ApplyShake();
    // (Random(2n + 1) - n) x 0.02: whole steps of 0.02, at most 0.2 at strength 10.
    const double steps = Level().ViewOffsetX / 0.02;
    EXPECT_NEAR(steps, std::nearbyint(steps), 1e-9);
    EXPECT_LE(std::abs(Level().ViewOffsetX), 0.2 + 1e-9);
  }
}

class RainTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    Level().Attributes.Environment = ekRain;
  }
};

TEST_F(RainTest, InitRainScattersFallingDropsOverTheStartView) {
  RandSeed(7);
  Level().CameraX = 1000;
  Level().CameraY = 40;
  Art().InitRain();
  EXPECT_EQ(Art().CloudScroll, 1000);
  for (int i = Art().RainDrops.Low; i <= Art().RainDrops.High; ++i) {
    const TRainDrop& d = Art().RainDrops[i];
    SCOPED_TRACE(i);
    EXPECT_GE(d.X, 1000);
    EXPECT_LE(d.X, 1320);
    EXPECT_GE(d.Y, 40 - 20);
    EXPECT_LE(d.Y, 40 + 250);
    EXPECT_GE(d.Frame, 0);
    EXPECT_LE(d.Frame, 7);
    EXPECT_GE(d.DX, -4);
    EXPECT_LE(d.DX, -1);
    EXPECT_GE(d.DY, 12);
    EXPECT_LE(d.DY, 15);
    EXPECT_GE(d.GroundOffset, 120);
    EXPECT_LE(d.GroundOffset, 239);
    EXPECT_GE(d.Scale, 0.9);
    EXPECT_LT(d.Scale, 1.1);
    EXPECT_LE(d.Angle, 0);
    EXPECT_GT(d.Angle, -15);
  }
}

TEST_F(RainTest, ADropSplashesThroughFramesThreeToSevenThenFallsAgainFromAboveTheView) {
  RandSeed(3);
  Level().CameraX = 0;
  Level().CameraY = 100;
  for (TRainDrop& d : Art().RainDrops) d = TRainDrop{};
  TRainDrop& d = Art().RainDrops[2];
  d.X = 160;
  d.Y = 280;
  d.DX = -2;
  d.DY = 12;
  d.GroundOffset = 190;  // splashes below y 290
  d.Falling = 1;
  d.Frame = 1;
  std::vector<int> frames;
  for (int tick = 0; tick < 6; ++tick) {
    Art().DrawRain();
    frames.push_back(d.Frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{3, 4, 5, 6, 7, frames[5]}));
  EXPECT_EQ(d.X, 158);  // it moved only in its falling tick
  EXPECT_EQ(d.Falling, 1);
  EXPECT_GE(d.Frame, 0);
  EXPECT_LE(d.Frame, 2);
  EXPECT_LE(d.Y, 100);
  EXPECT_GE(d.Y, 100 - 19);
}

TEST_F(RainTest, DropsWrapAroundTheView) {
  Level().CameraX = 500;
  Level().CameraY = 0;
  for (TRainDrop& d : Art().RainDrops) d = TRainDrop{500, 100, 0, 0, 0, 0, 1, 0, 0, 0, 200, 1};
  struct Case {
    int16_t x, y, dx, dy;
    int16_t wantedX, wantedY;
  };
  const Case cases[] = {
      {501, 100, -3, 0, 818, 100},   // off the left edge: back on the right
      {819, 100, 2, 0, 501, 100},    // off the right edge: back on the left
      {600, -15, 0, -6, 600, 219},   // more than 20 above the view: down by 240
      {600, 100, 0, 0, 600, 100},    // inside: stays
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    TRainDrop& d = Art().RainDrops[static_cast<long long>(2 + i)];
    d.X = cases[i].x;
    d.Y = cases[i].y;
    d.DX = cases[i].dx;
    d.DY = cases[i].dy;
  }
  Art().DrawRain();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const TRainDrop& d = Art().RainDrops[static_cast<long long>(2 + i)];
    EXPECT_EQ(d.X, cases[i].wantedX) << "case " << i;
    EXPECT_EQ(d.Y, cases[i].wantedY) << "case " << i;
  }
}

TEST_F(RainTest, CloudsScrollOneUnitPerTickAndWrapPastMinus320) {
  Art().CloudScroll = -318;
  std::vector<int> scrolls;
  for (int i = 0; i < 4; ++i) {
    Level().Attributes.Environment = i % 2 == 0 ? ekRain : ekWater;
    Art().DrawLevelLayer(1);
    scrolls.push_back(Art().CloudScroll);
  }
  // -320 passes below -320 on the next tick and gets 320 added: -1.
  EXPECT_EQ(scrolls, (std::vector<int>{-319, -320, -1, -2}));
}

TEST_F(RainTest, CloudsOfACameraFarAwayAreDrawnAtOnce) {
  Level().CameraX = 2000000000;
  Art().CloudScroll = 0;
  Art().DrawFog();  // brings the offset into the view's width in one step
  Art().DrawRain();
  EXPECT_EQ(Art().CloudScroll, -2);
}

TEST(ScreenshotName, TheFirstFreeNumberFromZeroUp) {
  testing_support::TempDir dir;
  EXPECT_EQ(NextScreenshotName(dir.Path()), dir.Path() + "shot0.bmp");
  dir.Write("shot0.bmp", "x");
  dir.Write("shot1.bmp", "x");
  dir.Write("shot3.bmp", "x");
  EXPECT_EQ(NextScreenshotName(dir.Path()), dir.Path() + "shot2.bmp");
}

TEST(ScreenshotGrab, WithoutAContextOrASizeNoFileIsWritten) {
  testing_support::TempDir dir;
  tScreenGrab grab;
  grab.Setwidth(64);
  grab.Setheight(48);
  grab.SetFileName(dir.File("shot0.bmp"));
  grab.Grab();
  grab.SaveToFile();
  EXPECT_FALSE(platform::FileExists(dir.File("shot0.bmp")));
}

}  // namespace
