// The videos with the game's GL context: the real player's frame fills the client area and
// leaves the game's GL state as it was; the ticks of a video neither clear nor swap the frame,
// and the first tick after it clears again; screenshots show the video, one file per request,
// and a failed one leaves no file.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>

#include "datagen_video.h"
#include "game/game_class_game.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/main.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"
#include "graphics_gl/gl_test_support.h"
#include "platform/app.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/media_player.h"
#include "support/fake_media_player.h"

namespace {

using gl_test::Near;
using gl_test::Pixel;
using gl_test::ReadPixel;

Pixel Of(datagen::VideoColour c) { return {c.R, c.G, c.B}; }

// The GL state a draw could change and the game relies on.
struct GLState {
  std::array<GLint, 4> Viewport{};
  GLint MatrixMode = 0;
  std::array<GLdouble, 16> Projection{}, Modelview{}, Texture{};
  GLint BoundTexture = 0;
  GLboolean Texture2D = 0, Blend = 0, Scissor = 0, DepthTest = 0;
  GLint BlendSource = 0, BlendDestination = 0;
  std::array<GLfloat, 4> ClearColour{}, Colour{};
  GLint UnpackAlignment = 0, TextureEnvMode = 0;

  static GLState Now() {
    GLState s;
    glGetIntegerv(GL_VIEWPORT, s.Viewport.data());
    glGetIntegerv(GL_MATRIX_MODE, &s.MatrixMode);
    glGetDoublev(GL_PROJECTION_MATRIX, s.Projection.data());
    glGetDoublev(GL_MODELVIEW_MATRIX, s.Modelview.data());
    glGetDoublev(GL_TEXTURE_MATRIX, s.Texture.data());
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.BoundTexture);
    s.Texture2D = glIsEnabled(GL_TEXTURE_2D);
    s.Blend = glIsEnabled(GL_BLEND);
    s.Scissor = glIsEnabled(GL_SCISSOR_TEST);
    s.DepthTest = glIsEnabled(GL_DEPTH_TEST);
    glGetIntegerv(GL_BLEND_SRC, &s.BlendSource);
    glGetIntegerv(GL_BLEND_DST, &s.BlendDestination);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, s.ClearColour.data());
    glGetFloatv(GL_CURRENT_COLOR, s.Colour.data());
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &s.UnpackAlignment);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &s.TextureEnvMode);
    return s;
  }
  bool operator==(const GLState&) const = default;
};

class VideoGLTest : public gl_test::GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    platform::TimerQueue::Get().SetClock([this] { return now; });
  }
  void TearDown() override {
    platform::Media().Stop();
    platform::Media().Hide();
    platform::TimerQueue::Get().SetClock({});
    GLTest::TearDown();
  }
  // The sample video copied into the scratch program folder.
  std::string SampleTitle() {
    const std::string sample = platform::ProgramFolder() + "../data/video/title.avi";
    EXPECT_TRUE(platform::FileExists(sample)) << "the build writes the sample videos";
    const std::string copy = GameSystem->Paths.Video + "title.avi";
    std::filesystem::create_directories(GameSystem->Paths.Video);
    std::filesystem::copy_file(sample, copy, std::filesystem::copy_options::overwrite_existing);
    return copy;
  }
  void* Window() const { return Form1->Window.NativeHandle(); }
  // A pixel of a saved screenshot, rows from the top.
  static Pixel ShotPixel(const std::string& file, int x, int y) {
    const auto shot = platform::LoadBitmapFile(file, platform::RowOrder::TopDown);
    if (!shot || x >= shot->Width || y >= shot->Height) return {-1, -1, -1};
    const uint8_t* p = shot->At(x, y);
    return {p[0], p[1], p[2]};
  }

  uint64_t now = 50000;
};

TEST_F(VideoGLTest, AFrameFillsTheClientAreaAndLeavesTheGameGLStateAsItWas) {
  // A game state that differs from the defaults wherever a draw could change it.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslated(3, 4, 0);
  glBindTexture(GL_TEXTURE_2D, TextureSlots[1].ColorTexture);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glEnable(GL_SCISSOR_TEST);
  glScissor(10, 10, 20, 20);
  glClearColor(0.1f, 0.2f, 0.3f, 0.4f);
  glColor4f(0.5f, 0.6f, 0.7f, 0.8f);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glViewport(0, 0, 320, 240);
  const GLState before = GLState::Now();

  platform::MediaPlayer& player = platform::Media();
  ASSERT_TRUE(player.Open(SampleTitle()));
  player.SetDisplay(Window(), 0, 0, 640, 480);
  player.Play();  // shows the first frame and swaps
  ASSERT_EQ(player.ShownFrameNumber(), 0);
  EXPECT_TRUE(GLState::Now() == before) << "after a frame shown and swapped";

  gl_test::ClearTo(1, 1, 1);
  glClearColor(0.1f, 0.2f, 0.3f, 0.4f);
  ASSERT_TRUE(player.RedrawFrame());
  EXPECT_TRUE(GLState::Now() == before) << "after a frame drawn for a screenshot";
  glViewport(0, 0, 640, 480);  // ReadPixel counts rows from the viewport's height
  const Pixel background = Of(datagen::kTitleVideoColours[0]);
  for (auto [x, y] : {std::pair{0, 0}, {639, 0}, {0, 479}, {639, 479}, {320, 2}, {320, 477}, {600, 240}}) {
    EXPECT_TRUE(Near(ReadPixel(x, y), background, 14)) << "window pixel " << x << ", " << y;
  }
  // The bar of frame 0 covers video columns 0 to 31 of rows 96 to 143: doubled in the window.
  EXPECT_TRUE(Near(ReadPixel(32, 240), Of(datagen::kVideoBarColour), 14));
  EXPECT_TRUE(Near(ReadPixel(96, 240), background, 14));
  glViewport(0, 0, 320, 240);
}

TEST_F(VideoGLTest, TheTicksOfAVideoNeitherClearNorSwapAndTheFirstTickAfterItClears) {
  testing_support::FakeMediaPlayer fake;
  platform::SetMediaPlayer(&fake);
  dir.Write("data/video/outro.avi", "played by the fake");
  dir.Write("data/outro.txt", "RCTTHE END\nED \n");
  GameLevel->Game->EscapeQuits = 0;
  ArtSystem->PlayVideo(GameSystem->Paths.Video + "outro.avi", 2);
  ASSERT_EQ(GameLevel->Game->State, gsVideo);
  gl_test::ClearTo(1, 1, 1);
  for (int tick = 1; tick <= 12; ++tick) GameLevel->Tick();
  EXPECT_TRUE(Near(ReadPixel(2, 2), {255, 255, 255})) << "not cleared while the video plays";
  fake.Finish();
  GameLevel->Tick();  // ends the video: the story opens
  ASSERT_EQ(GameLevel->Game->State, gsStory);
  EXPECT_EQ(ArtSystem->FrameActive, 1);
  GameLevel->Tick();
  EXPECT_TRUE(Near(ReadPixel(2, 2), {0, 0, 0})) << "the next tick clears";
  platform::SetMediaPlayer(nullptr);
}

TEST_F(VideoGLTest, AScreenshotDuringAVideoShowsTheVideo) {
  ArtSystem->PlayVideo(SampleTitle(), 1);
  ASSERT_EQ(platform::Media().Mode(), platform::MediaMode::Playing);
  gl_test::ClearTo(1, 1, 1);  // the frame the game would read holds no video picture
  ArtSystem->SaveScreenshot();
  ArtSystem->EndFrame();
  const Pixel background = Of(datagen::kTitleVideoColours[0]);
  EXPECT_TRUE(Near(ShotPixel(dir.File("shot0.bmp"), 5, 5), background, 14));
  EXPECT_TRUE(Near(ShotPixel(dir.File("shot0.bmp"), 634, 474), background, 14));
  ArtSystem->AfterVideo = 0;
  ArtSystem->EndVideo();
}

TEST_F(VideoGLTest, EveryScreenshotRequestOfATickWritesAFileOfItsOwn) {
  gl_test::ClearTo(0, 0, 1);
  for (int press = 0; press < 3; ++press) {
    GameLevel->Game->KeyEvent('S', 1);
    GameLevel->Game->KeyEvent('S', 0);
  }
  ArtSystem->EndFrame();
  for (const char* name : {"shot0.bmp", "shot1.bmp", "shot2.bmp"}) {
    EXPECT_TRUE(Near(ShotPixel(dir.File(name), 10, 10), {0, 0, 255})) << name;
  }
  EXPECT_FALSE(platform::FileExists(dir.File("shot3.bmp")));
}

TEST_F(VideoGLTest, AScreenshotThatCannotBeWrittenLeavesNoFile) {
  gl_test::ClearTo(0, 1, 0);
  ArtSystem->SaveScreenshot();
  // Files of this process may grow to 4 KB only: the picture's write fails part way.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 4096;
  auto* previous = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  ::testing::internal::CaptureStderr();
  ArtSystem->EndFrame();
  const std::string said = ::testing::internal::GetCapturedStderr();
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  EXPECT_FALSE(std::filesystem::exists(dir.File("shot0.bmp")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("shot0.bmp.part")));
  EXPECT_NE(said.find("shot0.bmp"), std::string::npos) << said;
  EXPECT_TRUE(boxes.Boxes.empty());

  // The number is still free for the next shot.
  ArtSystem->SaveScreenshot();
  ArtSystem->EndFrame();
  EXPECT_TRUE(Near(ShotPixel(dir.File("shot0.bmp"), 10, 10), {0, 255, 0}));
}

}  // namespace
