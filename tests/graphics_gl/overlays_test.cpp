// The in-game overlays drawn through the game's GL context: the pause banner at its hold sits
// in the middle of the red-dimmed screen with its text centred on it.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/game_class_game.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_artsystem.h"
#include "graphics_gl/gl_test_support.h"

namespace {

using gl_test::Near;
using gl_test::ReadCentred;

class OverlayGLTest : public gl_test::GLTest {};

TEST_F(OverlayGLTest, ThePauseBannerIsCentredOverTheDimmedScreen) {
  TGame& game = *GameLevel->Game;
  game.State = gsPaused;
  game.StateTicks = 5;  // the hold
  gl_test::ClearTo(1, 1, 1);
  ArtSystem->DrawPause();
  EXPECT_EQ(game.StateTicks, 5);

  // Outside the banner only the red dimming; inside the box half of that.
  EXPECT_TRUE(Near(ReadCentred(-150, -100), {128, 64, 64}, 2));
  EXPECT_TRUE(Near(ReadCentred(-75, 7), {64, 32, 32}, 2));
  EXPECT_TRUE(Near(ReadCentred(-85, 0), {128, 64, 64}, 2));

  // The gold text lies on the row above y 120 (top-left), centred on x 160.
  double first = 1000, last = -1000;
  for (double x = -100; x <= 100; x += 0.5) {
    if (Near(ReadCentred(x, -4), {255, 204, 51}, 4)) {
      first = std::min(first, x);
      last = std::max(last, x);
    }
  }
  ASSERT_LT(first, last) << "no text on the banner";
  EXPECT_GT(first, -80);
  EXPECT_LT(last, 80);
  EXPECT_NEAR((first + last) / 2, 0, 3);
  EXPECT_GT(last - first, 20);  // eleven glyphs, not one
}

}  // namespace
