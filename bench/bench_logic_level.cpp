/*
 * Builds, starts and frees the global GameSystem and GameLevel that a benchmark ticks.
 * OpenLogicLevel comes first and EnterPlay puts its level into play; BusySlots reads the live
 * level, so it must run before CloseLogicLevel.
 */
#include "bench_logic_level.h"

#include "bench_allocations.h"
#include "engine/math_random.h"
#include "game/game_class_system.h"
#include "platform/msgbox.h"

TLevel& OpenLogicLevel(uint32_t seed, const TTileRect& tile, int16_t left, int16_t backY, int16_t frontY) {
  // Set before the objects exist, so a message box raised while they are made gets its default
  // answer.
  platform::SetMessageBoxHook([](const std::string&, const std::string&, platform::MsgIcon, platform::MsgButtons,
                                 platform::MsgResult answer) { return answer; });
  RandSeed(seed);
  GameSystem = new TSystem();
  GameLevel = new TLevel();
  TLevel& level = *GameLevel;
  for (int t = 1; t <= kMaxTiles; ++t) TileTable[t] = tile;
  level.Walls[1] = TLevelWall{"BACK", wkBackEdge, left, backY, 2000, backY, 1};
  level.Walls[2] = TLevelWall{"FRONT", wkFrontEdge, left, frontY, 2000, frontY, 1};
  return level;
}

void EnterPlay(TLevel& level, int16_t controlEnabled) {
  level.Game->State = gsPlay;
  level.Game->ControlEnabled = controlEnabled;
  level.Loaded = 1;
  level.CameraX = 0;
  level.CameraY = 0;
}

void CloseLogicLevel() {
  delete GameSystem;  // frees the level too
  GameSystem = nullptr;
  // Removed last, so the hook still answers during the delete.
  platform::SetMessageBoxHook(nullptr);
}

int BusySlots() {
  int busy = 0;
  for (int slot = 1; slot <= 128; ++slot) busy += GameLevel->Sprites[slot]->Kind != 0 ? 1 : 0;
  return busy;
}

void ReportAllocationsPerTick(benchmark::State& state, long long before, long long ticks) {
  // Divides as doubles, so 3 allocations in 2000 ticks show as 0.0015, not 0; ticks must not be 0.
  state.counters["allocs_per_tick"] =
      benchmark::Counter(static_cast<double>(HeapAllocations() - before) / static_cast<double>(ticks));
}
