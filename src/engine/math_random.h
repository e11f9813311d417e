// The program's one pseudo-random generator. Random(n) is a uniform integer from 0 to n - 1
// (0 when n is 0 or less); one in n means Random(n) == 0. Tests seed it with RandSeed.
#pragma once

#include <cstdint>

void Randomize();               // seed from the clock
void RandSeed(uint32_t seed);   // seed with a fixed value
int32_t Random(int32_t n);
double RandomFloat();           // uniform in [0, 1)

// Test seam: values queued here are what the next calls of Random return, in order, instead of
// the generator's draws. Each queued value names the n it expects; a call with another n, or a
// value outside 0..n-1, is a test failure reported through ScriptedRandomError. An empty queue
// falls back to the generator. The game itself never queues anything.
void QueueRandom(int32_t n, int32_t value);
void ClearQueuedRandom();
int32_t QueuedRandomCount();
// The first mismatch since the last ClearQueuedRandom, empty when none.
const char* ScriptedRandomError();
