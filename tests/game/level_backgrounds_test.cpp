// Backgrounds: screen positions with parallax, visibility on the 320 x 240 screen, movement,
// wrap and hiding.
#include <gtest/gtest.h>

#include "game/level_fixture.h"

namespace {

using level_testing::LevelFixture;

// Each test places pictures in the level's background table through Shown, sets the camera, calls
// one TLevel method and reads the same entries back. The fixture builds a new level for every
// test, so fields that Shown leaves alone, such as VX and Wrap, start unset.
class BackgroundTest : public LevelFixture {
 protected:
  // Both axes get mode 1, where the screen position is simply the position minus the camera. The
  // reference points into the level's own table, so later changes by the level show through it.
  TLevelBackground& Shown(int i, int16_t x, int16_t y, int16_t image = 1) {
    TLevelBackground& b = Level().Backgrounds[i];
    b.Image = image;
    b.X = x;
    b.Y = y;
    b.ParallaxX = b.ParallaxY = 1;
    return b;
  }
};

TEST_F(BackgroundTest, ParallaxModesScaleTheCameraAndRoundHalvesToEven) {
  struct Case {
    int16_t mode;
    int32_t camera;
    int16_t screen;  // of a picture at 100
  };
  // The shift is the camera times 0, 1, 2/3, 1/2, 1/3, 3/2, 2 or 3 for modes 0 to 7; other modes
  // act as 1. Mode 3 at camera 5 gives 2.5, rounded to 2, so 98; at 7 it gives 3.5, rounded to 4,
  // so 96.
  const Case cases[] = {
      {0, 5, 100}, {1, 5, 95},  {1, 7, 93},  {2, 5, 97},  {2, 7, 95}, {3, 5, 98},  {3, 7, 96},
      {4, 5, 98},  {4, 7, 98},  {5, 5, 92},  {5, 7, 90},  {6, 7, 86}, {7, 7, 79},  {9, 7, 93},
      {-1, 7, 93}, {3, -1, 100}, {3, -3, 102}, {5, 1000, -1400},
      // A shift beyond the 32-bit range is held at its end (100 - (2^31 - 1) keeps 101 in 16 bits).
      {7, 1000000000, 101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " camera " << c.camera);
    TLevelBackground& b = Shown(1, 100, 100);
    b.ParallaxX = c.mode;
    b.ParallaxY = c.mode;
    Level().CameraX = c.camera;
    Level().CameraY = c.camera;
    Level().ParallaxScreenPos(1);
    EXPECT_EQ(b.ScreenX, c.screen);
    EXPECT_EQ(b.ScreenY, c.screen);
  }
  // The axes have their own modes.
  TLevelBackground& b = Shown(2, 100, 100);
  b.ParallaxX = 0;
  b.ParallaxY = 6;
  Level().CameraX = 10;
  Level().CameraY = 10;
  Level().ParallaxScreenPos(2);
  EXPECT_EQ(b.ScreenX, 100);
  EXPECT_EQ(b.ScreenY, 80);
}

TEST_F(BackgroundTest, APictureIsVisibleWhileAnyOfItOverlapsTheScreen) {
  screens.tiles[1] = {64, 32, 0, 0};
  Level().CameraX = 0;
  Level().CameraY = 0;
  struct Case {
    int16_t x, y;
    uint8_t visible;
  };
  const Case cases[] = {
      {0, 0, 1}, {319, 0, 1}, {320, 0, 0}, {-63, 0, 1}, {-64, 0, 0}, {0, 239, 1}, {0, 240, 0}, {0, -31, 1}, {0, -32, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    TLevelBackground& b = Shown(1, c.x, c.y);
    b.ParallaxX = b.ParallaxY = 1;
    // Starting from the opposite value proves that the update writes the flag both ways.
    b.Visible = 1 - c.visible;
    Level().UpdateBackgroundScreen();
    EXPECT_EQ(b.Visible, c.visible);
  }
  // A background without a picture is skipped: its flag stays as it was.
  TLevelBackground& none = Shown(3, 0, 0, 0);
  none.Visible = 1;
  none.ScreenX = 77;
  Level().UpdateBackgroundScreen();
  EXPECT_EQ(none.Visible, 1);
  EXPECT_EQ(none.ScreenX, 77);
}

TEST_F(BackgroundTest, MovingPicturesWrapOnceTheyAreFiftyUnitsPastTheLeftEdge) {
  screens.tiles[1] = {64, 32, 0, 0};
  Level().CameraX = 1000;
  Level().CameraY = 0;
  // At 885 the right edge is 949, below 950, so Wrap is added: 885 + 500 = 1385. At 886 the edge
  // is exactly 950, which does not wrap yet.
  TLevelBackground& wraps = Shown(1, 886, 0);  // 885 after the move: 885 + 64 < 950
  wraps.VX = -1;
  wraps.Wrap = 500;
  TLevelBackground& stays = Shown(2, 887, 0);  // 886 after the move
  stays.VX = -1;
  stays.Wrap = 500;
  // Far past the wrap point, but with no Wrap distance it just keeps moving.
  TLevelBackground& noWrap = Shown(3, 800, 0);
  noWrap.VX = -1;
  TLevelBackground& still = Shown(4, 10, 10);
  TLevelBackground& hidden = Shown(5, 10, 10, 0);
  hidden.VX = 3;

  Level().Attributes.BackgroundsMoving = 1;
  Level().MoveBackgrounds();
  EXPECT_EQ(wraps.X, 1385);
  EXPECT_EQ(stays.X, 886);
  EXPECT_EQ(noWrap.X, 799);
  EXPECT_EQ(still.X, 10);
  EXPECT_EQ(hidden.X, 10);
  EXPECT_EQ(Level().Attributes.BackgroundsMoving, 1);
  // Screen positions follow at once.
  EXPECT_EQ(wraps.ScreenX, 385);

  // The hidden entry keeps its VX of 3, yet the flag still clears: only backgrounds with a picture
  // count as moving.
  wraps.VX = stays.VX = noWrap.VX = 0;
  Level().MoveBackgrounds();
  EXPECT_EQ(Level().Attributes.BackgroundsMoving, 0);
}

TEST_F(BackgroundTest, AHiddenBackgroundLosesItsPicture) {
  Shown(4, 0, 0, 9);
  Level().HideBackground(4);
  EXPECT_EQ(Level().Backgrounds[4].Image, 0);
  // Out-of-range numbers are ignored.
  Level().HideBackground(0);
  Level().HideBackground(49);
}

}  // namespace
