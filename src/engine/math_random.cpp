#include "engine/math_random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(5489u);
  return generator;
}
}  // namespace

void Randomize() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  Generator().seed(static_cast<uint32_t>(now ^ (now >> 32)));
}

void RandSeed(uint32_t seed) { Generator().seed(seed); }

int32_t Random(int32_t n) {
  if (n <= 0) return 0;
  std::uniform_int_distribution<int32_t> pick(0, n - 1);
  return pick(Generator());
}

double RandomFloat() {
  std::uniform_real_distribution<double> pick(0.0, 1.0);
  return pick(Generator());
}
