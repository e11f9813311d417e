// The benchmarks' count of heap allocations: every operator new of the benchmark program is
// counted, so a benchmark reads the count before and after its timed loop (allocs_per_tick).
#pragma once

long long HeapAllocations();
