// The tick of a full level, logic and drawing, through the game's GL context at 640 x 480: the
// sprite loop over 128 slots (125 of them on the draw list, walking and animating, with
// shadows), the depth sort, the camera following the hero, 48 backdrops of the street tileset
// (two of them drifting), the world drawn back layer, sprites, front layer and weather, and the
// frame's swap. BM_WorldTick runs it on a rain level (3), a water level with fog (1) and a
// shadow level (0); BM_WorldPart times the three drawing passes of one tick on their own
// (0 back layer, 1 sprites, 2 front layer with the rain), to show where the time goes.
//
// Run by hand under a virtual display with Mesa's software renderer, from the build folder that
// holds the sample data:
//
//   LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
//     xvfb-run -a -s "-screen 0 1024x768x24" ./bench/vantrel_bench --benchmark_filter=World
// (one command line).
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "actors/game_sprites.h"
#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/main.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "bench_scene.h"

namespace {

// Walks along its row as heroes and enemies do, turning at the walls and the view's edges, with
// a pose from its sheet picked by the animation clock.
class WorldWalker : public TSprite {
 public:
  int16_t FirstPose = 0;
  void Update() override {
    if (Move(HalfWidth, HalfDepth, DirSign(2), 0) || IsOutsideView(30, 60)) MirrorX = MirrorX != 0 ? 0 : 1;
    Move(HalfWidth, HalfDepth, 0, (GameLevel->TickCycle & 1) != 0 ? 1 : -1);
    Z = static_cast<int16_t>(Slot % 5 == 0 ? (GameLevel->TickCycle * 3) % 20 : 0);
    Frame = static_cast<int16_t>(FirstPose + (GameLevel->TickCycle + Slot) % 8);
  }
};


// A harbour-like level: sky, skyline, building fronts and quay floor over the whole view, two
// front pillars, and 128 walkers, the first the player's hero.
void SetUpLevel(int16_t environment) {
  RandSeed(17);
  TLevel& level = *GameLevel;
  for (TLevelBackground& b : level.Backgrounds) b = TLevelBackground{};
  for (TLevelWall& w : level.Walls) w = TLevelWall{};
  const struct {
    int16_t image, width, count, y, layer, parallaxX;
  } strips[] = {{1, 256, 3, 0, 0, 0},   {12, 128, 4, 8, 0, 4},  {2, 256, 3, 32, 0, 3}, {4, 128, 12, 2, 0, 1},
                {3, 256, 6, 128, 0, 1}, {3, 256, 6, 192, 0, 1}, {13, 128, 6, 120, 0, 1}, {11, 480, 2, 150, 1, 5},
                {17, 200, 6, 40, 0, 1}};
  int index = 1;
  for (const auto& strip : strips) {
    for (int i = 0; i < strip.count && index <= 48; ++i, ++index) {
      TLevelBackground& b = level.Backgrounds[index];
      b.Image = strip.image;
      b.X = static_cast<int16_t>(i * strip.width);
      b.Y = strip.y;
      b.Layer = strip.layer;
      b.ParallaxX = strip.parallaxX;
      b.ParallaxY = 1;
      b.Animation = strip.image == 17 ? apBlink : 0;
      if (strip.image == 12) {
        b.VX = -1;
        b.Wrap = 512;
      }
    }
  }
  level.Attributes.BackgroundsMoving = 1;
  level.Attributes.Environment = environment;
  level.Walls[1] = TLevelWall{"BACK", wkBackEdge, 0, 130, 2000, 130, 1};
  level.Walls[2] = TLevelWall{"FRONT", wkFrontEdge, 0, 235, 2000, 235, 1};
  level.Game->NewGame(1, 1, {1, 0, 0});
  level.Game->State = gsPlay;
  level.Game->KeyPause = level.Game->KeyEscape = 0;
  level.Loaded = 1;
  level.CameraX = level.CameraY = 0;
  level.CameraMode = cmFollowHeroes;
  level.CameraMinX = 0;
  level.CameraMaxX = 600;
  level.CameraMinY = level.CameraMaxY = 0;
  for (int slot = 1; slot <= 128; ++slot) {
    auto walker = std::make_unique<WorldWalker>();
    const int sheet = 2 + slot % 4;  // heroes 1 to 3, effects
    walker->FirstPose = static_cast<int16_t>(ArtSystem->SheetBase[sheet] + (slot * 7) % 64);
    walker->HalfWidth = 16;
    walker->HalfDepth = 4;
    walker->Shadow = 1;
    walker->BlendMode = static_cast<uint8_t>(slot % 16 == 0 ? bmAdditive : slot % 16 == 1 ? bmHalf : bmNormal);
    // Three sprites stand far off the view: 125 are drawn.
    const int16_t x = static_cast<int16_t>(slot >= 2 && slot <= 4 ? 3000 : 20 + (slot * 37) % 300);
    const int16_t y = static_cast<int16_t>(140 + (slot * 13) % 90);
    level.SpawnObject(slot, std::move(walker), slot == 1 ? skHero1 : 104, x, y, 0, 0, 0);
  }
  level.SpriteAt(1)->X = 160;  // the hero
  level.Game->Players[1]->HeroSlot = 1;
  ArtSystem->InitRain();
}

void BM_WorldTick(benchmark::State& state) {
  if (!OpenRenderScene()) {
    state.SkipWithError("no GL context (run under xvfb-run in the build folder)");
    return;
  }
  SetUpLevel(static_cast<int16_t>(state.range(0)));
  for (auto _ : state) {
    GameLevel->Tick();
    glFinish();
  }
  state.counters["drawn"] = ArtSystem->DrawCount;
}
BENCHMARK(BM_WorldTick)->Arg(ekRain)->Arg(ekWater)->Arg(ekShadows)->Unit(benchmark::kMillisecond);

void BM_WorldPart(benchmark::State& state) {
  if (!OpenRenderScene()) {
    state.SkipWithError("no GL context (run under xvfb-run in the build folder)");
    return;
  }
  SetUpLevel(ekRain);
  GameLevel->Tick();  // one whole tick: the draw list and the backdrops' screen positions
  const int part = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ClearFrame();
    if (part == 0) ArtSystem->DrawLevelLayer(0);
    if (part == 1) ArtSystem->DrawSprites();
    if (part == 2) ArtSystem->DrawLevelLayer(1);
    FlushTiles();
    glFinish();
  }
}
BENCHMARK(BM_WorldPart)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
