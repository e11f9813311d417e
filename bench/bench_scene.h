// What the drawing benchmarks share: the scene, a 640 x 480 window with the game's GL context,
// the system, level and art system objects over the sample data in the build folder, every
// sheet and the street tileset loaded, made once per program (false when there is no display);
// and the counters of a run's frame times.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

bool OpenRenderScene();

// The heap allocations made so far by the program (counted by the benchmarks' operator new).
long long HeapAllocations();

// Sets the counters p50_ms, p99_ms and over_49ms (frames longer than the 49 ms tick) from the
// frame times of a run, in milliseconds.
void ReportFrameTimes(benchmark::State& state, std::vector<double> milliseconds);
