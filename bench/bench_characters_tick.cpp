// One game tick with one hero of each character in its busiest own states, without a GL
// context. Each hero goes round its moves that spawn the most: the first its burning swing (a
// swing shot a tick and sparks), its dash strike (an after-image and a blast a tick) and its
// whirlwind (blows on both sides, an after-image a tick); the second its automatic gun held
// (a flash and a bullet every second tick), its punch flurry (a flash and two blows a tick) and
// its flying dive (an after-image a tick); the third its shotgun fired again and again (a flash
// and seven pellets a shot, the casing), its triple strike and its thrown charge (after-images
// and a big explosion). Enemies stand about to take the blows. Before every tick every free
// slot gets a weapon overlay, so that all 128 slots are busy as the tick starts; the heroes
// stand in the top slots, so that the overlays below them have ended (they last one update)
// by the time the heroes spawn. allocs_per_tick counts heap allocations while the level runs:
// it must stay 0, the sprites' blocks being reused.
//
// BM_CharactersTick puts the overlays outside the view, so that the tick's logic is measured
// with the draw list of what the heroes and enemies show; BM_CharactersTickAllInView puts them
// in the view, so that the draw list is full (125 pictures) and its depth sort is measured too.
#include <benchmark/benchmark.h>

#include "actors/game_sprites_standins.h"
#include "bench_logic_level.h"
#include "bench_scene.h"
#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_GL.h"

namespace {

constexpr int kEnemies = 8;
constexpr int16_t kFirstHeroSlot = 126;

struct TMove {
  uint8_t State;
  int32_t Phase;
};

// Each character's round of busy states.
constexpr TMove kRounds[3][3] = {
    {{hsOwnWeapon, 0}, {hsSpecialMove, 0}, {hsSpecialMove, 100}},
    {{hsOwnWeapon, 0}, {hsSpecialMove, 300}, {hsSpecialMove, 200}},
    {{hsOwnWeapon, 0}, {hsSpecialMove, 100}, {hsSpecialMove, 300}},
};

struct TCharacterScene {
  THero* Heroes[3] = {};
  int Next[3] = {};
  TEnemy* Enemies[kEnemies] = {};
  int Tick = 0;
};

constexpr int16_t kHeroX[3] = {60, 100, 140};
constexpr int16_t kHeroY[3] = {160, 185, 210};

void SetUpLevel(TCharacterScene& scene) {
  TLevel& level = OpenLogicLevel(77, TTileRect{0, 0, 32, 48, 16, 44, 0}, 0, 130, 235);
  level.Game->NewGame(1, 3, {1, 2, 3});
  EnterPlay(level, 1);
  for (int i = 0; i < 3; ++i) {
    // Placed by hand in the top slots, bound to their players as the level binds them.
    const int16_t slot = static_cast<int16_t>(kFirstHeroSlot + i);
    level.SpawnSprite(slot, i + 1, kHeroX[i], kHeroY[i], 0, 0, 0);
    THero* hero = level.HeroAt(slot);
    hero->PlayerNo = static_cast<int16_t>(i + 1);
    level.Game->Players[i + 1]->HeroSlot = slot;
    hero->InitEnergy();
    scene.Heroes[i] = hero;
  }
  for (int i = 0; i < kEnemies; ++i) {
    const int16_t slot = level.SpawnSprite(10 + i, 101, static_cast<int16_t>(150 + 15 * i),
                                           static_cast<int16_t>(160 + 7 * i), 0, 0, 0);
    scene.Enemies[i] = level.EnemyAt(slot);
  }
}

void KeepBusy(TCharacterScene& scene, bool overlaysInView) {
  TLevel& level = *GameLevel;
  TGame& game = *level.Game;
  // The second hero's gun fires as long as button 2 is held.
  game.Players[2]->Held[2] = 1;
  for (int i = 0; i < 3; ++i) {
    THero& hero = *scene.Heroes[i];
    hero.Energy = hero.MaxEnergy;
    hero.Power = 300;
    hero.Weapon = 0;
    if (hero.State != hsOwnWeapon && hero.State != hsSpecialMove) {
      hero.Gauge = 100;
      const TMove& move = kRounds[i][scene.Next[i]];
      scene.Next[i] = (scene.Next[i] + 1) % 3;
      hero.X = kHeroX[i];
      hero.Y = kHeroY[i];
      hero.Z = 0;
      hero.MirrorX = 0;
      hero.SetState(move.State, move.Phase);
    }
    // The shotgun goes on firing: a press is always queued for the next shot.
    if (i == 2 && hero.State == hsOwnWeapon) hero.ButtonQueued[2] = 1;
  }
  for (int i = 0; i < kEnemies; ++i) {
    TEnemy& enemy = *scene.Enemies[i];
    enemy.Kind = 101;
    enemy.Energy = 30000;
    enemy.X = static_cast<int16_t>(150 + 15 * i);
    enemy.Y = static_cast<int16_t>(160 + 7 * i);
    enemy.Z = 0;
    if (enemy.State != esIdle && enemy.State != esHurt) enemy.SetState(esIdle, 0);
  }
  ++scene.Tick;
  for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
    if (level.Sprites[slot]->Kind != 0) continue;
    const int16_t x = static_cast<int16_t>((overlaysInView ? 20 : 500) + (slot * 37 + scene.Tick * 5) % 280);
    const int16_t y = static_cast<int16_t>(150 + slot % 80);
    level.Spawn<TPlayerWeapon>(slot, x, y, 0, 0, 0)->SetPose(x, y, 40, static_cast<int16_t>(101 + slot % 6), 0, 0, 0);
  }
}

void RunTicks(benchmark::State& state, bool overlaysInView) {
  TCharacterScene scene;
  SetUpLevel(scene);
  for (int i = 0; i < 200; ++i) {  // round every move once, every kind of block in use and released
    KeepBusy(scene, overlaysInView);
    GameLevel->Tick();
  }
  const long long before = HeapAllocations();
  long long ticks = 0;
  long long busyAtStart = 0;
  for (auto _ : state) {
    KeepBusy(scene, overlaysInView);
    busyAtStart += BusySlots();
    GameLevel->Tick();
    ++ticks;
  }
  ReportAllocationsPerTick(state, before, ticks);
  // Slots taken as each tick starts, on average.
  state.counters["busy_slots"] = benchmark::Counter(static_cast<double>(busyAtStart) / static_cast<double>(ticks));
  // Slots taken at the end of the last tick (the rest were freed by objects that ended in it).
  state.counters["busy_after"] = BusySlots();
  CloseLogicLevel();
}
void BM_CharactersTick(benchmark::State& state) { RunTicks(state, false); }
void BM_CharactersTickAllInView(benchmark::State& state) { RunTicks(state, true); }
BENCHMARK(BM_CharactersTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CharactersTickAllInView)->Unit(benchmark::kMicrosecond);

}  // namespace
