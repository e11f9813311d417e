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
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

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
      loaded = LoadSampleLevel(level);
      state.ResumeTiming();
      if (!loaded) break;
    }
    if (run == kWarmTicks) allocationsBefore = HeapAllocations();
    ++run;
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
BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(2)->Iterations(kTicks)->Unit(benchmark::kMillisecond);

}  // namespace
