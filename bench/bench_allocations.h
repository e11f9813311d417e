// The heap allocations made by the benchmark program so far, for the allocs_per_tick figures;
// counted by the program's own operator new (bench_level_tick.cpp).
#pragma once

long long HeapAllocations();
