// The videos through the game's ticks, with a fake media player: how long the video state lasts
// for a player that plays, that ends or that never starts, Escape and confirm during a video,
// the frame flag, a second video, a missing file, and the music under a video. (What the end
// of a video opens is tested with the menu.)
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "game/game_class_game.h"
#include "game/main.h"
#include "support/fake_media_player.h"
#include "support/test_support.h"

namespace world_testing {
namespace {

using testing_support::FakeMediaPlayer;
using Calls = std::vector<std::string>;

class VideoTest : public CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    Form1 = new TForm1();
    platform::SetMediaPlayer(&player);
    Game().EscapeQuits = 0;
    dir.Write("data/video/title.avi", "the file need only exist: the fake player plays anything");
    dir.Write("data/video/outro.avi", "likewise");
    dir.Write("data/outro.txt", "RCTTHE END\nED \n");
  }
  void TearDown() override {
    CanvasFixture::TearDown();
    platform::SetMediaPlayer(nullptr);
    delete Form1;
    Form1 = nullptr;
  }
  std::string Video(const std::string& name) { return GameSystem->Paths.Video + name + ".avi"; }
  // Runs game ticks until the video state ends; the number of ticks it took (0: not within n).
  int TicksUntilTheVideoEnds(int n = 200) {
    for (int tick = 1; tick <= n; ++tick) {
      Level().Tick();
      if (Game().State != gsVideo) return tick;
    }
    return 0;
  }

  FakeMediaPlayer player;
  testing_support::MessageBoxRecorder boxes;
};

TEST_F(VideoTest, AVideoPlaysOverTheWholeScreenAndTheGameGoesOnWhenItEnds) {
  Level().ScreenWidth = 640;
  Level().ScreenHeight = 480;
  Game().State = gsPlay;
  Game().StateTicks = 33;
  Art().PlayVideo(Video("title"), 1);
  EXPECT_EQ(player.TakeCalls(), (Calls{"Open title.avi", "SetDisplay 0 0 640 480", "Play"}));
  EXPECT_EQ(Game().State, gsVideo);
  EXPECT_EQ(Game().StateTicks, 0);
  EXPECT_EQ(Art().AfterVideo, 1);
  EXPECT_EQ(Art().FrameActive, 0);
  EXPECT_EQ(Form1->MidiPlayer.FileName, Video("title"));
  const TPanel& panel = Form1->PanelVideo;
  EXPECT_TRUE(panel.Visible);
  EXPECT_EQ((std::vector<int>{panel.Left, panel.Top, panel.Width, panel.Height, static_cast<int>(panel.Color)}),
            (std::vector<int>{0, 0, 640, 480, 0}));

  // The video goes on for as long as the player plays, however long that is.
  for (int tick = 1; tick <= 60; ++tick) Level().Tick();
  EXPECT_EQ(Game().State, gsVideo);
  EXPECT_EQ(Art().FrameActive, 0) << "the ticks neither clear nor swap over the video";
  player.Finish();
  EXPECT_EQ(TicksUntilTheVideoEnds(), 1);
  EXPECT_EQ(Game().State, gsMenu);
  EXPECT_EQ(Art().MenuScreen, 0);
  EXPECT_EQ(Art().FrameActive, 1);
  EXPECT_FALSE(Form1->PanelVideo.Visible);
  EXPECT_EQ(player.TakeCalls(), Calls{"Hide"}) << "a player that has ended is not stopped";
  EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(VideoTest, TheFirstTenTicksAreThePlayersTimeToStart) {
  const struct {
    const char* what;
    bool opens, starts;
    int finishAfter;  // ticks after which the player ends its play (0: never)
    int endsOnTick;
  } cases[] = {
      {"a player that never starts", true, false, 0, 11},
      {"a file the player cannot open", false, false, 0, 11},
      {"a video shorter than ten ticks", true, true, 4, 11},
      {"a video that ends on tick 30", true, true, 30, 31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    player = FakeMediaPlayer{};
    player.opens = c.opens;
    player.starts = c.starts;
    Art().PlayVideo(Video("outro"), 2);
    int ended = 0;
    for (int tick = 1; tick <= 100 && ended == 0; ++tick) {
      Level().Tick();
      if (Game().State != gsVideo) ended = tick;
      if (tick == c.finishAfter) player.Finish();
    }
    EXPECT_EQ(ended, c.endsOnTick);
    EXPECT_EQ(Game().State, gsStory) << "the outro story follows the outro video";
    EXPECT_EQ(Art().FrameActive, 1);
  }
}

TEST_F(VideoTest, EscapeEndsTheVideoAtOnceAndConfirmDoesNothing) {
  Art().PlayVideo(Video("title"), 1);
  player.TakeCalls();
  Game().KeyConfirm = 1;
  for (int tick = 1; tick <= 20; ++tick) Level().Tick();
  EXPECT_EQ(Game().State, gsVideo) << "confirm does not skip the video";
  EXPECT_TRUE(player.TakeCalls().empty());

  Game().KeyEscape = 1;
  Level().Tick();
  EXPECT_EQ(Game().State, gsMenu);
  EXPECT_EQ(player.TakeCalls(), (Calls{"Stop", "Hide"}));
  EXPECT_EQ(Game().KeyConfirm, 0) << "both keys are cleared when the video ends";
  EXPECT_EQ(Game().KeyEscape, 0);
  EXPECT_EQ(GameSystem->QuitRequested, 0);

  // Escape on the video's first tick ends it too.
  Art().PlayVideo(Video("title"), 1);
  Game().KeyEscape = 1;
  EXPECT_EQ(TicksUntilTheVideoEnds(), 1);
}

TEST_F(VideoTest, ASecondVideoPlaysLikeTheFirst) {
  Art().PlayVideo(Video("title"), 1);
  player.Finish();
  ASSERT_EQ(TicksUntilTheVideoEnds(), 11);
  ASSERT_EQ(Game().State, gsMenu);
  player.TakeCalls();

  Art().PlayVideo(Video("outro"), 2);
  EXPECT_EQ(player.TakeCalls(), (Calls{"Open outro.avi", "SetDisplay 0 0 640 480", "Play"}));
  EXPECT_EQ(Game().State, gsVideo);
  EXPECT_EQ(Art().FrameActive, 0);
  EXPECT_TRUE(Form1->PanelVideo.Visible);
  for (int tick = 1; tick <= 15; ++tick) Level().Tick();
  EXPECT_EQ(Game().State, gsVideo);
  player.Finish();
  EXPECT_EQ(TicksUntilTheVideoEnds(), 1);
  EXPECT_EQ(Game().State, gsStory);
}

TEST_F(VideoTest, AMissingFileIsAFatalErrorAndNothingPlays) {
  Game().State = gsPlay;
  Art().PlayVideo(Video("missing"), 2);
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Text, "File \"" + Video("missing") + "\" not found!");
  EXPECT_EQ(GameSystem->QuitRequested, 1);
  EXPECT_TRUE(player.TakeCalls().empty()) << "nothing is opened or played";
  EXPECT_EQ(Game().State, gsPlay);
  EXPECT_EQ(Art().FrameActive, 1);
  EXPECT_FALSE(Form1->PanelVideo.Visible);
}

TEST_F(VideoTest, TheMusicStopsWhenAVideoStarts) {
  GameSystem->MusicOn = 1;
  dir.Write("sound/theme3.mp3", "a theme");
  Game().PlayMusic(3, 1);
  ASSERT_NE(Game().MusicStream, 0u);
  ASSERT_EQ(Game().MusicNumber, 3);
  Art().PlayVideo(Video("outro"), 2);
  EXPECT_EQ(Game().MusicStream, 0u) << "no theme plays on under the video";
  EXPECT_EQ(Game().MusicNumber, 0);
}

}  // namespace
}  // namespace world_testing
