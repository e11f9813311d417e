// The samples the boss fights play, synthesised here: landings and thuds, swishes, claw and bite
// hits, roars and death cries, heavy machine footsteps, spit, gunfire, flames, missiles and a
// charge. Each case of BossSample names a sample number, its file name in sound/wave.ini and its
// sound.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "datagen_bosses.h"

namespace datagen {
namespace {

// A small deterministic noise source, so every build writes the same sounds.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2246822519u + 7u) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  uint32_t state_;
};

struct Synth {
  int rate;
  std::size_t Length(double seconds) const { return static_cast<std::size_t>(seconds * rate); }
  double Time(std::size_t i) const { return static_cast<double>(i) / rate; }

  // A low boom: a sine falling in pitch under a dull noise.
  std::vector<double> Thud(double seconds, double fromHz, double toHz, uint32_t seed) const {
    std::vector<double> out(Length(seconds));
    Noise noise(seed);
    double phase = 0, dull = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = Time(i);
      phase += 2 * std::numbers::pi * (fromHz + (toHz - fromHz) * t / seconds) / rate;
      dull = 0.95 * dull + 0.05 * noise.Next();
      out[i] = (0.7 * std::sin(phase) + 1.5 * dull) * std::exp(-7 * t / seconds) * std::min(1.0, t * 800);
    }
    return out;
  }
  // Air cut by a blade: band-limited noise swelling and fading.
  std::vector<double> Swish(double seconds, uint32_t seed) const {
    std::vector<double> out(Length(seconds));
    Noise noise(seed);
    double low = 0, band = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = Time(i) / seconds;
      low = 0.7 * low + 0.3 * noise.Next();
      band = 0.6 * band + 0.4 * (noise.Next() - low);
      out[i] = 1.6 * band * std::sin(std::numbers::pi * t);
    }
    return out;
  }
  // A hit: a crack of bright noise over a short body thump.
  std::vector<double> Hit(double seconds, double bodyHz, uint32_t seed) const {
    std::vector<double> out(Length(seconds));
    Noise noise(seed);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = Time(i);
      out[i] = 0.6 * noise.Next() * std::exp(-60 * t) + 0.6 * std::sin(2 * std::numbers::pi * bodyHz * t) * std::exp(-18 * t);
    }
    return out;
  }
  // A roar: a rough sawtooth with a slow vibrato and growl noise, rising then falling.
  std::vector<double> Roar(double seconds, double hz, double bend, uint32_t seed) const {
    std::vector<double> out(Length(seconds));
    Noise noise(seed);
    double phase = 0, growl = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = Time(i) / seconds;
      const double pitch = hz * (1 + bend * std::sin(std::numbers::pi * t)) * (1 + 0.04 * std::sin(2 * std::numbers::pi * 7 * Time(i)));
      phase += pitch / rate;
      phase -= std::floor(phase);
      growl = 0.8 * growl + 0.2 * noise.Next();
      const double envelope = std::min(1.0, t * 10) * std::min(1.0, (1 - t) * 4);
      out[i] = envelope * (0.5 * (2 * phase - 1) + 0.9 * growl);
    }
    return out;
  }
  // A fall of pitch with a throaty edge: a death cry.
  std::vector<double> Cry(double seconds, double fromHz, double toHz, uint32_t seed) const {
    std::vector<double> out(Length(seconds));
    Noise noise(seed);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = Time(i) / seconds;
      phase += 2 * std::numbers::pi * (fromHz + (toHz - fromHz) * t) / rate;
      const double voice = std::sin(phase) + 0.4 * std::sin(2 * phase) + 0.25 * noise.Next();
      out[i] = 0.6 * voice * std::min(1.0, t * 20) * (1 - t);
    }
    return out;
  }
  // A heavy metal step: a clank over a thud.
  std::vector<double> Clank(uint32_t seed) const {
    std::vector<double> out = Thud(0.25, 90, 40, seed);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = Time(i);
      out[i] += 0.35 * (std::sin(2 * std::numbers::pi * 1230 * t) + std::sin(2 * std::numbers::pi * 1770 * t)) * std::exp(-25 * t);
    }
    return out;
  }
  // A wet spit: a short gurgle of low noise and a rising squelch.
  std::vector<double> Spit(uint32_t seed) const {
    std::vector<double> out(Length(0.22));
    Noise noise(seed);
    double low = 0, phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = Time(i);
      low = 0.85 * low + 0.15 * noise.Next();
      phase += 2 * std::numbers::pi * (200 + 900 * t) / rate;
      out[i] = (2.5 * low * (1 + std::sin(2 * std::numbers::pi * 40 * t)) + 0.3 * std::sin(phase)) * std::exp(-9 * t);
    }
    return out;
  }
  // A burst of gunfire: four sharp cracks.
  std::vector<double> Gunfire(uint32_t seed) const {
    std::vector<double> out(Length(0.24), 0.0);
    Noise noise(seed);
    for (int shot = 0; shot < 4; ++shot) {
      const std::size_t from = Length(0.06 * shot);
      for (std::size_t i = 0; i < Length(0.05) && from + i < out.size(); ++i) {
        const double t = Time(i);
        out[from + i] += 0.9 * noise.Next() * std::exp(-70 * t) + 0.4 * std::sin(2 * std::numbers::pi * 140 * t) * std::exp(-40 * t);
      }
    }
    return out;
  }
  // A roaring flame: low rumbling noise with a crackle, swelling in and dying away.
  std::vector<double> Flame(double seconds, uint32_t seed) const {
    std::vector<double> out(Length(seconds));
    Noise noise(seed);
    double rumble = 0, hiss = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = Time(i) / seconds;
      rumble = 0.97 * rumble + 0.03 * noise.Next();
      hiss = 0.5 * hiss + 0.5 * noise.Next();
      const double crackle = noise.Next() > 0.985 ? noise.Next() : 0.0;
      out[i] = (4.0 * rumble + 0.25 * hiss + 0.8 * crackle) * std::min(1.0, t * 8) * std::min(1.0, (1 - t) * 3);
    }
    return out;
  }
  // A pitch climbing under noise: a rocket leaving, or a weapon charging.
  std::vector<double> Rise(double seconds, double fromHz, double toHz, double noiseLevel, uint32_t seed) const {
    std::vector<double> out(Length(seconds));
    Noise noise(seed);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = Time(i) / seconds;
      phase += 2 * std::numbers::pi * (fromHz + (toHz - fromHz) * t * t) / rate;
      out[i] = (0.6 * std::sin(phase) + noiseLevel * noise.Next()) * std::min(1.0, t * 20) * std::min(1.0, (1 - t) * 6);
    }
    return out;
  }
  // A bright metal ring: a thrown weapon striking a nozzle.
  std::vector<double> Clang(uint32_t seed) const {
    std::vector<double> out = Hit(0.5, 420, seed);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = Time(i);
      out[i] += 0.5 * (std::sin(2 * std::numbers::pi * 2210 * t) + 0.7 * std::sin(2 * std::numbers::pi * 3130 * t)) * std::exp(-9 * t);
    }
    return out;
  }
};

// The level a signal peaks at, kept below clipping.
std::vector<double> Normalised(std::vector<double> signal, double peak) {
  double most = 0;
  for (double v : signal) most = std::max(most, std::abs(v));
  if (most > 0) {
    for (double& v : signal) v = std::clamp(v * peak / most, -1.0, 1.0);
  }
  return signal;
}

}  // namespace

bool BossSample(int n, int rate, std::vector<double>* signal, std::string* name) {
  const Synth s{rate};
  std::vector<double> sound;
  const char* file = nullptr;
  switch (n) {
    case 1: file = "boss_thud"; sound = s.Thud(0.45, 110, 35, 1); break;          // landings, shocks
    case 2: file = "boss_swish"; sound = s.Swish(0.22, 2); break;                 // a blow that misses
    case 3: file = "boss_claw_hit"; sound = s.Hit(0.18, 150, 3); break;           // claws and bites that land
    case 17: file = "boss_roar"; sound = s.Roar(1.1, 85, 0.5, 17); break;         // the warrior stands up
    case 18: file = "boss_death_cry"; sound = s.Cry(0.9, 320, 70, 18); break;     // an alien boss falls
    case 22: file = "mech_step"; sound = s.Clank(22); break;                      // the mech's footsteps
    case 23: file = "spider_bite"; sound = s.Hit(0.14, 260, 23); break;           // the spider's fangs
    case 27: file = "hydra_death_roar"; sound = s.Roar(1.4, 60, -0.4, 27); break; // the hydra sinks
    case 28: file = "boss_spit"; sound = s.Spit(28); break;                       // spit and eggs
    case 29: file = "hydra_cry"; sound = s.Cry(0.5, 500, 260, 29); break;         // a tentacle dies
    case 36: file = "mech_gunfire"; sound = s.Gunfire(36); break;                 // the gun sweep
    case 4: file = "barrage_blast"; sound = s.Thud(0.7, 70, 25, 4); break;        // the barrage's explosions
    case 51: file = "fireball_roar"; sound = s.Flame(0.6, 51); break;             // a fireball, the beam
    case 52: file = "flamethrower"; sound = s.Flame(1.4, 52); break;              // the flames
    case 53: file = "missile_launch"; sound = s.Rise(0.5, 180, 900, 0.6, 53); break;  // missiles away
    case 54: file = "nozzle_clang"; sound = s.Clang(54); break;                   // weapon 6 in its face
    case 55: file = "flame_charge"; sound = s.Rise(0.8, 90, 420, 0.2, 55); break; // the super flame charging
    case 56: file = "maddog_roar"; sound = s.Roar(1.3, 70, 0.6, 56); break;       // the final stage lands
    case 57: file = "maddog_death"; sound = s.Cry(1.6, 260, 40, 57); break;       // the final stage falls
    case 92: file = "general_gunfire"; sound = s.Gunfire(92); break;              // the general's bursts
    default: return false;
  }
  *signal = Normalised(std::move(sound), 0.9);
  std::string number = std::to_string(n);
  number.insert(0, 3 - number.size(), '0');
  *name = std::string(file) + "_" + number;
  return true;
}

}  // namespace datagen
