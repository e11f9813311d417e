// The sound data: sound/wave.ini naming 100 samples, each a short WAV synthesised here (tones,
// sweeps, clicks, noise bursts), and the music themes 1 to 16 as short MP3 loops, synthesised
// here and encoded with the system's ffmpeg. Without ffmpeg the themes are skipped with a note,
// so the build still succeeds and the game then reports the themes as not found.
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "datagen.h"
#include "datagen_bosses.h"

namespace datagen {
namespace {

// The rate the game opens its mixer at: samples of that rate load without being resampled,
// which at 22050 Hz took about a tenth of a second of the start-up.
constexpr int kSampleRate = 44100;
constexpr int kSampleCount = 100;
constexpr int kThemeCount = 16;

// A small deterministic noise source, so every build writes the same data.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  double Next() {  // -1 .. 1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  uint32_t state_;
};

std::vector<uint8_t> WaveFile(const std::vector<double>& signal, int bits) {
  const int bytesPerSample = bits / 8;
  const int32_t dataSize = static_cast<int32_t>(signal.size()) * bytesPerSample;
  std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
  PutLE32(out, 36 + dataSize);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLE32(out, 16);
  PutLE16(out, 1);  // PCM
  PutLE16(out, 1);  // mono
  PutLE32(out, kSampleRate);
  PutLE32(out, kSampleRate * bytesPerSample);
  PutLE16(out, bytesPerSample);
  PutLE16(out, bits);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutLE32(out, dataSize);
  for (double v : signal) {
    v = std::clamp(v, -1.0, 1.0);
    if (bits == 8) {
      out.push_back(static_cast<uint8_t>(std::lround(128.0 + v * 127.0)));
    } else {
      PutLE16(out, static_cast<int32_t>(std::lround(v * 32767.0)));
    }
  }
  return out;
}

double Seconds(std::size_t index) { return static_cast<double>(index) / kSampleRate; }
std::size_t Length(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

// A tone gliding from one pitch to another with a fast attack and an exponential decay;
// square adds a hollow, game-console edge.
std::vector<double> Sweep(double seconds, double fromHz, double toHz, double decay, bool square) {
  std::vector<double> out(Length(seconds));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Seconds(i);
    const double hz = fromHz + (toHz - fromHz) * t / seconds;
    phase += 2.0 * std::numbers::pi * hz / kSampleRate;
    const double wave = square ? (std::sin(phase) >= 0 ? 0.6 : -0.6) : std::sin(phase);
    const double envelope = std::min(1.0, t * 400.0) * std::exp(-decay * t);
    out[i] = 0.7 * wave * envelope;
  }
  return out;
}

// A burst of noise, low-passed by a one-pole filter (smoothing 0 = bright hiss, near 1 = thud).
std::vector<double> Burst(double seconds, double smoothing, double decay, uint32_t seed) {
  std::vector<double> out(Length(seconds));
  Noise noise(seed);
  double filtered = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    filtered = smoothing * filtered + (1.0 - smoothing) * noise.Next();
    const double gain = 1.0 + 3.0 * smoothing;  // filtering takes level away; give it back
    out[i] = 0.8 * std::clamp(filtered * gain, -1.0, 1.0) * std::exp(-decay * Seconds(i));
  }
  return out;
}

std::vector<double> Notes(const std::vector<double>& hz, double each) {
  std::vector<double> out;
  for (double h : hz) {
    const auto note = Sweep(each, h, h, 8.0, true);
    out.insert(out.end(), note.begin(), note.end());
  }
  return out;
}

std::vector<double> Mix(std::vector<double> a, const std::vector<double>& b) {
  if (b.size() > a.size()) a.resize(b.size(), 0.0);
  for (std::size_t i = 0; i < b.size(); ++i) a[i] = 0.6 * a[i] + 0.6 * b[i];
  return a;
}

// The sound of sample n. The menu and score sounds have their own; the rest cycle through
// punches, whooshes, shots, blasts, clicks and cries with pitches and lengths varied by n.
std::vector<double> SampleSound(int n) {
  switch (n) {
    case 59: return Sweep(0.05, 880, 880, 30, true);                      // menu move
    case 60: return Sweep(0.18, 660, 220, 10, true);                      // cancelled
    case 71: return Notes({523, 659, 784, 1047}, 0.07);                   // extra life
    case 73: return Notes({784, 1175}, 0.08);                             // confirmed
    case 90: return Notes({1047, 1319, 1568}, 0.05);                      // combo
    default: break;
  }
  const double vary = 1.0 + 0.05 * (n % 7);
  switch (n % 6) {
    case 0: return Mix(Burst(0.12, 0.85, 30, n), Sweep(0.12, 160 * vary, 60, 25, false));  // punch
    case 1: return Burst(0.20 * vary, 0.55, 12, n);                                         // whoosh
    case 2: return Mix(Burst(0.10, 0.2, 40, n), Sweep(0.10, 1400 * vary, 300, 30, true));  // shot
    case 3: return Burst(0.35, 0.93, 8 / vary, n);                                          // blast
    case 4: return Burst(0.03, 0.0, 150, n);                                                // click
    default: return Sweep(0.25, 300 * vary, 180 * vary, 9, true);                           // cry
  }
}

std::string SampleName(int n) {
  static const char* const kinds[] = {"punch", "whoosh", "shot", "blast", "click", "cry"};
  std::string number = std::to_string(n);
  if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
  const char* kind = n == 59 ? "menu_move" : n == 60 ? "menu_back" : n == 71 ? "extra_life"
                   : n == 73 ? "menu_ok" : n == 90 ? "combo" : kinds[n % 6];
  return std::string(kind) + "_" + number;
}

// Theme n: two bars of bass, melody and drums in a minor pentatonic scale, with key, tempo
// and melody drawn from n, made to loop without a seam.
std::vector<double> ThemeSignal(int n) {
  const double beat = 60.0 / (96.0 + 6.0 * n);
  const int beats = 8;
  std::vector<double> out(Length(beat * beats), 0.0);
  const int scale[] = {0, 3, 5, 7, 10, 12, 15};
  const double root = 110.0 * std::pow(2.0, (n % 7) / 12.0);
  Noise pick(1000u + static_cast<uint32_t>(n));
  Noise hiss(77u + static_cast<uint32_t>(n));
  auto add = [&](double start, double seconds, double hz, double level, bool square) {
    const std::size_t from = Length(start);
    for (std::size_t i = 0; i < Length(seconds) && from + i < out.size(); ++i) {
      const double t = Seconds(i);
      const double phase = 2.0 * std::numbers::pi * hz * t;
      const double wave = square ? (std::sin(phase) >= 0 ? 1.0 : -1.0) : (2.0 / std::numbers::pi) * std::asin(std::sin(phase));
      const double envelope = std::min(1.0, t * 200.0) * std::min(1.0, (seconds - t) * 200.0);
      out[from + i] += level * wave * envelope;
    }
  };
  for (int b = 0; b < beats; ++b) {
    const double start = b * beat;
    add(start, beat * 0.9, root / 2 * (b % 4 == 3 ? 1.5 : 1.0), 0.12, true);  // bass: root, fifth on the fourth beat
    for (int half = 0; half < 2; ++half) {                                       // melody in eighths
      const int degree = static_cast<int>((pick.Next() + 1.0) * 3.5) % 7;
      if (pick.Next() > -0.4) add(start + half * beat / 2, beat * 0.45, root * 2 * std::pow(2.0, scale[degree] / 12.0), 0.22, false);
    }
    // Kick on every beat, a hiss on the off-beat.
    for (std::size_t i = 0; i < Length(0.12); ++i) {
      const double t = Seconds(i);
      out[std::min(out.size() - 1, Length(start) + i)] += 0.35 * std::sin(2 * std::numbers::pi * (50 + 90 * std::exp(-30 * t)) * t) * std::exp(-20 * t);
    }
    for (std::size_t i = 0; i < Length(0.04); ++i) {
      out[std::min(out.size() - 1, Length(start + beat / 2) + i)] += 0.08 * hiss.Next() * std::exp(-80 * Seconds(i));
    }
  }
  // Music sits below the samples, which play over it at full level.
  for (double& v : out) v *= 0.6;
  return out;
}

// The themes are encoded side by side, one ffmpeg each, and each lands under its own name only
// when its encoding succeeded, so a failed run never leaves a cut-off MP3 behind.
void WriteThemes(const std::string& sound) {
  namespace fs = std::filesystem;
  std::string scratch = (fs::temp_directory_path() / "vantrel-themes-XXXXXX").string();
  if (::mkdtemp(scratch.data()) == nullptr) {
    std::fprintf(stderr, "datagen: no scratch folder for the music themes: themes skipped\n");
    return;
  }
  struct Job {
    std::string target, partial;
    int pid = 0;
  };
  std::vector<Job> jobs;
  for (int n = 1; n <= kThemeCount; ++n) {
    const std::string name = "theme" + std::to_string(n);
    const std::string source = scratch + "/" + name + ".wav";
    Job job{sound + name + ".mp3", sound + name + ".mp3.part"};
    WriteBytes(source, WaveFile(ThemeSignal(n), 16));
    job.pid = StartProgram({"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-i", source,
                     "-codec:a", "libmp3lame", "-b:a", "48k", "-f", "mp3", job.partial});
    if (job.pid == 0) {
      std::fprintf(stderr, "datagen: ffmpeg not found: music themes skipped\n");
      break;
    }
    jobs.push_back(job);
  }
  int failed = 0;
  for (const Job& job : jobs) {
    const bool encoded = WaitProgram(job.pid) == 0;
    std::error_code error;
    if (encoded) fs::rename(job.partial, job.target, error);
    if (!encoded || error) ++failed;
    fs::remove(job.partial, error);
  }
  if (!jobs.empty() && failed > 0) {
    std::fprintf(stderr, "datagen: ffmpeg could not encode %d of the music themes: those are skipped\n", failed);
  }
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
}

}  // namespace

void GenerateSound(const std::string& root) {
  const std::string sound = root + "sound/";
  std::vector<std::string> list = {"; Vantrel sound samples: sound/<name>.wav, numbered from 1", "[WAVE_FILENAMES]"};
  for (int n = 1; n <= kSampleCount; ++n) {
    std::vector<double> signal;
    std::string name;
    if (!BossSample(n, kSampleRate, &signal, &name)) {
      name = SampleName(n);
      signal = SampleSound(n);
    }
    list.push_back(name);
    WriteBytes(sound + name + ".wav", WaveFile(signal, 8));
  }
  WriteText(sound + "wave.ini", list);
  WriteThemes(sound);
}

}  // namespace datagen
