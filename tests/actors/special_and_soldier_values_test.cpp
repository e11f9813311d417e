// What the factory makes for the special aliens' and the soldiers' kinds: their own classes with
// the constructor values, and the TEnemy defaults everything else keeps.
#include <gtest/gtest.h>

#include <typeinfo>

#include "actors/game_enemy_soldiers.h"
#include "actors/game_enemy_specials.h"
#include "game/game_class_game.h"

namespace {

// Creates one sprite per kind through CreateSprite and compares it with a table row: first the
// exact class, then the constructor values read through TEnemy, then the defaults shared by all
// rows. A second sergeant is made at the end because its throw fields are not reachable through
// TEnemy.
TEST(SpecialAndSoldierValues, TheFactoryMakesEachKindWithItsOwnValues) {
  const struct {
    int16_t kind;
    // A reference, since std::type_info cannot be copied; the typeid objects last until the
    // program ends.
    const std::type_info& type;
    const char* name;
    // In each row this is the kind less 100, so kind 108 expects 8.
    int16_t enemyType;
    int32_t score;
    int16_t halfWidth, halfDepth;
    int32_t reach;
    uint8_t grabbable;
    int32_t defaultEnergy;
  } cases[] = {
      {108, typeid(TETentacle), "Tentacle", 8, 150, 15, 5, 50, 0, 80},
      {109, typeid(TESmallAlienRaft), "SmallAlienRaft", 9, 1000, 20, 5, 0, 0, 40},
      {115, typeid(TERoughRider), "RoughRider", 15, 500, 45, 10, 120, 0, 140},
      {117, typeid(TEExplodingAlien), "ExplodingAlien", 17, 50, 35, 5, 20, 0, 30},
      {111, typeid(TEMarine), "Marine", 11, 150, 25, 5, 50, 1, 60},
      {112, typeid(TEMarineSergeant), "Marine Sergeant", 12, 200, 25, 5, 45, 1, 80},
      {118, typeid(TEMarineCorporal), "Marine Corporal", 18, 250, 25, 5, 70, 1, 75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<TSprite> sprite = CreateSprite(c.kind);
    // Stops the test here, because typeid on a dereferenced null pointer would throw.
    ASSERT_NE(sprite, nullptr);
    // Compares the dynamic type exactly; a dynamic_cast alone would also accept a derived class.
    EXPECT_EQ(typeid(*sprite), c.type);
    const auto* enemy = dynamic_cast<const TEnemy*>(sprite.get());
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->Name.str(), c.name);
    EXPECT_EQ(enemy->EnemyType, c.enemyType);
    EXPECT_EQ(enemy->Score, c.score);
    EXPECT_EQ(enemy->HalfWidth, c.halfWidth);
    EXPECT_EQ(enemy->HalfDepth, c.halfDepth);
    EXPECT_EQ(enemy->Reach, c.reach);
    EXPECT_EQ(enemy->Grabbable, c.grabbable);
    EXPECT_EQ(enemy->Shadow, 1);
    // Looked up by enemy type, not kind; the new object's own Energy is still -1.
    EXPECT_EQ(TGame::EnemyBaseEnergy(enemy->EnemyType), c.defaultEnergy);
    // The rest as TEnemy leaves it: the energy is the creator's, no weapon, no walk target.
    EXPECT_EQ(enemy->Energy, -1);
    EXPECT_EQ(enemy->Weapon, 0);
    EXPECT_EQ(enemy->TargetX, -99);
    EXPECT_EQ(enemy->State, esIdle);
    EXPECT_EQ(enemy->StateTick, 0);
  }
  const std::unique_ptr<TSprite> made = CreateSprite(112);
  const auto* sergeant = dynamic_cast<const TEMarineSergeant*>(made.get());
  ASSERT_NE(sergeant, nullptr);
  EXPECT_EQ(sergeant->ThrowDX, 0);
  EXPECT_EQ(sergeant->ThrowDY, 0);
}

}  // namespace
