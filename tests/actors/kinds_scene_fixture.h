// A scene for the tests of the enemy kinds: the enemy scene (one player, sound on, enemy
// picture sets at tile 7000 + type), with enemies placed as the level script places them, plain
// dummies of other types (hydras, mechs) and heroes with a round energy.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "actors/enemy_fixture.h"
#include "actors/game_enemy.h"

namespace kinds_testing {

using enemy_testing::EnemySheet;

class KindsSceneFixture : public enemy_testing::EnemyFixture {
 protected:
  // An enemy of class T placed as the level script places one: spawned into the lowest free
  // slot, entered at (x, y) by the spawn mode, its reach copied, its energy set (-1: the
  // type's default, scaled). A standing entry starts idle at tick 0.
  template <typename T>
  T& Place(int16_t x, int16_t y, int16_t mode = 0, int32_t energy = -1) {
    T* enemy = Level().Spawn<T>(kSlotLowestFree, 0, 0, 0, 0, 0);
    EXPECT_NE(enemy, nullptr) << "kind " << T::kKind;
    if (enemy == nullptr) throw std::runtime_error("no enemy spawned");
    if (mode == smStand || mode == smStandToo) QueueRandom(7, 0);
    enemy->Enter(x, y, mode);
    enemy->BaseReach = enemy->Reach;
    enemy->SetEnergy(energy);
    return *enemy;
  }

  // A plain enemy of the type standing in a slot with the energy given (hydra and mech
  // dummies): it does nothing in its update.
  TEnemy& Dummy(int16_t kind, int16_t enemyType, int16_t energy, int16_t x = 600, int16_t y = 150) {
    auto object = std::make_unique<TEnemy>();
    TEnemy* dummy = object.get();
    dummy->EnemyType = enemyType;
    dummy->Energy = energy;
    if (Level().SpawnObject(kSlotHighestFree, std::move(object), kind, x, y, 0, 0, 0) == 0) {
      throw std::runtime_error("no dummy spawned");
    }
    return *dummy;
  }

  // The hero of player p with an energy of 100, so that the blows it takes read plainly.
  THero& Hero100(int16_t player, int16_t x, int16_t y) {
    THero& hero = PutHero(player, x, y);
    hero.Energy = 100;
    return hero;
  }

  // Removes every object from the slots, for the next case of a table.
  void ClearSlots() {
    for (int slot = 1; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
  }

  // The picture offset within the enemy's set, -1 for no picture.
  static int Offset(const TEnemy& enemy) { return enemy.Frame == 0 ? -1 : enemy.Frame - EnemySheet(enemy.EnemyType); }
};

}  // namespace kinds_testing
