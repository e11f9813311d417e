// A scene for the enemy tests: the small-sprite scene (one player, sheet n at tile n * 1000,
// camera at 0, 0) with sound on, enemy sheets that start at tile 7000 + type, and helpers to
// place enemies and heroes, run ticks and trace a value over them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "actors/game_enemy.h"
#include "actors/small_sprites_fixture.h"

namespace enemy_testing {

// The first tile of an enemy type's picture set in these tests.
constexpr int16_t EnemySheet(int16_t type) { return static_cast<int16_t>(7000 + type); }

class EnemyFixture : public sprites_testing::SmallSpritesFixture {
 protected:
  void SetUp() override {
    SmallSpritesFixture::SetUp();
    GameSystem->SoundOn = 1;
    for (int16_t type : {1, 2, 4, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18}) screens.enemySheets[type] = EnemySheet(type);
  }

  // An enemy of the sprite kind in the slot (request as for SpawnSprite), entered at (x, y)
  // standing, with the energy given.
  TEnemy& PutEnemy(int32_t request, int16_t kind, int16_t x, int16_t y, int16_t energy = 50) {
    const int16_t slot = Level().SpawnSprite(request, kind, x, y, 0, 0, 0);
    TEnemy* enemy = Level().EnemyAt(slot);
    EXPECT_NE(enemy, nullptr) << "kind " << kind;
    if (enemy == nullptr) throw std::runtime_error("no enemy spawned");
    enemy->Energy = energy;
    enemy->MaxEnergy = energy;
    enemy->BaseFrame = static_cast<uint16_t>(EnemySheet(enemy->EnemyType));
    return *enemy;
  }

  // The hero of player p (hero type p), placed in the lowest free slot.
  THero& PutHero(int16_t player, int16_t x, int16_t y) {
    const int16_t slot = Level().SpawnHero(player, player, x, y);
    THero* hero = Level().HeroAt(slot);
    EXPECT_NE(hero, nullptr);
    if (hero == nullptr) throw std::runtime_error("no hero spawned");
    return *hero;
  }

  // Two players, heroes 1 and 2.
  void TwoPlayers() { Game().NewGame(1, 2, {1, 2, 0}); }

  // Calls the routine n times and notes the value after each call.
  template <typename T>
  std::vector<int> Trace(int n, const std::function<void()>& routine, const std::function<T()>& value) {
    std::vector<int> trace;
    for (int i = 0; i < n; ++i) {
      routine();
      trace.push_back(static_cast<int>(value()));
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
  template <typename T>
  std::vector<T*> All(int16_t kind) {
    std::vector<T*> found;
    for (int slot = 1; slot <= 128; ++slot) {
      if (Level().Sprites[slot]->Kind != kind) continue;
      if (T* object = Level().SpriteAs<T>(slot)) found.push_back(object);
    }
    return found;
  }

  // A watch on an object in its slot: gone once the slot is free or holds another object (a
  // removed object may be released at the end of a tick, so it is never read after that).
  struct Watch {
    TLevel* level;
    int16_t slot;
    const TSprite* object;
    bool Gone() const { return level->Sprites[slot].get() != object || object->Kind == 0; }
  };
  Watch WatchOf(const TSprite& object) { return Watch{&Level(), object.Slot, &object}; }

  std::vector<int> TakeSamples() {
    std::vector<int> samples;
    samples.swap(audio.samples);
    return samples;
  }
};

}  // namespace enemy_testing
