// One game tick with the three heroes at their busiest, without a GL context: the first fires
// gun 104 (a flash, a bullet and the gun in its hands every tick), the second the beam of gun
// 105 (pieces to the edge of the view and one blow along it), the third bursts of gun 102
// while showing the hit effect (flames, smoke, sparks); boomerangs (an after-image a tick),
// thrown grenades (after-images and a big explosion) and rockets (an explosion and a burst)
// fly among enemies that take every hit, and every free slot is filled with a new shot each
// tick, so that all 128 slots are busy and spawns come every tick. allocs_per_tick counts heap
// allocations while the level runs: it must stay 0, the sprites' blocks being reused.
#include <benchmark/benchmark.h>

#include "actors/game_sprites_standins.h"
#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_GL.h"
#include "bench_allocations.h"
#include "bench_logic_level.h"

namespace {

constexpr int kEnemies = 8;

struct THeroScene {
  THero* Heroes[3] = {};
  TEnemy* Enemies[kEnemies] = {};
  int Tick = 0;
};

void SetUpLevel(THeroScene& scene) {
  TLevel& level = OpenLogicLevel(99, TTileRect{0, 0, 32, 48, 16, 44, 0}, 0, 130, 235);
  level.Game->NewGame(1, 3, {1, 2, 3});
  EnterPlay(level, 1);
  const int16_t heroX[3] = {40, 60, 80};
  for (int i = 0; i < 3; ++i) {
    const int16_t slot = level.SpawnHero(i + 1, i + 1, heroX[i], static_cast<int16_t>(160 + 25 * i));
    scene.Heroes[i] = level.HeroAt(slot);
  }
  for (int i = 0; i < kEnemies; ++i) {
    const int16_t slot = level.SpawnSprite(10 + i, 101, static_cast<int16_t>(140 + 20 * i), static_cast<int16_t>(160 + 10 * (i % 8)),
                                           0, 0, 0);
    scene.Enemies[i] = level.EnemyAt(slot);
  }
}

// Keeps the scene at its busiest: heroes back into their guns, enemies alive where they stood,
// and every free slot given a new shot.
void KeepBusy(THeroScene& scene) {
  TLevel& level = *GameLevel;
  static constexpr int16_t kGuns[3] = {104, 105, 102};
  for (int i = 0; i < 3; ++i) {
    THero& hero = *scene.Heroes[i];
    hero.Energy = hero.MaxEnergy;
    if (hero.State != hsCarriedWeapon) {
      hero.SetState(hsStand, 0);
      hero.SetWeapon(kGuns[i], 999);
      hero.Attack();
    }
  }
  scene.Heroes[2]->ShowHitEffect = 1;
  scene.Heroes[2]->SpawnHitEffect();
  for (int i = 0; i < kEnemies; ++i) {
    TEnemy& enemy = *scene.Enemies[i];
    enemy.Kind = 101;
    enemy.Energy = 30000;
    enemy.X = static_cast<int16_t>(140 + 20 * i);
    enemy.Y = static_cast<int16_t>(160 + 10 * i);
    enemy.Z = 0;
    if (enemy.State != esIdle && enemy.State != esHurt) enemy.SetState(esIdle, 0);
  }
  ++scene.Tick;
  int made = 0;
  for (int slot = level.Sprites.High; slot >= level.Sprites.Low; --slot) {
    if (level.Sprites[slot]->Kind != 0) continue;
    const int kind = (slot + scene.Tick) % 3;
    const int16_t x = static_cast<int16_t>(20 + (slot * 37 + scene.Tick * 5) % 280);
    const int16_t y = static_cast<int16_t>(150 + slot % 80);
    TWeaponShot* shot = level.Spawn<TWeaponShot>(slot, x, y, 30, static_cast<uint8_t>(slot & 1), 0);
    if (kind == 0) shot->Setup(wstBoomerang, 0, scene.Heroes[0]->Slot, 0, 0, 0);
    if (kind == 1) shot->Setup(wstThrownGrenade, 0, scene.Heroes[2]->Slot, 3, 0, 0);
    if (kind == 2) shot->Setup(wstRocket, 0, scene.Heroes[1]->Slot, 0, 0, 0);
    ++made;
  }
  benchmark::DoNotOptimize(made);
}

void BM_HeroesTick(benchmark::State& state) {
  THeroScene scene;
  SetUpLevel(scene);
  for (int i = 0; i < 64; ++i) {  // into its stride: every kind of block in use and released
    KeepBusy(scene);
    GameLevel->Tick();
  }
  const long long before = HeapAllocations();
  long long ticks = 0;
  for (auto _ : state) {
    KeepBusy(scene);
    GameLevel->Tick();
    ++ticks;
  }
  ReportAllocationsPerTick(state, before, ticks);
  // Slots still taken after the last tick (the rest were freed by shots that ended in it).
  state.counters["busy_slots"] = BusySlots();
  CloseLogicLevel();
}
BENCHMARK(BM_HeroesTick)->Unit(benchmark::kMicrosecond);

}  // namespace
