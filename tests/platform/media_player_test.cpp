// The real media player (FFmpeg) on the generated sample videos, driven by the application's
// timers on a test clock and without a display: the size and frame count it reads, the frame it
// shows at a given moment, the sound it feeds to the audio device in the device's format, the
// end of a play, and files it must refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "datagen_video.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/media_player.h"
#include "support/recording_audio.h"
#include "support/test_support.h"

namespace {

using platform::MediaMode;

// An audio device whose feed plays in step with the test clock: what was queued more than the
// elapsed time's worth of values ago has been played.
class FeedAudio : public testing_support::RecordingAudio {
 public:
  explicit FeedAudio(const uint64_t& now) : now_(now) {}
  bool FeedFormat(platform::AudioFeedFormat* format) override {
    *format = {44100, 2};
    return true;
  }
  bool FeedQueue(const int16_t* values, std::size_t count) override {
    if (fed.empty()) started_ = now_;
    fed.insert(fed.end(), values, values + count);
    return true;
  }
  std::size_t FeedQueued() override {
    const double played = static_cast<double>(now_ - started_) * 44100 * 2 / 1000;
    return played >= static_cast<double>(fed.size()) ? 0 : fed.size() - static_cast<std::size_t>(played);
  }
  void FeedClear() override { ++clears; }

  std::vector<int16_t> fed;
  int clears = 0;

 private:
  const uint64_t& now_;
  uint64_t started_ = 0;
};

class MediaPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::TimerQueue::Get().SetClock([this] { return now; });
    platform::SetAudioDevice(&audio);
  }
  void TearDown() override {
    Player().Stop();
    platform::SetAudioDevice(nullptr);
    platform::TimerQueue::Get().SetClock({});
  }
  static platform::MediaPlayer& Player() { return platform::Media(); }
  // The sample videos lie in the build folder, one above the test program.
  static std::string Sample(const std::string& name) {
    return platform::ProgramFolder() + "../data/video/" + name + ".avi";
  }
  // Moves the clock on to `at` ms after `start` in steps of 5 ms, firing the timers due.
  void RunTo(uint64_t at) {
    while (now < start + at) {
      now = std::min<uint64_t>(now + 5, start + at);
      platform::TimerQueue::Get().FireDue(nullptr);
    }
  }
  void OpenAndPlay(const std::string& name) {
    ASSERT_TRUE(platform::FileExists(Sample(name))) << "the build writes the sample videos";
    ASSERT_TRUE(Player().Open(Sample(name)));
    start = now;
    Player().Play();
  }
  // The shown frame's colour at a pixel.
  static datagen::VideoColour At(int x, int y) {
    const platform::RgbImage& frame = Player().ShownFrame();
    const uint8_t* p = frame.At(x, y);
    return {p[0], p[1], p[2]};
  }
  static ::testing::AssertionResult Near(datagen::VideoColour a, datagen::VideoColour b) {
    constexpr int kTolerance = 12;  // the codec's colour conversion
    if (std::abs(a.R - b.R) <= kTolerance && std::abs(a.G - b.G) <= kTolerance && std::abs(a.B - b.B) <= kTolerance) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << int(a.R) << ", " << int(a.G) << ", " << int(a.B) << ") where ("
                                         << int(b.R) << ", " << int(b.G) << ", " << int(b.B) << ") was expected";
  }

  uint64_t now = 100000;
  uint64_t start = 0;
  FeedAudio audio{now};
};

TEST_F(MediaPlayerTest, TheTitleVideoShowsEachFrameAtItsTimeWithItsSoundAndEnds) {
  OpenAndPlay("title");
  const platform::VideoInfo info = Player().Info();
  EXPECT_EQ(info.Width, 320);
  EXPECT_EQ(info.Height, 240);
  EXPECT_EQ(info.FrameCount, datagen::kVideoFrames);
  EXPECT_DOUBLE_EQ(info.FrameInterval, 40);
  EXPECT_TRUE(info.HasSound);
  EXPECT_EQ(Player().Mode(), MediaMode::Playing);

  // At each moment, the frame of that moment: its second's background, its bar's place.
  for (int at : {0, 39, 40, 520, 999, 1000, 1530, 2010, 2999}) {
    SCOPED_TRACE("at " + std::to_string(at) + " ms");
    RunTo(static_cast<uint64_t>(at));
    const int frame = at / 40;
    ASSERT_EQ(Player().ShownFrameNumber(), frame);
    ASSERT_EQ(Player().ShownFrame().Width, 320);
    const datagen::VideoColour background = datagen::kTitleVideoColours[static_cast<std::size_t>(frame / 25)];
    for (auto [x, y] : {std::pair{2, 2}, {317, 2}, {2, 237}, {317, 237}, {160, 60}, {160, 200}}) {
      EXPECT_TRUE(Near(At(x, y), background)) << x << ", " << y;
    }
    const int bar = datagen::VideoBarLeft(frame);
    EXPECT_TRUE(Near(At(bar + 16, 120), datagen::kVideoBarColour));
    if (bar >= 24) {
      EXPECT_TRUE(Near(At(bar - 8, 120), background));
    }
    if (bar + 40 < 320) {
      EXPECT_TRUE(Near(At(bar + 40, 120), background));
    }
    EXPECT_EQ(Player().Mode(), MediaMode::Playing);
  }

  // The last frame has been shown its whole time and the sound has played out: the end.
  RunTo(3000);
  RunTo(3045);
  EXPECT_EQ(Player().Mode(), MediaMode::Stopped);
  EXPECT_EQ(Player().ShownFrameNumber(), datagen::kVideoFrames - 1);

  // The sound track, converted to the device's 44100 Hz stereo: three seconds of the tone in
  // both channels.
  const std::size_t pairs = audio.fed.size() / 2;
  EXPECT_NEAR(static_cast<double>(pairs), 3 * 44100.0, 44100 * 0.01);
  int crossings = 0;
  for (std::size_t i = 1; i < pairs; ++i) {
    ASSERT_EQ(audio.fed[2 * i], audio.fed[2 * i + 1]) << "the mono track plays in both channels";
    if ((audio.fed[2 * (i - 1)] < 0) != (audio.fed[2 * i] < 0)) ++crossings;
  }
  EXPECT_NEAR(crossings, 2 * datagen::kTitleVideoToneHz * 3, 40);

  // An ended play does not start again.
  Player().Play();
  EXPECT_EQ(Player().Mode(), MediaMode::Stopped);
}

TEST_F(MediaPlayerTest, APlayLastsUntilItsSoundHasPlayedOut) {
  // A device that plays nothing of the feed: the play waits for it, but not for ever.
  struct StuckAudio : FeedAudio {
    using FeedAudio::FeedAudio;
    std::size_t FeedQueued() override { return fed.size(); }
  } stuck{now};
  platform::SetAudioDevice(&stuck);
  OpenAndPlay("outro");
  RunTo(3200);
  EXPECT_EQ(Player().Mode(), MediaMode::Playing) << "the sound is still playing";
  EXPECT_EQ(Player().ShownFrameNumber(), datagen::kVideoFrames - 1);
  RunTo(4100);
  EXPECT_EQ(Player().Mode(), MediaMode::Stopped);
  EXPECT_GT(stuck.clears, 0) << "what was left of the sound is dropped";
}

TEST_F(MediaPlayerTest, WithoutAnAudioDeviceThePictureAloneSetsTheEnd) {
  testing_support::RecordingAudio silent;  // offers no feed
  platform::SetAudioDevice(&silent);
  OpenAndPlay("outro");
  RunTo(1200);
  EXPECT_EQ(Player().ShownFrameNumber(), 30);
  EXPECT_TRUE(Near(At(5, 5), datagen::kOutroVideoColours[1]));
  RunTo(2995);
  EXPECT_EQ(Player().Mode(), MediaMode::Playing);
  RunTo(3005);
  EXPECT_EQ(Player().Mode(), MediaMode::Stopped);
}

TEST_F(MediaPlayerTest, StopEndsThePlayAndItsSoundAndANewOpenPlaysAgain) {
  OpenAndPlay("title");
  RunTo(500);
  const int clears = audio.clears;
  Player().Stop();
  EXPECT_EQ(Player().Mode(), MediaMode::Stopped);
  EXPECT_EQ(audio.clears, clears + 1);
  RunTo(800);
  EXPECT_EQ(Player().ShownFrameNumber(), 12) << "nothing more is shown";
  Player().Play();
  EXPECT_EQ(Player().Mode(), MediaMode::Stopped);

  OpenAndPlay("title");
  EXPECT_EQ(Player().Mode(), MediaMode::Playing);
  EXPECT_EQ(Player().ShownFrameNumber(), 0);
  RunTo(1000);
  EXPECT_EQ(Player().ShownFrameNumber(), 25);
}

TEST_F(MediaPlayerTest, FilesThatAreNoPlayableVideoAreRefusedWithOneLine) {
  ASSERT_TRUE(platform::FileExists(Sample("title")));
  const std::vector<uint8_t> title = *platform::ReadWholeFile(Sample("title"));
  testing_support::TempDir dir;
  dir.WriteBytes("empty.avi", {});
  dir.Write("text.avi", "This is a text file, not a video.\r\n");
  dir.WriteBytes("half.avi", std::vector<unsigned char>(title.begin(), title.begin() + static_cast<long>(title.size() / 2)));
  dir.WriteBytes("header.avi", std::vector<unsigned char>(title.begin(), title.begin() + 2000));
  const auto wave = platform::ReadWholeFile(platform::ProgramFolder() + "../sound/menu_ok_073.wav");
  ASSERT_TRUE(wave.has_value());
  dir.WriteBytes("sound.avi", std::vector<unsigned char>(wave->begin(), wave->end()));
  const char* const names[] = {"empty.avi", "text.avi", "half.avi", "header.avi", "sound.avi", "missing.avi"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    ::testing::internal::CaptureStderr();
    start = now;
    EXPECT_FALSE(Player().Open(dir.File(name)));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Player().Mode(), MediaMode::NotReady);
    Player().Play();
    RunTo(200);
    EXPECT_EQ(Player().Mode(), MediaMode::NotReady);
    EXPECT_EQ(Player().ShownFrameNumber(), -1);
    EXPECT_NE(said.find(dir.File(name)), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
  EXPECT_TRUE(audio.fed.empty());
}

}  // namespace
