// The real frames of the sample levels through the game's GL context at 640 x 480: level 1 (the
// harbour in the rain, opening on its title card) and level 2 (the flooded roofs with fog),
// loaded from the sample data as the game loads them, and run tick by tick with their own
// scripts from the moment they are loaded. Each iteration is one whole tick: the sprites, the
// world, the overlays and the status display, and the frame's swap, waited for with glFinish.
// Besides the mean, the counters give the median and the 99th percentile of the ticks, how many
// of them took longer than the 49 ms tick, and the heap allocations a tick makes (from tick 100).
//
// Run by hand under a virtual display with Mesa's software renderer, from the build folder that
// holds the sample data:
//
//   LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
//     xvfb-run -a -s "-screen 0 1024x768x24" ./bench/vantrel_bench --benchmark_filter=LevelFrame
// (one command line).
//
// Run 3 is level 1 with a fight on the quay: two heroes among 24 enemies of the sample kinds
// placed in the view, the heroes punching every other tick with their energy kept up, and
// every enemy that has left its slot placed anew, so that the fight lasts the whole run.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "actors/game_enemy.h"
#include "actors/game_hero.h"
#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"
#include "bench_scene.h"

namespace {

// Ticks of one run: about twenty seconds of play from the level's load.
constexpr int kTicks = 390;
// Heap allocations are counted from this tick on: in the first ones the software renderer
// compiles its shaders for every new drawing state, allocating as it goes.
constexpr int kWarmTicks = 100;

// Loads data/<level>.lvl for a one-player game as the start-up does, without sound.
bool LoadSampleLevel(int level) {
  RandSeed(7);
  GameSystem->LoadIni();
  GameSystem->SoundOn = 0;
  GameSystem->MusicOn = 0;
  GameSystem->QuitRequested = 0;
  GameLevel->Game->LevelNumber = static_cast<int16_t>(level);
  GameSystem->LoadLevel(GameSystem->Paths.Data + std::to_string(level) + ".lvl");
  return GameLevel->Loaded != 0 && GameSystem->QuitRequested == 0;
}

// The fight's enemies: the sample data's kinds, placed in turn, some with a hand weapon.
struct TFighter {
  int16_t Kind;
  int16_t Weapon;
};
constexpr TFighter kFighters[] = {{101, 0}, {102, 0}, {102, 1}, {104, 0}, {104, 2}, {105, 0},
                                  {106, 0}, {114, 0}, {111, 0}, {111, 101}, {112, 0}, {118, 0}};
constexpr int kFightEnemies = 24;
constexpr int kFirstFightSlot = 10;
constexpr uint16_t kPunchKeys[2] = {90, 81};  // button 1 of players 1 and 2
constexpr int kFightRun = 3;

void PlaceFighter(int index) {
  TLevel& level = *GameLevel;
  const TFighter& fighter = kFighters[index % (sizeof kFighters / sizeof kFighters[0])];
  const int16_t slot = level.SpawnSprite(kFirstFightSlot + index, fighter.Kind, 0, 0, 0, 0, 0);
  TEnemy* enemy = level.EnemyAt(slot);
  if (enemy == nullptr) return;
  const auto x = static_cast<int16_t>(level.CameraX + 20 + (index * 53) % 280);
  const auto y = static_cast<int16_t>(level.CameraY + 150 + (index * 17) % 60);
  enemy->Enter(x, y, smStand);
  enemy->BaseReach = enemy->Reach;
  enemy->SetEnergy(-1);
  if (fighter.Weapon > 0) enemy->SetWeapon(fighter.Weapon, -1);
}

// Level 1 for two players, the heroes in the middle of the view and the enemies around them.
bool StartFight() {
  TGame& game = *GameLevel->Game;
  GameSystem->LoadIni();
  game.NewGame(1, 2, {1, 2, 0});
  if (!LoadSampleLevel(1)) return false;
  game.Players[1]->ButtonKeys[1] = kPunchKeys[0];
  game.Players[2]->ButtonKeys[1] = kPunchKeys[1];
  TLevel& level = *GameLevel;
  for (int p = 1; p <= 2; ++p) {
    if (THero* hero = level.HeroAt(game.Players[p]->HeroSlot)) {
      hero->X = static_cast<int16_t>(level.CameraX + 120 + 60 * p);
      hero->Y = static_cast<int16_t>(level.CameraY + 170 + 20 * p);
    }
  }
  for (int i = 0; i < kFightEnemies; ++i) PlaceFighter(i);
  return true;
}

void KeepFighting(int tick) {
  TLevel& level = *GameLevel;
  TGame& game = *level.Game;
  for (int p = 1; p <= 2; ++p) {
    game.KeyEvent(kPunchKeys[p - 1], tick % 2 == 0 ? 1 : 0);
    if (THero* hero = level.HeroAt(game.Players[p]->HeroSlot)) hero->Energy = hero->MaxEnergy;
  }
  for (int i = 0; i < kFightEnemies; ++i) {
    if (level.Sprites[kFirstFightSlot + i]->Kind == 0) PlaceFighter(i);
  }
}

void BM_LevelFrame(benchmark::State& state) {
  if (!OpenRenderScene()) {
    state.SkipWithError("no GL context (run under xvfb-run in the build folder)");
    return;
  }
  const int level = static_cast<int>(state.range(0));
  std::vector<double> ticks;
  ticks.reserve(kTicks * 4);
  bool loaded = true;
  int run = 0;
  long long allocationsBefore = 0;
  for (auto _ : state) {
    if (run % kTicks == 0) {
      state.PauseTiming();
      loaded = level == kFightRun ? StartFight() : LoadSampleLevel(level);
      state.ResumeTiming();
      if (!loaded) break;
    }
    if (run == kWarmTicks) allocationsBefore = HeapAllocations();
    ++run;
    if (level == kFightRun) KeepFighting(run);
    const auto start = std::chrono::steady_clock::now();
    GameLevel->Tick();
    glFinish();
    ticks.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  if (!loaded) {
    state.SkipWithError("the sample level did not load");
    return;
  }
  if (run > kWarmTicks) {
    state.counters["allocs_per_frame"] =
        static_cast<double>(HeapAllocations() - allocationsBefore) / static_cast<double>(run - kWarmTicks);
  }
  ReportFrameTimes(state, std::move(ticks));
  state.counters["drawn"] = ArtSystem->DrawCount;
}
BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(2)->Arg(kFightRun)->Iterations(kTicks)->Unit(benchmark::kMillisecond);

}  // namespace
