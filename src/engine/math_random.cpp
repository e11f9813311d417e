#include "engine/math_random.h"

#include <array>
#include <chrono>
#include <deque>
#include <random>
#include <string>

namespace {

// The 32-bit Mersenne Twister, draw for draw the standard library's std::mt19937 (seeded the
// same way, the same output). It is our own so that its state is set up at compile time and a
// draw is inlined into Random: the particle bursts draw a few hundred numbers a tick.
class TTwister {
 public:
  using result_type = uint32_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return 0xFFFFFFFFu; }

  constexpr explicit TTwister(uint32_t seed) { Seed(seed); }

  constexpr void Seed(uint32_t seed) {
    state_[0] = seed;
    for (uint32_t i = 1; i < kSize; ++i) state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
    next_ = kSize;
  }

  result_type operator()() {
    if (next_ >= kSize) Twist();
    uint32_t y = state_[next_++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
  }

 private:
  static constexpr uint32_t kSize = 624;
  static constexpr uint32_t kShift = 397;

  static uint32_t Mix(uint32_t upper, uint32_t lower, uint32_t far) {
    const uint32_t y = (upper & 0x80000000u) | (lower & 0x7FFFFFFFu);
    return far ^ (y >> 1) ^ ((y & 1u) != 0 ? 0x9908B0DFu : 0u);
  }

  void Twist() {
    uint32_t i = 0;
    for (; i < kSize - kShift; ++i) state_[i] = Mix(state_[i], state_[i + 1], state_[i + kShift]);
    for (; i < kSize - 1; ++i) state_[i] = Mix(state_[i], state_[i + 1], state_[i + kShift - kSize]);
    state_[kSize - 1] = Mix(state_[kSize - 1], state_[0], state_[kShift - 1]);
    next_ = 0;
  }

  std::array<uint32_t, kSize> state_{};
  uint32_t next_ = kSize;
};

constinit TTwister generator(5489u);

struct QueuedDraw {
  int32_t N;
  int32_t Value;
};

std::deque<QueuedDraw>& Queue() {
  static std::deque<QueuedDraw> queue;
  return queue;
}

// Whether the queue holds anything: the one test an ordinary draw makes.
constinit bool anyQueued = false;

std::string& QueueError() {
  static std::string error;
  return error;
}

int32_t QueuedRandom(int32_t n) {
  const QueuedDraw draw = Queue().front();
  Queue().pop_front();
  anyQueued = !Queue().empty();
  if (QueueError().empty() && (draw.N != n || draw.Value < 0 || (n > 0 && draw.Value >= n))) {
    QueueError() = "Random(" + std::to_string(n) + ") drew a value queued for Random(" + std::to_string(draw.N) +
                   ") = " + std::to_string(draw.Value);
  }
  if (n <= 0) return 0;
  return draw.Value < 0 ? 0 : (draw.Value >= n ? n - 1 : draw.Value);
}

}  // namespace

void QueueRandom(int32_t n, int32_t value) {
  Queue().push_back({n, value});
  anyQueued = true;
}

void ClearQueuedRandom() {
  Queue().clear();
  anyQueued = false;
  QueueError().clear();
}

int32_t QueuedRandomCount() { return static_cast<int32_t>(Queue().size()); }

const char* ScriptedRandomError() { return QueueError().c_str(); }

void Randomize() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  generator.Seed(static_cast<uint32_t>(now ^ (now >> 32)));
}

void RandSeed(uint32_t seed) { generator.Seed(seed); }

int32_t Random(int32_t n) {
  if (anyQueued) return QueuedRandom(n);
  if (n <= 0) return 0;
  // A draw scaled into 0..n-1 by multiplying, a few draws at the low end of each step refused
  // so that every value is equally likely (the same method, and so the same values, as the
  // standard library's uniform_int_distribution over a 32-bit generator).
  const auto range = static_cast<uint32_t>(n);
  uint64_t product = static_cast<uint64_t>(generator()) * range;
  auto low = static_cast<uint32_t>(product);
  if (low < range) {
    const uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      product = static_cast<uint64_t>(generator()) * range;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<int32_t>(product >> 32);
}

double RandomFloat() {
  std::uniform_real_distribution<double> pick(0.0, 1.0);
  return pick(generator);
}
