// A scene for the tests of the small sprite classes: the level with one player whose hero
// stands in a chosen slot, sheet bases far apart so that every picture tells its sheet, a seeded
// random generator, and helpers to spawn objects and run level ticks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "actors/game_sprites_all.h"
#include "engine/math_random.h"
#include "game/level_fixture.h"
#include "graphics/game_artsystem.h"

namespace sprites_testing {

// Sheet n starts at tile n * 1000.
constexpr int16_t S(int16_t sheet, int16_t offset) { return static_cast<int16_t>(sheet * 1000 + offset); }

class SmallSpritesFixture : public level_testing::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    for (int16_t sheet = 1; sheet <= 5; ++sheet) ArtSystem->SheetBase[sheet] = S(sheet, 0);
    RandSeed(1234);
    Game().NewGame(1, 1, {1, 0, 0});
    Level().Loaded = 1;
    Level().CameraX = 0;
    Level().CameraY = 0;
    Level().TickCycle = 1;
  }

  // Spawns an object of the kind into a slot (request as for SpawnSprite) and returns it.
  template <typename T>
  T& Spawn(int32_t request, int16_t kind, int16_t x, int16_t y, int16_t z = 0, uint8_t mirrorX = 0) {
    const int16_t slot = Level().SpawnSprite(request, kind, x, y, z, mirrorX, 0);
    T* object = Level().SpriteAs<T>(slot);
    EXPECT_NE(object, nullptr) << "kind " << kind;
    if (object == nullptr) throw std::runtime_error("spawn failed");
    return *object;
  }

  // A living enemy of kind 104 in a slot.
  TEnemy& Enemy(int16_t slot, int16_t x, int16_t y, int16_t energy = 50, int16_t halfWidth = 20) {
    Level().SpawnSprite(slot, 104, x, y, 0, 0, 0);
    TEnemy* enemy = Level().EnemyAt(slot);
    enemy->Energy = energy;
    enemy->HalfWidth = halfWidth;
    enemy->Score = 300;
    return *enemy;
  }

  // The hero of player 1 (hero type 1).
  THero& Hero(int16_t x, int16_t y) {
    const int16_t slot = Level().SpawnHero(1, 1, x, y);
    return *Level().HeroAt(slot);
  }

  // One level tick of the sprites: updates and the draw list.
  void Tick() {
    Level().TickCycle = Level().TickCycle == 8 ? 1 : Level().TickCycle + 1;
    Level().UpdateSprites();
  }

  bool Drawn(int16_t slot) const {
    return std::find(screens.drawList.begin(), screens.drawList.end(), slot) != screens.drawList.end();
  }
};

}  // namespace sprites_testing
