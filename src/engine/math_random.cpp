#include "engine/math_random.h"

#include <chrono>
#include <deque>
#include <random>
#include <string>

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(5489u);
  return generator;
}
struct QueuedDraw {
  int32_t N;
  int32_t Value;
};

std::deque<QueuedDraw>& Queue() {
  static std::deque<QueuedDraw> queue;
  return queue;
}

std::string& QueueError() {
  static std::string error;
  return error;
}
}  // namespace

void QueueRandom(int32_t n, int32_t value) { Queue().push_back({n, value}); }

void ClearQueuedRandom() {
  Queue().clear();
  QueueError().clear();
}

int32_t QueuedRandomCount() { return static_cast<int32_t>(Queue().size()); }

const char* ScriptedRandomError() { return QueueError().c_str(); }

void Randomize() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  Generator().seed(static_cast<uint32_t>(now ^ (now >> 32)));
}

void RandSeed(uint32_t seed) { Generator().seed(seed); }

int32_t Random(int32_t n) {
  if (!Queue().empty()) {
    const QueuedDraw draw = Queue().front();
    Queue().pop_front();
    if (QueueError().empty() && (draw.N != n || draw.Value < 0 || (n > 0 && draw.Value >= n))) {
      QueueError() = "Random(" + std::to_string(n) + ") drew a value queued for Random(" + std::to_string(draw.N) +
                     ") = " + std::to_string(draw.Value);
    }
    if (n <= 0) return 0;
    return draw.Value < 0 ? 0 : (draw.Value >= n ? n - 1 : draw.Value);
  }
  if (n <= 0) return 0;
  std::uniform_int_distribution<int32_t> pick(0, n - 1);
  return pick(Generator());
}

double RandomFloat() {
  std::uniform_real_distribution<double> pick(0.0, 1.0);
  return pick(Generator());
}
