// One game tick of a fight, without a GL context: two heroes and 40 enemies of every kind in a
// walled band, thinking, walking, striking and shooting, with their shots, weapon pictures,
// impacts and bursts in the rest of the 128 slots. Enemies that leave (a raft drifting off, an
// exploding alien) are replaced at once, so the fight keeps its size; the heroes are kept
// standing. The counter allocs_per_tick counts heap allocations made while the level runs; it
// must stay 0.
#include <benchmark/benchmark.h>

#include <string>

#include "actors/game_enemy.h"
#include "actors/game_hero.h"
#include "bench_scene.h"
#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_GL.h"
#include "platform/msgbox.h"

namespace {

// The enemies of the fight, by sprite kind, with the weapon they carry (0 none) and their
// entry; the list is placed again from the start for every enemy that leaves.
struct TFighter {
  int16_t Kind;
  int16_t Weapon;
  int16_t Mode;
};
constexpr TFighter kFighters[] = {
    {101, 0, 0},   {102, 0, 0},   {102, 1, 0},   {104, 0, 0},   {104, 2, 0},   {105, 0, 0},   {106, 0, 0},
    {106, 3, 0},   {114, 0, 0},   {114, 4, 0},   {108, 0, 0},   {108, 0, 0},   {109, 0, 0},   {115, 0, 0},
    {115, 0, 0},   {117, 0, 0},   {117, 0, 0},   {111, 0, 0},   {111, 1, 0},   {111, 101, 0}, {111, 102, 0},
    {111, 103, 0}, {111, 104, 0}, {111, 105, 0}, {111, 106, 0}, {111, 0, 11},  {111, 104, 16}, {112, 0, 0},
    {112, 2, 0},   {112, 101, 0}, {112, 104, 0}, {118, 0, 0},   {118, 3, 0},   {118, 103, 0}, {118, 0, 0},
    {102, 0, 0},   {104, 0, 0},   {105, 0, 0},   {114, 0, 0},   {111, 0, 0},
};
constexpr int kFightSize = static_cast<int>(sizeof(kFighters) / sizeof(kFighters[0]));
static_assert(kFightSize == 40, "the fight holds 40 enemies");

int nextFighter = 0;

// Places the next enemy of the list as the level script places one, somewhere in the view.
void PlaceFighter() {
  TLevel& level = *GameLevel;
  const TFighter& fighter = kFighters[nextFighter];
  nextFighter = (nextFighter + 1) % kFightSize;
  TEnemy* enemy = level.EnemyAt(level.SpawnSprite(kSlotLowestFree, fighter.Kind, 0, 0, 0, 0, 0));
  if (enemy == nullptr) return;
  const int16_t x = static_cast<int16_t>(40 + Random(240));
  const int16_t y = static_cast<int16_t>(150 + Random(60));
  enemy->Enter(x, y, fighter.Mode);
  enemy->BaseReach = enemy->Reach;
  enemy->SetEnergy(30000);  // a long fight: nobody falls
  if (fighter.Weapon > 0) enemy->SetWeapon(fighter.Weapon, -1);
}

// The living enemies (the container aside).
int CountEnemies() {
  int count = 0;
  for (int slot = 1; slot <= 128; ++slot) {
    const TSprite& sprite = *GameLevel->Sprites[slot];
    if (sprite.IsEnemy() && sprite.Kind < skContainer) ++count;
  }
  return count;
}

// The heroes stand their ground.
void KeepHeroesStanding() {
  for (int slot = 1; slot <= 128; ++slot) {
    if (THero* hero = GameLevel->HeroAt(slot)) hero->Energy = hero->MaxEnergy;
  }
}

void SetUpFight() {
  platform::SetMessageBoxHook([](const std::string&, const std::string&, platform::MsgIcon, platform::MsgButtons,
                                 platform::MsgResult answer) { return answer; });
  GameSystem = new TSystem();
  GameLevel = new TLevel();
  RandSeed(4242);
  TLevel& level = *GameLevel;
  for (int tile = 1; tile <= 64; ++tile) TileTable[tile] = TTileRect{0, 0, 32, 48, 16, 44, 0};
  level.Walls[1] = TLevelWall{"BACK", wkBackEdge, 0, 130, 2000, 130, 1};
  level.Walls[2] = TLevelWall{"FRONT", wkFrontEdge, 0, 235, 2000, 235, 1};
  level.Walls[3] = TLevelWall{"POST", wkObstacle, 300, 170, 310, 180, 1};
  level.Game->NewGame(1, 2, {1, 2, 0});
  level.Game->State = gsPlay;
  level.Loaded = 1;
  level.CameraX = 0;
  level.CameraY = 0;
  level.SpawnHero(1, 1, 120, 180);
  level.SpawnHero(2, 2, 200, 190);
  nextFighter = 0;
  for (int i = 0; i < kFightSize; ++i) PlaceFighter();
}

void TearDownFight() {
  delete GameSystem;  // frees the level too
  GameSystem = nullptr;
  platform::SetMessageBoxHook(nullptr);
}

void BM_FightTick(benchmark::State& state) {
  SetUpFight();
  for (int i = 0; i < 200; ++i) {  // into the thick of it
    GameLevel->Tick();
    KeepHeroesStanding();
    for (int missing = kFightSize - CountEnemies(); missing > 0; --missing) PlaceFighter();
  }
  const long long before = HeapAllocations();
  long long ticks = 0;
  int slotsInUse = 0;
  for (auto _ : state) {
    GameLevel->Tick();
    KeepHeroesStanding();
    for (int missing = kFightSize - CountEnemies(); missing > 0; --missing) PlaceFighter();
    ++ticks;
    int used = 0;
    for (int slot = 1; slot <= 128; ++slot) used += GameLevel->Sprites[slot]->Kind != 0 ? 1 : 0;
    slotsInUse += used;
  }
  state.counters["allocs_per_tick"] =
      benchmark::Counter(static_cast<double>(HeapAllocations() - before) / static_cast<double>(ticks));
  state.counters["slots_in_use"] = benchmark::Counter(static_cast<double>(slotsInUse) / static_cast<double>(ticks));
  TearDownFight();
}
BENCHMARK(BM_FightTick)->Unit(benchmark::kMicrosecond);

}  // namespace
