// What the logic-only tick benchmarks share: a level without a window or sheets, every tile a
// plain rectangle, a floor band between a back and a front edge, message boxes answering
// themselves; the count of busy slots and the allocations-per-tick counter.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/game_class_level.h"
#include "graphics/game_GL.h"

// Seeds the random source, makes the system and its level, gives tiles 1 to kMaxTiles the
// rectangle `tile` and lays the band's edges from x `left` to 2000 at `backY` and `frontY`.
TLevel& OpenLogicLevel(uint32_t seed, const TTileRect& tile, int16_t left, int16_t backY, int16_t frontY);

// The game in play with its controls on or off, the level loaded, the camera at the origin.
void EnterPlay(TLevel& level, int16_t controlEnabled);

void CloseLogicLevel();

// Slots 1 to 128 that hold a sprite now.
int BusySlots();

// Sets allocs_per_tick from the heap allocation count taken before the timed loop.
void ReportAllocationsPerTick(benchmark::State& state, long long before, long long ticks);
