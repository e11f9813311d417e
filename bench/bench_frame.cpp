// A full frame of the sample data through the game's GL context: all 48 backgrounds from the
// street tileset and 125 sprites from the hero and effects sheets, blended, at 640 x 480; and
// the start-up's loading of every sheet. Run by hand under a virtual display with Mesa's
// software renderer, from the build folder that holds the sample data:
//
//   LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
//     xvfb-run -a -s "-screen 0 1024x768x24" ./bench/vantrel_bench
// (one command line).
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/main.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "bench_scene.h"

namespace {


void DrawFullFrame() {
  BeginFrame();
  // 48 backgrounds: the 16 pictures of the street tileset three times over the screen.
  for (int i = 0; i < 48; ++i) {
    const int16_t tile = static_cast<int16_t>(1 + i % 16);
    const double x = -160 + (i % 8) * 48 - (i / 16) * 20;
    const double y = -120 + (i / 8) * 36;
    DrawTile(tile, false, false, x, y, 1, 0, 1, 1, 1, 1, tdmNormal, true, 1, 1);
  }
  // 125 sprites: heroes, effects and system pictures, some mirrored, some glowing or ghostly.
  for (int i = 0; i < 125; ++i) {
    const int sheet = 2 + i % 4;  // heroes 1 to 3, effects
    const int16_t tile = static_cast<int16_t>(ArtSystem->SheetBase[sheet] + (i * 7) % 80);
    const uint8_t mode = i % 10 == 0 ? tdmGlow : i % 10 == 1 ? tdmGhost : i % 10 == 2 ? tdmSilhouette : tdmNormal;
    DrawTile(tile, i % 2 == 0, false, -150 + (i * 23) % 300, -100 + (i * 17) % 220, 1, 0, 1, 1, 1, 0.9, mode, true,
             1, 1);
  }
  ArtSystem->DrawLabel(1, "Score 123450", 300, 12, lsGold);
  EndFrame();
  glFinish();
}

void BM_FullFrame(benchmark::State& state) {
  if (!OpenRenderScene()) {
    state.SkipWithError("no GL context (run under xvfb-run in the build folder)");
    return;
  }
  std::vector<double> frames;
  frames.reserve(100000);
  DrawFullFrame();  // the first frame makes the renderer's own state
  const long long allocationsBefore = HeapAllocations();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    DrawFullFrame();
    if (frames.size() < frames.capacity()) {
      frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  state.counters["allocs_per_frame"] = static_cast<double>(HeapAllocations() - allocationsBefore) /
                                       static_cast<double>(state.iterations());
  ReportFrameTimes(state, std::move(frames));
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);

void BM_LoadAllSheets(benchmark::State& state) {
  if (!OpenRenderScene()) {
    state.SkipWithError("no GL context (run under xvfb-run in the build folder)");
    return;
  }
  for (auto _ : state) {
    ResetSheets();
    LoadSpriteSheets(101);
    ArtSystem->LoadTileset(1, 1);
    glFinish();
  }
  state.counters["sheets"] = SheetCount;
}
BENCHMARK(BM_LoadAllSheets)->Unit(benchmark::kMillisecond);

}  // namespace
