// The real audio device on SDL_mixer, run on SDL's dummy audio driver: loading, the three-play
// limit, streams, and files that are corrupt or not audio at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "support/test_support.h"

namespace {

void Put16(std::vector<unsigned char>& out, int value) {
  out.push_back(static_cast<unsigned char>(value & 0xFF));
  out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}
void Put32(std::vector<unsigned char>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit PCM WAV of a tone.
std::vector<unsigned char> ToneWave(double seconds) {
  const int rate = 22050;
  const auto frames = static_cast<uint32_t>(seconds * rate);
  std::vector<unsigned char> out = {'R', 'I', 'F', 'F'};
  Put32(out, 36 + frames * 2);
  for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<unsigned char>(c));
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 1);
  Put32(out, rate);
  Put32(out, rate * 2);
  Put16(out, 2);
  Put16(out, 16);
  for (char c : std::string("data")) out.push_back(static_cast<unsigned char>(c));
  Put32(out, frames * 2);
  for (uint32_t i = 0; i < frames; ++i) {
    Put16(out, static_cast<int>(8000 * std::sin(2 * std::numbers::pi * 440 * i / rate)));
  }
  return out;
}

class SdlAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::SetAudioDevice(nullptr);
    ASSERT_EQ(audio().Version(), platform::kAudioDeviceVersion);
    ASSERT_TRUE(audio().Init(44100));
    audio().Start();
  }
  void TearDown() override { audio().Free(); }
  static platform::AudioDevice& audio() { return platform::Audio(); }

  testing_support::TempDir dir;
};

TEST(AudioVolume, TheGameUnitsMapLinearlyOntoTheMixerAndAreClamped) {
  const struct {
    int volume, mixer;
  } cases[] = {{-300, 0}, {0, 0}, {1, 0}, {1000, 64}, {1500, 96}, {2000, 128}, {2001, 128}, {32767, 128}};
  for (const auto& c : cases) EXPECT_EQ(platform::MixerVolume(c.volume, 128), c.mixer) << c.volume;
}

TEST_F(SdlAudioDeviceTest, AFourthPlayOfASampleTakesOverTheOldestOfItsThree) {
  dir.WriteBytes("tone.wav", ToneWave(2.0));
  dir.WriteBytes("other.wav", ToneWave(2.0));
  const platform::AudioHandle tone = audio().SampleLoad(dir.File("tone.wav"), 3);
  const platform::AudioHandle other = audio().SampleLoad(dir.File("other.wav"), 3);
  ASSERT_NE(tone, 0u);
  ASSERT_NE(other, 0u);
  EXPECT_NE(tone, other);
  for (int play = 1; play <= 5; ++play) {
    EXPECT_TRUE(audio().SamplePlay(tone, 2000));
    EXPECT_EQ(audio().ActivePlays(tone), std::min(play, 3));
  }
  // Another sample has plays of its own, and many samples at once still find channels.
  EXPECT_TRUE(audio().SamplePlay(other, 2000));
  EXPECT_EQ(audio().ActivePlays(other), 1);
  EXPECT_EQ(audio().ActivePlays(tone), 3);
  std::vector<platform::AudioHandle> many;
  for (int i = 0; i < 12; ++i) {
    many.push_back(audio().SampleLoad(dir.File("tone.wav"), 3));
    for (int play = 0; play < 3; ++play) EXPECT_TRUE(audio().SamplePlay(many.back(), 1000));
  }
  for (platform::AudioHandle h : many) EXPECT_EQ(audio().ActivePlays(h), 3);
  // A freed sample is gone: it plays no more and its handle is not reused.
  audio().SampleFree(tone);
  EXPECT_EQ(audio().ActivePlays(tone), 0);
  EXPECT_FALSE(audio().SamplePlay(tone, 2000));
  audio().SampleFree(tone);
  EXPECT_NE(audio().SampleLoad(dir.File("tone.wav"), 3), tone);
}

TEST_F(SdlAudioDeviceTest, FilesThatAreCorruptOrNotAudioFailToLoad) {
  std::vector<unsigned char> cut = ToneWave(0.5);
  cut.resize(30);  // the header breaks off inside the format block
  std::vector<unsigned char> badFormat = ToneWave(0.5);
  badFormat[20] = 0x77;  // an encoding no decoder knows
  std::vector<unsigned char> noData = ToneWave(0.5);
  noData[36] = 'x';  // the data block is renamed away
  const std::vector<std::pair<std::string, std::vector<unsigned char>>> files = {
      {"empty", {}},
      {"text", {'n', 'o', ' ', 's', 'o', 'u', 'n', 'd', '\n'}},
      {"junk", std::vector<unsigned char>(5000, 0x5A)},
      {"cut", cut},
      {"format", badFormat},
      {"nodata", noData},
  };
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    dir.WriteBytes(name + ".wav", bytes);
    dir.WriteBytes(name + ".mp3", bytes);
    EXPECT_EQ(audio().SampleLoad(dir.File(name + ".wav"), 3), 0u);
    const platform::AudioHandle stream = audio().StreamCreateFile(dir.File(name + ".mp3"));
    EXPECT_EQ(stream, 0u);
    EXPECT_FALSE(audio().StreamPlay(stream, true));
  }
  EXPECT_EQ(audio().SampleLoad(dir.File("missing.wav"), 3), 0u);
  EXPECT_EQ(audio().StreamCreateFile(dir.File("missing.mp3")), 0u);
  // A FIFO in a file's place fails at once instead of blocking in its opening.
  for (const char* name : {"pipe.wav", "pipe.mp3"}) ASSERT_EQ(::mkfifo(dir.File(name).c_str(), 0600), 0);
  EXPECT_EQ(audio().SampleLoad(dir.File("pipe.wav"), 3), 0u);
  EXPECT_EQ(audio().StreamCreateFile(dir.File("pipe.mp3")), 0u);
  // Handle 0 is never a sample or a stream.
  EXPECT_FALSE(audio().SamplePlay(0, 2000));
  EXPECT_EQ(audio().ActivePlays(0), 0);
  audio().SampleFree(0);
  audio().StreamFree(0);
}

TEST_F(SdlAudioDeviceTest, AStreamPlaysOnceOrLoopedUntilFreedAndNamesDifferingInCaseAreFound) {
  // Any format the mixer knows makes a stream; a WAV spares the test an MP3 encoder.
  dir.WriteBytes("Theme1.WAV", ToneWave(1.0));
  const platform::AudioHandle stream = audio().StreamCreateFile(dir.File("theme1.wav"));
  ASSERT_NE(stream, 0u);
  EXPECT_TRUE(audio().StreamPlay(stream, true));
  EXPECT_TRUE(audio().StreamPlay(stream, false));
  audio().StreamFree(stream);
  EXPECT_FALSE(audio().StreamPlay(stream, true));
  audio().StreamFree(stream);  // a second free of the same handle does nothing
}

TEST_F(SdlAudioDeviceTest, AfterFreeNothingLoadsOrPlaysUntilTheNextInit) {
  dir.WriteBytes("tone.wav", ToneWave(0.2));
  const platform::AudioHandle tone = audio().SampleLoad(dir.File("tone.wav"), 3);
  const platform::AudioHandle stream = audio().StreamCreateFile(dir.File("tone.wav"));
  ASSERT_NE(tone, 0u);
  ASSERT_NE(stream, 0u);
  audio().Stop();
  audio().Free();
  EXPECT_FALSE(audio().SamplePlay(tone, 2000));
  EXPECT_FALSE(audio().StreamPlay(stream, false));
  EXPECT_EQ(audio().SampleLoad(dir.File("tone.wav"), 3), 0u);
  EXPECT_EQ(audio().StreamCreateFile(dir.File("tone.wav")), 0u);
  ASSERT_TRUE(audio().Init(44100));
  EXPECT_NE(audio().SampleLoad(dir.File("tone.wav"), 3), 0u);
}

}  // namespace
