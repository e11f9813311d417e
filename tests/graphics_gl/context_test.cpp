// The context on a real window: the windowed layout, the full-screen mode change with its
// refusal and its restore, and the release.
#include <SDL.h>
#include <gtest/gtest.h>

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/main.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"
#include "graphics_gl/gl_test_support.h"

namespace {

// Fixture for tests that make the context themselves. The constructor runs before SetUp, so
// clearing autoContext there leaves a window and game objects but no context, and each test can
// set the size and mode first.
class ContextTest : public gl_test::GLTest {
 protected:
  ContextTest() { autoContext = false; }
  SDL_Window* Window() const { return static_cast<SDL_Window*>(Form1->Window.NativeHandle()); }
  // SDL's desktop full-screen flag contains this bit too, so either kind of full screen counts.
  bool IsFullScreen() const { return (SDL_GetWindowFlags(Window()) & SDL_WINDOW_FULLSCREEN) != 0; }
};

TEST_F(ContextTest, WindowedStartLaysTheWindowOutAndTouchesNoMode) {
  GameLevel->ScreenWidth = 512;
  GameLevel->ScreenHeight = 384;
  ArtSystem->SetupForm();
  StartRendering();
  ASSERT_TRUE(HasRenderContext());
  EXPECT_TRUE(boxes.Boxes.empty());
  EXPECT_EQ(Form1->Window.ClientWidth(), 512);
  EXPECT_EQ(Form1->Window.ClientHeight(), 384);
  EXPECT_FALSE(IsFullScreen());
  // The memo is laid out from the client size: 512 x 384 gives 448 x 236.
  EXPECT_EQ(Form1->Memo_Loading.Width, 512 - 64);
  EXPECT_EQ(Form1->Memo_Loading.Height, 384 - 128 - 20);
  for (const auto& line : Form1->Memo_Loading.Lines) EXPECT_EQ(line.find("Set device mode"), std::string::npos);
  EXPECT_EQ(SheetCount, 2);
  StopRendering();
  EXPECT_FALSE(HasRenderContext());
  EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(ContextTest, FullScreenChangesToAModeOfThatSizeAndRestoresIt) {
  // The virtual display's own mode is 1024 x 768.
  GameLevel->FullScreen = 1;
  GameLevel->ScreenWidth = 1024;
  GameLevel->ScreenHeight = 768;
  ASSERT_TRUE(CreateContextFromSettings());
  EXPECT_TRUE(boxes.Boxes.empty());
  EXPECT_TRUE(IsFullScreen());
  EXPECT_EQ(GameLevel->FullScreen, 1);
  EXPECT_EQ(Form1->Window.ClientWidth(), 1024);
  // The window outlives the context, so its flags can still be read after the release.
  ReleaseRenderContext();
  EXPECT_FALSE(IsFullScreen());
  EXPECT_FALSE(HasRenderContext());
}

TEST_F(ContextTest, FullScreenOfAMissingSizeIsRefusedAndGoesOnInAWindow) {
  GameLevel->FullScreen = 1;
  GameLevel->ScreenWidth = 640;
  GameLevel->ScreenHeight = 400;
  ASSERT_TRUE(CreateContextFromSettings());
  // Asserted rather than expected, because the next line indexes the first box.
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Text, "This FullScreen Mode Is Not Supported. Use Windowed Mode Instead?");
  // The refusal clears only the full-screen setting; the requested 640 x 400 carries over to the
  // window.
  EXPECT_EQ(GameLevel->FullScreen, 0);
  EXPECT_FALSE(IsFullScreen());
  EXPECT_EQ(Form1->Window.ClientWidth(), 640);
  EXPECT_EQ(Form1->Window.ClientHeight(), 400);
}

}  // namespace
