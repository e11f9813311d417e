// One game tick of a fight, without a GL context: two heroes punching away among 40 enemies of
// every kind (and a few crates) that enter, think, walk, strike, swing the weapons some of them
// carry and shoot, with their weapon pictures, shots, impacts, bursts and pickups in the rest of
// the 128 slots. The heroes' energy is kept up, the enemies take blows in turn, and every enemy
// that leaves its slot is replaced by a fresh one of its kind, so that the fight goes on at the
// same pace for as long as the benchmark runs. allocs_per_tick counts heap allocations while
// the level runs: it must stay 0.
#include <benchmark/benchmark.h>

#include "actors/game_sprites_standins.h"
#include "bench_logic_level.h"
#include "bench_scene.h"
#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_GL.h"

namespace {

// The enemies of the fight, placed in turn: sprite kind, the weapon it carries (0 none) and the
// spawn mode it enters with (-1: the common entries in turn).
struct TFighter {
  int16_t Kind;
  int16_t Weapon;
  int16_t Mode;
};
constexpr TFighter kFighters[] = {
    {101, 0, smStand},                     // beetle
    {102, 0, -1},      {102, 1, -1},       // small aliens, one with a hand weapon
    {102, 0, smLookAround},
    {104, 0, -1},      {104, 2, -1},       // alien soldiers
    {105, 0, -1},                          // claw alien
    {106, 0, -1},      {106, 3, smRise},   // mutants
    {114, 0, -1},      {114, 4, -1},       // spit aliens
    {108, 0, smStand},                     // tentacle
    {109, 0, smStand},                     // raft, drifting off
    {115, 0, smWalkInLeft},                // rough rider
    {117, 0, smWalkInRight},               // exploding alien
    {111, 0, -1},      {111, 101, -1},     // marines, with guns and without
    {111, 104, -1},    {111, 0, smGrenadePost},
    {111, 104, smSequence200},             // a marine in a scripted run, gun in hand
    {112, 0, -1},      {112, 2, -1},       // sergeants
    {112, 101, -1},
    {118, 0, -1},                          // corporal
};
constexpr int16_t kCommonEntries[] = {smStand, smDrop, smFadeIn, smMaterialise, smWalkInRight, smWalkInLeft};
constexpr int kEnemies = 40;
constexpr int kFirstEnemySlot = 5;
constexpr int kCrates = 4;
constexpr int kFirstCrateSlot = kFirstEnemySlot + kEnemies;

constexpr uint16_t kPunchKeys[2] = {90, 81};  // button 1 of players 1 and 2

// How many enemies have been placed, for the entries in turn.
int placed = 0;

void PlaceEnemy(int index) {
  TLevel& level = *GameLevel;
  const TFighter& fighter = kFighters[index % (sizeof kFighters / sizeof kFighters[0])];
  const int16_t x = static_cast<int16_t>(30 + (index * 53) % 260);
  const int16_t y = static_cast<int16_t>(150 + (index * 17) % 60);
  const int16_t slot = level.SpawnSprite(kFirstEnemySlot + index, fighter.Kind, 0, 0, 0, 0, 0);
  TEnemy* enemy = level.EnemyAt(slot);
  if (enemy == nullptr) return;
  // As the level script places an enemy.
  const int16_t mode = fighter.Mode >= 0 ? fighter.Mode : kCommonEntries[placed % 6];
  ++placed;
  enemy->Enter(x, y, mode);
  enemy->BaseReach = enemy->Reach;
  enemy->SetEnergy(-1);
  if (fighter.Weapon > 0) enemy->SetWeapon(fighter.Weapon, -1);
}

void PlaceCrate(int index) {
  TLevel& level = *GameLevel;
  const int16_t slot = level.SpawnSprite(kFirstCrateSlot + index, skContainer,
                                         static_cast<int16_t>(60 + 70 * index), static_cast<int16_t>(160 + 12 * index), 0,
                                         0, 0);
  if (auto* crate = level.SpriteAs<TContainer>(slot)) {
    crate->Picture = 1;
    crate->Contents = static_cast<uint16_t>(1 + index);
  }
}

void SetUpFight() {
  TLevel& level = OpenLogicLevel(2024, TTileRect{0, 0, 32, 48, 16, 44, 0}, -200, 130, 235);
  level.Walls[3] = TLevelWall{"POST", wkObstacle, 200, 170, 210, 180, 1};
  TGame& game = *level.Game;
  game.NewGame(1, 2, {1, 2, 0});
  game.Players[1]->ButtonKeys[1] = kPunchKeys[0];
  game.Players[2]->ButtonKeys[1] = kPunchKeys[1];
  EnterPlay(level, 1);
  level.CameraMinX = 0;
  level.CameraMaxX = 0;
  level.SpawnHero(1, 1, 120, 170);
  level.SpawnHero(2, 2, 180, 190);
  for (int i = 0; i < kEnemies; ++i) PlaceEnemy(i);
  for (int i = 0; i < kCrates; ++i) PlaceCrate(i);
}

// Between ticks: the heroes punch (a press every other tick) and keep their energy; one enemy
// or crate in turn takes a blow, every third a knock-down and every fifth a burning one, so
// that enemies fall, burn, die and drop their weapons; what lies about is cleared now and then,
// riders that jumped off go once they stand, and an enemy or crate that has left its slot comes
// back.
void KeepFighting(long long tick) {
  TLevel& level = *GameLevel;
  TGame& game = *level.Game;
  for (int p = 1; p <= 2; ++p) {
    game.KeyEvent(kPunchKeys[p - 1], tick % 2 == 0 ? 1 : 0);
    if (THero* hero = level.HeroAt(game.Players[p]->HeroSlot)) hero->Energy = hero->MaxEnergy;
  }
  const int victim = static_cast<int>(tick % (kEnemies + kCrates));
  if (TEnemy* enemy = level.EnemyAt(kFirstEnemySlot + victim);
      enemy != nullptr && enemy->IsEnemy() && enemy->Untouchable == 0 && !enemy->IsHeld()) {
    enemy->TakeHit(12, tick % 3 == 0 ? 1 : 0, 1, tick % 5 == 0 ? hkFire : hkOrdinary);
  }
  // The heroes would pick up what lies about; here it is cleared now and then instead, after
  // the enemies have had their chance at the weapons.
  if (tick % 16 == 0) {
    for (int slot = 1; slot <= 128; ++slot) {
      if (level.Sprites[slot]->IsCollectableBonus()) level.Sprites[slot]->Remove();
    }
  }
  // Riders that jumped off a raft or a wreck leave once they stand, so that the fight keeps
  // its 40 enemies.
  for (int slot = 1; slot <= 128; ++slot) {
    if (slot >= kFirstEnemySlot && slot < kFirstCrateSlot + kCrates) continue;
    if (TEnemy* rider = level.EnemyAt(slot); rider != nullptr && rider->State == esIdle) rider->Remove();
  }
  for (int i = 0; i < kEnemies; ++i) {
    if (level.Sprites[kFirstEnemySlot + i]->Kind == 0) PlaceEnemy(i);
  }
  for (int i = 0; i < kCrates; ++i) {
    if (level.Sprites[kFirstCrateSlot + i]->Kind == 0) PlaceCrate(i);
  }
}

void BM_FightTick(benchmark::State& state) {
  SetUpFight();
  long long tick = 0;
  for (; tick < 200; ++tick) {  // into the thick of it
    KeepFighting(tick);
    GameLevel->Tick();
  }
  const long long before = HeapAllocations();
  long long ticks = 0;
  for (auto _ : state) {
    KeepFighting(tick++);
    GameLevel->Tick();
    ++ticks;
  }
  ReportAllocationsPerTick(state, before, ticks);
  state.counters["busy_slots"] = benchmark::Counter(BusySlots());
  CloseLogicLevel();
}
BENCHMARK(BM_FightTick)->Unit(benchmark::kMicrosecond);

}  // namespace
