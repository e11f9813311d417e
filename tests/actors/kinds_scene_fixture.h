// A scene for the tests of the enemy kinds: the small-sprite scene (one player, sheet n at tile
// n * 1000, camera at 0, 0) with sound on, enemy picture sets that start at tile 7000 + type,
// and helpers to place enemies as the level script does, place heroes, run ticks and trace a
// value over them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "actors/game_enemy.h"
#include "actors/small_sprites_fixture.h"

namespace kinds_testing {

// The first tile of an enemy type's picture set in these tests.
constexpr int16_t EnemySheet(int16_t type) { return static_cast<int16_t>(7000 + type); }

class KindsSceneFixture : public sprites_testing::SmallSpritesFixture {
 protected:
  void SetUp() override {
    SmallSpritesFixture::SetUp();
    GameSystem->SoundOn = 1;
    for (int16_t type : {1, 2, 4, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18}) screens.enemySheets[type] = EnemySheet(type);
  }

  // An enemy of class T placed as the level script places one: spawned into the lowest free
  // slot, entered at (x, y) by the spawn mode, its reach copied, its energy set (-1: the
  // type's default, scaled). A standing entry starts idle at tick 0.
  template <typename T>
  T& Place(int16_t x, int16_t y, int16_t mode = 0, int32_t energy = -1) {
    const int16_t slot = Level().SpawnSprite(0, T::kKind, 0, 0, 0, 0, 0);
    T* enemy = Level().SpriteAs<T>(slot);
    EXPECT_NE(enemy, nullptr) << "kind " << T::kKind;
    if (enemy == nullptr) throw std::runtime_error("no enemy spawned");
    if (mode == 0 || mode == 1) QueueRandom(7, 0);
    enemy->Enter(x, y, mode);
    enemy->BaseReach = enemy->Reach;
    enemy->SetEnergy(energy);
    return *enemy;
  }

  // A plain enemy of the type standing in the slot with the energy given (hydra and mech
  // dummies): it does nothing in its update.
  TEnemy& Dummy(int32_t request, int16_t kind, int16_t enemyType, int16_t energy, int16_t x = 600, int16_t y = 150) {
    auto object = std::make_unique<TEnemy>();
    TEnemy* dummy = object.get();
    dummy->EnemyType = enemyType;
    dummy->Energy = energy;
    if (Level().SpawnObject(request, std::move(object), kind, x, y, 0, 0, 0) == 0) {
      throw std::runtime_error("no dummy spawned");
    }
    return *dummy;
  }

  // The hero of player p (hero type p), placed in the lowest free slot.
  THero& PutHero(int16_t player, int16_t x, int16_t y) {
    const int16_t slot = Level().SpawnHero(player, player, x, y);
    THero* hero = Level().HeroAt(slot);
    EXPECT_NE(hero, nullptr);
    if (hero == nullptr) throw std::runtime_error("no hero spawned");
    hero->Energy = 100;
    return *hero;
  }

  // Calls the routine n times and notes the value after each call.
  std::vector<int> Trace(int n, const std::function<void()>& routine, const std::function<int()>& value) {
    std::vector<int> trace;
    for (int i = 0; i < n; ++i) {
      routine();
      trace.push_back(value());
    }
    return trace;
  }

  // Level ticks until the predicate holds; the number of ticks run, or -1 after maxTicks.
  int TickUntil(const std::function<bool()>& done, int maxTicks) {
    for (int tick = 1; tick <= maxTicks; ++tick) {
      Tick();
      if (done()) return tick;
    }
    return -1;
  }

  // The objects of a kind in the slots, lowest slot first.
  template <typename T = TSprite>
  std::vector<T*> All(int16_t kind) {
    std::vector<T*> found;
    for (int slot = 1; slot <= 128; ++slot) {
      if (Level().Sprites[slot]->Kind != kind) continue;
      if (T* object = Level().SpriteAs<T>(slot)) found.push_back(object);
    }
    return found;
  }

  std::vector<int> TakeSamples() {
    std::vector<int> samples;
    samples.swap(audio.samples);
    return samples;
  }
};

}  // namespace kinds_testing
