// One game tick of a level whose 128 slots all hold sprites that move and animate, without a
// GL context: the tick's own cost (sprite loop, bounds, draw list, backgrounds, state machine).
// BM_LevelTick is a busy fight: 32 sprites walk as heroes and enemies do (two wall-checked
// steps a tick, turning at walls and at the view's edges), 96 fly as shots, sparks and pickups
// do (straight moves, turning at the view's edges). BM_LevelTickAllWalking makes all 128 walk,
// more than any level holds. The counter allocs_per_tick counts heap allocations made while
// the level runs; it must stay 0.
#include <benchmark/benchmark.h>

#include "actors/game_sprites_all.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_GL.h"
#include "platform/msgbox.h"
#include "bench_allocations.h"

namespace {

// Walks along its row, turning round where the level's walls or the view stop it, and picks
// its frame from the animation clock.
template <typename Base>
class Walker : public Base {
 public:
  void Update() override {
    const int16_t step = static_cast<int16_t>(this->DirSign(2));
    if (this->Move(this->HalfWidth, this->HalfDepth, step, 0) || this->IsOutsideView(40, 40)) {
      this->MirrorX = this->MirrorX != 0 ? 0 : 1;
    }
    this->Move(this->HalfWidth, this->HalfDepth, 0, (GameLevel->TickCycle & 1) != 0 ? 1 : -1);
    this->Frame = static_cast<int16_t>(1 + (GameLevel->TickCycle + this->Slot) % 8);
  }
};

// Flies straight, as shots and sparks do, and turns where it leaves the view.
class Flyer : public TSprite {
 public:
  void Update() override {
    X = static_cast<int16_t>(X + DirSign(4));
    Z = static_cast<int16_t>(20 + (GameLevel->TickCycle + Slot) % 8);
    if (IsOutsideView(20, 20)) MirrorX = MirrorX != 0 ? 0 : 1;
    Frame = static_cast<int16_t>(1 + (GameLevel->TickCycle + Slot) % 8);
  }
};

void SetUpLevel(int walkerEvery) {
  platform::SetMessageBoxHook([](const std::string&, const std::string&, platform::MsgIcon, platform::MsgButtons,
                                 platform::MsgResult answer) { return answer; });
  GameSystem = new TSystem();
  GameLevel = new TLevel();
  TLevel& level = *GameLevel;
  for (int tile = 1; tile <= 8; ++tile) TileTable[tile] = TTileRect{0, 0, 32, 48, 16, 44, 0};
  level.Walls[1] = TLevelWall{"BACK", wkBackEdge, 0, 130, 2000, 130, 1};
  level.Walls[2] = TLevelWall{"FRONT", wkFrontEdge, 0, 235, 2000, 235, 1};
  level.Walls[3] = TLevelWall{"POST", wkObstacle, 300, 170, 310, 180, 1};
  for (int i = 1; i <= 12; ++i) {
    TLevelBackground& b = level.Backgrounds[i];
    b.Image = static_cast<int16_t>(1 + i % 8);
    b.X = static_cast<int16_t>(i * 64);
    b.ParallaxX = static_cast<int16_t>(i % 8);
    b.ParallaxY = 1;
    b.VX = static_cast<int16_t>(i % 3 == 0 ? -1 : 0);
    b.Wrap = 768;
  }
  level.Attributes.BackgroundsMoving = 1;
  level.Game->NewGame(1, 1, {1, 0, 0});
  level.Game->State = gsPlay;
  level.Loaded = 1;
  level.CameraX = 0;
  level.CameraY = 0;
  for (int slot = 1; slot <= 128; ++slot) {
    const int16_t x = static_cast<int16_t>(10 + (slot * 37) % 300);
    const int16_t y = static_cast<int16_t>(140 + slot % 90);
    std::unique_ptr<TSprite> sprite;
    int16_t kind = skPatternSprite;
    if (slot % walkerEvery != 0) {
      sprite = std::make_unique<Flyer>();
      kind = skPlayerShot;
    } else if (slot % 8 == 0) {
      auto enemy = std::make_unique<Walker<TEnemy>>();
      enemy->EnemyType = 1;
      enemy->Energy = 50;
      sprite = std::move(enemy);
      kind = 101;
    } else {
      sprite = std::make_unique<Walker<TSprite>>();
    }
    sprite->HalfWidth = 10;
    sprite->HalfDepth = 4;
    level.SpawnObject(slot, std::move(sprite), kind, x, y, 0, static_cast<uint8_t>(slot & 1), 0);
  }
}

void TearDownLevel() {
  delete GameSystem;  // frees the level too
  GameSystem = nullptr;
  platform::SetMessageBoxHook(nullptr);
}

void RunTicks(benchmark::State& state, int walkerEvery) {
  SetUpLevel(walkerEvery);
  for (int i = 0; i < 16; ++i) GameLevel->Tick();  // into its stride
  const long long before = HeapAllocations();
  long long ticks = 0;
  for (auto _ : state) {
    GameLevel->Tick();
    ++ticks;
  }
  state.counters["allocs_per_tick"] =
      benchmark::Counter(static_cast<double>(HeapAllocations() - before) / static_cast<double>(ticks));
  TearDownLevel();
}

void BM_LevelTick(benchmark::State& state) { RunTicks(state, 4); }
void BM_LevelTickAllWalking(benchmark::State& state) { RunTicks(state, 1); }
BENCHMARK(BM_LevelTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelTickAllWalking)->Unit(benchmark::kMicrosecond);

}  // namespace
