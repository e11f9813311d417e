// The status display drawn through the game's GL context: a player's energy bar at its place
// at the top of the screen, as long as the energy it shows.
#include <gtest/gtest.h>

#include <memory>

#include "actors/game_sprites_all.h"
#include "game/game_class_game.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"
#include "graphics_gl/gl_test_support.h"

namespace {

using gl_test::Near;
using gl_test::Pixel;

class StatusGLTest : public gl_test::GLTest {
 protected:
  void SetUp() override {
    gl_test::GLTest::SetUp();
    // The energy bar is the fixture's red and green picture; the plate under it a font glyph.
    ArtSystem->SheetBase[1] = static_cast<int16_t>(gl_test::kRedGreen - 140);
    ArtSystem->GoKind = -1;
    ArtSystem->BossSprite = -1;
    TLevel& level = *GameLevel;
    level.SpawnObject(1, CreateSprite(1), 1, 100, 100, 0, 0, 0);
    hero = level.HeroAt(1);
    ASSERT_NE(hero, nullptr);
    hero->MaxEnergy = 100;
    TGame& game = *level.Game;
    game.State = gsPlay;
    game.PlayerCount = 1;
    game.Players[1]->HeroType = 1;
    game.Players[1]->HeroSlot = 1;
  }
  THero* hero = nullptr;
};

TEST_F(StatusGLTest, EnergyBarAtItsPlace) {
  const Pixel black{0, 0, 0};
  struct Case {
    int16_t energy;
    Pixel rightEnd;  // the bar's 7th unit from its left end
  };
  for (const Case& c : {Case{100, {0, 255, 0}}, Case{50, black}}) {
    gl_test::ClearTo(0, 0, 0);
    hero->Energy = c.energy;
    ArtSystem->DrawHud();
    EXPECT_TRUE(Near(gl_test::ReadCentred(-150 + 0.5, -110 + 1.5), {255, 0, 0})) << c.energy;
    EXPECT_TRUE(Near(gl_test::ReadCentred(-150 + 6.5, -110 + 1.5), c.rightEnd)) << c.energy;
    EXPECT_TRUE(Near(gl_test::ReadCentred(-150 + 20.5, -110 + 1.5), black)) << c.energy;
  }
}

}  // namespace
