// One game tick of a boss fight, without a GL context: the eight bosses on one stage with two
// heroes, each boss sent into its attacks in turn (leaps, spins with after-images, spit, the gun
// sweep and grenades, web strands and the ceiling dash with its eggs, gunfire, the barrage and
// the flamethrower) besides its own thinking, with the tentacles and marines they call up,
// their shots, impacts and after-images; the free slots are topped up with after-images every
// tick so that all 128 slots stay busy but for the few the bosses' spawns of the tick take.
// Heroes and bosses keep their energy, and a boss that leaves its slot comes back, so the fight
// goes on at the same pace for as long as the benchmark runs. allocs_per_tick counts heap
// allocations while the level runs: it must stay 0.
#include <benchmark/benchmark.h>

#include "actors/game_boss.h"
#include "actors/game_sprites_standins.h"
#include "bench_logic_level.h"
#include "bench_scene.h"
#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_GL.h"

namespace {

// The bosses of the fight: their sprite kind, where they stand, and the attack they are sent
// into now and then (state and tick).
struct TBossRole {
  int16_t Kind;
  int16_t X, Y;
  uint8_t Attack;
  int16_t AttackTick;
};
constexpr TBossRole kBosses[] = {
    {103, 80, 160, esLeap, 0},             // the warrior leaps at a hero
    {107, 250, 200, esSpecialAttack, 0},   // the scythe alien spins
    {110, 290, 175, esRangedAttack, 0},    // the hydra spits
    {113, 200, 150, esBossShoot, 0},       // the mech sweeps its gun
    {116, 140, 210, esWebHold, 0},         // the spider spits its web
    {119, 60, 220, esAttack, 0},           // the general fires his gun
    {120, 230, 230, esBarrage, 0},         // MadDog2's barrage
    {121, 170, 190, esBossShoot, 0},       // the final stage's flamethrower
};
constexpr int kBossCount = sizeof kBosses / sizeof kBosses[0];
constexpr int kFirstBossSlot = 3;
constexpr int kSlotsLeftFree = 4;
constexpr uint16_t kPunchKeys[2] = {90, 81};  // button 1 of players 1 and 2

void PlaceBoss(int index) {
  TLevel& level = *GameLevel;
  const TBossRole& role = kBosses[index];
  const int16_t slot = level.SpawnSprite(kFirstBossSlot + index, role.Kind, 0, 0, 0, 0, 0);
  TEnemy* boss = level.EnemyAt(slot);
  if (boss == nullptr) return;
  // As the level script places a boss.
  boss->Enter(role.X, role.Y, smStand);
  boss->BaseReach = boss->Reach;
  boss->SetEnergy(-1);
}

void SetUpFight() {
  TLevel& level = OpenLogicLevel(1005, TTileRect{0, 0, 96, 96, 48, 94, 0}, -200, 130, 250);
  TGame& game = *level.Game;
  game.NewGame(2, 2, {1, 2, 0});  // "Hard": every attack is allowed, five tentacles
  game.Players[1]->ButtonKeys[1] = kPunchKeys[0];
  game.Players[2]->ButtonKeys[1] = kPunchKeys[1];
  EnterPlay(level, 1);
  level.CameraMinX = 0;
  level.CameraMaxX = 0;
  level.SpawnHero(1, 1, 120, 170);
  level.SpawnHero(2, 2, 180, 190);
  for (int i = 0; i < kBossCount; ++i) PlaceBoss(i);
}

// Between ticks: the heroes punch and keep their energy, the bosses keep theirs; one boss in
// turn is sent into its attack at the heroes; what lies about is cleared now and then; a boss
// that has left its slot comes back; and the free slots fill with after-images.
void KeepFighting(long long tick) {
  TLevel& level = *GameLevel;
  TGame& game = *level.Game;
  for (int p = 1; p <= 2; ++p) {
    game.KeyEvent(kPunchKeys[p - 1], tick % 2 == 0 ? 1 : 0);
    if (THero* hero = level.HeroAt(game.Players[p]->HeroSlot)) {
      hero->Energy = hero->MaxEnergy;
      if (hero->State == hsContinue || hero->State == hsDying) hero->SetState(hsStand, 0);
    }
  }
  for (int i = 0; i < kBossCount; ++i) {
    TEnemy* boss = level.EnemyAt(kFirstBossSlot + i);
    if (boss == nullptr || boss->Kind == 0) {
      PlaceBoss(i);
      continue;
    }
    if (boss->Energy < boss->MaxEnergy / 2) boss->Energy = static_cast<int16_t>(boss->MaxEnergy);
  }
  if (tick % 25 == 0) {
    const int index = static_cast<int>(tick / 25 % kBossCount);
    if (TEnemy* boss = level.EnemyAt(kFirstBossSlot + index); boss != nullptr && boss->State == esIdle) {
      boss->TargetHero = game.Players[1 + index % 2]->HeroSlot;
      boss->SetState(kBosses[index].Attack, kBosses[index].AttackTick);
      if (auto* mech = dynamic_cast<TBMech*>(boss)) {
        mech->AimX = 100;
        mech->AimY = 180;
        mech->AimStepX = 6;
        mech->AimStepY = 1;
      }
    }
  }
  if (tick % 16 == 0) {
    for (int slot = 1; slot <= 128; ++slot) {
      if (level.Sprites[slot]->IsCollectableBonus()) level.Sprites[slot]->Remove();
    }
  }
  // The free slots fill with after-images, all but the last few, which are left for the
  // spawns of the bosses' own attacks in this tick.
  int free = 0;
  for (int slot = 1; slot <= 128; ++slot) free += level.Sprites[slot]->Kind == 0 ? 1 : 0;
  for (int slot = 1; slot <= 128 && free > kSlotsLeftFree; ++slot) {
    if (level.Sprites[slot]->Kind != 0) continue;
    const TSprite& copied = *level.Sprites[kFirstBossSlot + slot % kBossCount];
    if (auto* image = level.Spawn<TFadingImage>(slot, copied.X, copied.Y, copied.Z, copied.MirrorX, 0)) {
      image->Setup(copied.Frame, 0, 0.3, 0.03);
    }
    --free;
  }
}

void BM_BossFightTick(benchmark::State& state) {
  SetUpFight();
  long long tick = 0;
  for (; tick < 300; ++tick) {  // into the thick of it
    KeepFighting(tick);
    GameLevel->Tick();
  }
  const long long before = HeapAllocations();
  long long ticks = 0;
  long long busy = 0, shots = 0, looks = 0;
  for (auto _ : state) {
    KeepFighting(tick++);
    // The slots busy as the tick begins.
    if (++ticks % 16 == 0) {
      for (int slot = 1; slot <= 128; ++slot) {
        busy += GameLevel->Sprites[slot]->Kind != 0 ? 1 : 0;
        shots += GameLevel->Sprites[slot]->Kind == skEnemyShot ? 1 : 0;
      }
      ++looks;
    }
    GameLevel->Tick();
  }
  ReportAllocationsPerTick(state, before, ticks);
  state.counters["busy_slots"] = benchmark::Counter(looks > 0 ? static_cast<double>(busy) / looks : 0.0);
  state.counters["enemy_shots"] = benchmark::Counter(looks > 0 ? static_cast<double>(shots) / looks : 0.0);
  CloseLogicLevel();
}
BENCHMARK(BM_BossFightTick)->Unit(benchmark::kMicrosecond);

}  // namespace
