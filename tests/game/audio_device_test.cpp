// The game's sound on the real audio device (SDL's dummy driver): good samples play, and a
// sample or a theme that is corrupt is reported with the game's message instead of crashing.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "platform/audio.h"
#include "support/test_support.h"

namespace {

// A mono 8-bit PCM WAV of a square wave, a second long: long enough that its plays still
// sound when the test counts them.
std::vector<unsigned char> ShortWave() {
  const unsigned frames = 22050;
  std::vector<unsigned char> out;
  out.reserve(44 + frames);
  auto text = [&](const char* s) { out.insert(out.end(), s, s + 4); };
  auto le = [&](unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
  };
  text("RIFF");
  le(36 + frames, 4);
  text("WAVE");
  text("fmt ");
  le(16, 4);
  le(1, 2);
  le(1, 2);
  le(22050, 4);
  le(22050, 4);
  le(1, 2);
  le(8, 2);
  text("data");
  le(frames, 4);
  for (unsigned i = 0; i < frames; ++i) out.push_back((i / 25) % 2 != 0 ? 160 : 96);
  return out;
}

class AudioDeviceGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::SetAudioDevice(nullptr);
    GameSystem = new TSystem();
    GameSystem->BuildPaths(dir.Path());
    GameSystem->SoundOn = 1;
    GameSystem->MusicOn = 1;
    GameLevel = new TLevel();
  }
  void TearDown() override {
    delete GameSystem;  // shuts the device down
    GameSystem = nullptr;
  }
  TGame& Game() { return *GameLevel->Game; }

  testing_support::TempDir dir;
  testing_support::MessageBoxRecorder boxes;
};

TEST_F(AudioDeviceGameTest, ACorruptSampleIsReportedAndTheGoodOnesPlay) {
  dir.WriteBytes("sound/good.wav", ShortWave());
  dir.WriteBytes("sound/Other.WAV", ShortWave());
  std::vector<unsigned char> broken = ShortWave();
  broken.resize(30);  // breaks off inside the format block
  dir.WriteBytes("sound/broken.wav", broken);
  dir.Write("sound/wave.ini", "[WAVE_FILENAMES]\r\ngood\r\nbroken\r\nother\r\n");
  Game().InitAudio();
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Text, "Cannot load WAV file!");
  EXPECT_NE(Game().SampleHandles[1], 0u);
  EXPECT_EQ(Game().SampleHandles[2], 0u);
  EXPECT_NE(Game().SampleHandles[3], 0u);  // found under another letter case
  boxes.Clear();
  for (int play = 0; play < 5; ++play) {
    Game().PlaySound(1);
    Game().PlaySound(3);
  }
  Game().PlaySound(2);
  EXPECT_TRUE(boxes.Boxes.empty());
  EXPECT_EQ(platform::Audio().ActivePlays(Game().SampleHandles[1]), 3);
}

TEST_F(AudioDeviceGameTest, AThemeThatIsNoMusicIsReportedAndNothingIsLeftToFree) {
  dir.Write("sound/wave.ini", "[WAVE_FILENAMES]\r\n");
  dir.Write("sound/theme1.mp3", std::string(4096, 'Z'));
  Game().InitAudio();
  Game().PlayMusic(1, 1);
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Text, "Cannot play MP3 stream!");
  EXPECT_EQ(Game().MusicStream, 0u);
  Game().StopMusic();
}

}  // namespace
