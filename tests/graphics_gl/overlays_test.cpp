// The in-game overlays drawn through the game's GL context: the pause banner at its hold sits
// in the middle of the red-dimmed screen with its text centred on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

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

// The overlays at their hold, each over a white screen: the first and last column of the
// label's colour on the row of its glyphs, and a point inside its shade box darker than one
// beside the box. Labels with their top-left y at Y have their glyphs on the row Y - 4 (centred
// units: minus 120).
TEST_F(OverlayGLTest, TheOtherOverlaysAreDrawnInTheirPlaces) {
  TGame& game = *GameLevel->Game;
  GameLevel->Attributes.Title = "Docks";
  GameLevel->Attributes.DescriptionLines = WrapDescription("");
  ArtSystem->MessageTitle = "Radio";
  ArtSystem->MessageLines[1] = "Hold your position.";
  ArtSystem->MessageLineCount = 1;
  const gl_test::Pixel gold{255, 204, 51};
  const gl_test::Pixel red{255, 51, 0};
  struct Box {
    double x, y;  // centred units
  };
  const struct {
    const char* what;
    uint8_t state;
    int16_t ticks;
    std::function<void()> draw;
    double row;
    gl_test::Pixel colour;
    bool centred;  // centred on x 160, else starting at its left x
    double at;     // centred units: the centre, or the left end
    Box inside, beside;
  } cases[] = {
      // The title card, c 19 raised to 20: the title centred at (160, 80) over the dimmed scene.
      {"title card", gsLevelTitle, 19, [] { ArtSystem->DrawLevelTitle(); }, 80 - 120 - 4, red, true, 0, {}, {}},
      // Level completed, c 19 raised to 20: its banner from x 80 to 240, y 50 to 70.
      {"level completed", gsLevelCompleted, 19, [] { ArtSystem->DrawLevelCompleted(); }, 60 - 120 - 4, gold, true,
       0, {-75, -52}, {-85, -52}},
      // The message box at its hold: the body line from x 30 in a box from x 20 to 300, y 200
      // to 220.
      {"message box", gsTextMessage, 5, [] { ArtSystem->DrawMessageBox(); }, 210 - 120 - 4, gold, false,
       30 - 1.6 - 160, {135, 95}, {145, 95}},
      // The quit question at its hold: centred at (160, 110) in a box from x 60 to 260.
      {"quit question", gsQuitQuestion, 5, [] { ArtSystem->DrawQuitDialog(); }, 110 - 120 - 4, red, true, 0,
       {-95, -12}, {-105, -12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game.State = c.state;
    game.StateTicks = c.ticks;
    gl_test::ClearTo(1, 1, 1);
    c.draw();
    double first = 1000, last = -1000;
    for (double x = -160; x <= 160; x += 0.5) {
      if (Near(ReadCentred(x, c.row), c.colour, 4)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
    ASSERT_LT(first, last) << "no label on its row";
    EXPECT_GT(last - first, 15);
    if (c.centred) {
      EXPECT_NEAR((first + last) / 2, c.at, 3);
    } else {
      EXPECT_NEAR(first, c.at, 2);
    }
    if (c.state != gsLevelTitle) {
      const gl_test::Pixel in = ReadCentred(c.inside.x, c.inside.y);
      const gl_test::Pixel out = ReadCentred(c.beside.x, c.beside.y);
      EXPECT_LT(in.R + in.G + in.B + 30, out.R + out.G + out.B) << in << " inside, " << out << " beside";
    }
  }
}

}  // namespace
