// The program's one pseudo-random generator. Random(n) is a uniform integer from 0 to n - 1
// (0 when n is 0 or less); one in n means Random(n) == 0. Tests seed it with RandSeed.
#pragma once

#include <cstdint>

void Randomize();               // seed from the clock
void RandSeed(uint32_t seed);   // seed with a fixed value
int32_t Random(int32_t n);
double RandomFloat();           // uniform in [0, 1)
