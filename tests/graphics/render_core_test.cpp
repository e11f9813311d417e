// The context set-up's failure paths and messages, the frame calls without a context, the art
// system object, and the pure rules of the primitives (glyphs, label colours, the clip box).
// No display here: SDL's dummy driver has no OpenGL, so no window can carry a context.
#include <gtest/gtest.h>

#include <memory>

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/main.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"
#include "platform/msgbox.h"
#include "support/test_support.h"

namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// Records the boxes and answers the question with a chosen answer.
class AnsweringBoxes {
 public:
  // The hook keeps a pointer to this object, so the object must stay where it is until the
  // destructor takes the hook out. Boxes other than a yes/no question get the caller's fallback as
  // their answer.
  explicit AnsweringBoxes(MsgResult answer) {
    platform::SetMessageBoxHook([this, answer](const std::string& caption, const std::string& text, MsgIcon icon,
                                               MsgButtons buttons, MsgResult fallback) {
      Boxes.push_back({caption, text, icon, buttons});
      return buttons == MsgButtons::YesNo ? answer : fallback;
    });
  }
  ~AnsweringBoxes() { platform::SetMessageBoxHook(nullptr); }
  std::vector<testing_support::RecordedBox> Boxes;
};

class RenderCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSheets();
    scene = std::make_unique<testing_support::GameScene>(dir, true);  // its window is never opened
  }
  void TearDown() override { scene.reset(); }
  const std::vector<std::string>& Memo() const { return Form1->Memo_Loading.Lines; }

  // Declared before the scene, so it is destroyed after it and the scene's files outlast the
  // scene.
  testing_support::TempDir dir;
  std::unique_ptr<testing_support::GameScene> scene;
};

TEST_F(RenderCoreTest, WindowedStartWithoutADrawableWindowReportsTheDeviceContext) {
  AnsweringBoxes boxes(MsgResult::Yes);
  // A value other than the default, so that the reset to 1.0 by StartRendering can be seen.
  TileCrop = 0.25;
  StartRendering();
  EXPECT_FALSE(HasRenderContext());
  EXPECT_EQ(TileCrop, 1.0);
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Caption, "Error");
  EXPECT_EQ(boxes.Boxes[0].Text, "Cant't create a GL device context.");
  EXPECT_EQ(boxes.Boxes[0].Icon, MsgIcon::Warning);
  EXPECT_EQ(Memo(), std::vector<std::string>{"Creating rendering context..."});
  // A missing context alone does not end the program; that takes a No to the full screen question.
  EXPECT_EQ(GameSystem->QuitRequested, 0);
}

TEST_F(RenderCoreTest, RefusedFullScreenAnsweredYesGoesOnInAWindow) {
  AnsweringBoxes boxes(MsgResult::Yes);
  GameLevel->FullScreen = 1;
  // False even though the answer was Yes: falling back to a window clears FullScreen, but the
  // windowed attempt then fails too, which gives the second box.
  EXPECT_FALSE(CreateContextFromSettings());
  EXPECT_EQ(GameLevel->FullScreen, 0);
  EXPECT_EQ(Memo(), std::vector<std::string>{"Set device mode to 640x480x32..."});
  ASSERT_EQ(boxes.Boxes.size(), 2u);
  EXPECT_EQ(boxes.Boxes[0].Caption, "Orbel GL");
  EXPECT_EQ(boxes.Boxes[0].Text, "This FullScreen Mode Is Not Supported. Use Windowed Mode Instead?");
  EXPECT_EQ(boxes.Boxes[0].Icon, MsgIcon::Warning);
  EXPECT_EQ(boxes.Boxes[0].Buttons, MsgButtons::YesNo);
  // Without a window the next step fails: the game goes on without drawing.
  EXPECT_EQ(boxes.Boxes[1].Text, "Cant't create a GL device context.");
  EXPECT_EQ(GameSystem->QuitRequested, 0);
}

TEST_F(RenderCoreTest, RefusedFullScreenAnsweredNoClosesTheProgram) {
  AnsweringBoxes boxes(MsgResult::No);
  GameLevel->FullScreen = 2;
  // Sizes other than the 640x480x32 of the test above show that the memo line is built from the
  // settings.
  GameLevel->ScreenWidth = 800;
  GameLevel->ScreenHeight = 600;
  GameLevel->ColorDepth = 16;
  // The count runs on across the tests of the process, so only the difference of one is
  // meaningful.
  const int failedStarts = FailedStartsSeen();
  EXPECT_FALSE(CreateContextFromSettings());
  EXPECT_EQ(FailedStartsSeen(), failedStarts + 1);  // the exit status is a failure's
  EXPECT_EQ(Memo(), std::vector<std::string>{"Set device mode to 800x600x16..."});
  ASSERT_EQ(boxes.Boxes.size(), 2u);
  EXPECT_EQ(boxes.Boxes[1].Caption, "Error");
  EXPECT_EQ(boxes.Boxes[1].Text, "Program Will Now Close.");
  EXPECT_EQ(boxes.Boxes[1].Icon, MsgIcon::Error);
  EXPECT_EQ(GameSystem->QuitRequested, 1);
  EXPECT_FALSE(HasRenderContext());
}

// Each call has to return early when there is no context. The box recorder shows that they also do
// so silently, and the text and label calls go through the same check as the plain tile.
TEST_F(RenderCoreTest, FrameAndDrawingCallsWithoutAContextDoNothing) {
  testing_support::MessageBoxRecorder boxes;
  BeginFrame();
  DrawTile(101, true, true, 0, 0, 1, 30, 1, 1, 1, 1, tdmNormal, true, 1, 1);
  DrawText(2, 0, 0, 1, 1, 1, 1, 1, 0, "HELLO", true);
  ArtSystem->DrawLabel(9, "Quit", 10, 10, lsPulse);
  ArtSystem->DarkenScreen();
  ArtSystem->DrawShadeBox(0, 0, 10, 10);
  SetClip(0, 0, 10, 10);
  ClearClip();
  EndFrame();
  StopRendering();
  EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(RenderCoreTest, ArtSystemStartsWithFrameActiveAndTheRestZero) {
  // A fresh object rather than the shared ArtSystem, whose fields the scene may have changed. The
  // high indices show that the arrays are zeroed far beyond their first entries.
  TArtSystem art;
  EXPECT_EQ(art.FrameActive, 1);
  EXPECT_EQ(art.GoTimer, 0);
  EXPECT_EQ(art.DrawCount, 0);
  EXPECT_EQ(art.SheetBase[1], 0);
  EXPECT_EQ(art.EnemySheets[51].Kind, 0);
  EXPECT_EQ(art.RainDrops[150].Falling, 0);
  EXPECT_TRUE(art.StoryLines[100].Text.empty());
}

TEST_F(RenderCoreTest, DrawListHoldsAtMost125Slots) {
  ArtSystem->ClearDrawList();
  // Slots count from 1. The last three of the 128 are dropped, and entry 125 still holds 125, so a
  // full list is not overwritten.
  for (int16_t slot = 1; slot <= 128; ++slot) ArtSystem->AddToDrawList(slot);
  EXPECT_EQ(ArtSystem->DrawCount, 125);
  EXPECT_EQ(ArtSystem->DrawList[125], 125);
  ArtSystem->ClearDrawList();
  EXPECT_EQ(ArtSystem->DrawCount, 0);
}

TEST(DrawRules, GlyphTiles) {
  struct Case {
    unsigned char code;
    bool big;
    int16_t tile;
  };
  // The tile is the first tile plus code minus 12, and small letters lie 26 further: 'A' is 101 +
  // 65 - 12 = 154 big and 180 small. '~' has its own place at offset 148. Codes without a glyph,
  // such as '{', 31 and 200, fall back to offset 0, still with 26 added when small.
  const Case cases[] = {
      {'A', true, 101 + 65 - 12}, {'A', false, 101 + 65 - 12 + 26}, {' ', true, 101 + 20},
      {'z', true, 101 + 110},     {'~', true, 101 + 148},           {'~', false, 101 + 174},
      {'{', true, 101},           {31, false, 101 + 26},            {200, true, 101},
  };
  for (const Case& c : cases) EXPECT_EQ(GlyphTile(101, c.code, c.big), c.tile) << int(c.code) << " " << c.big;
}

TEST(DrawRules, LabelStyles) {
  // Brightness for ticks 1 to 8: down in steps of 0.05 to 0.80, held for two ticks, then up again.
  // Green and blue keep a fixed share of it, so tick 4 gives 0.80, 0.72 and 0.24.
  const double pulse[] = {0.95, 0.90, 0.85, 0.80, 0.80, 0.85, 0.90, 0.95};
  for (int t = 1; t <= 8; ++t) {
    const LabelColour c = LabelStyleColour(lsPulse, t);
    EXPECT_NEAR(c.Red, pulse[t - 1], 1e-9) << t;
    EXPECT_NEAR(c.Green, 0.9 * pulse[t - 1], 1e-9);
    EXPECT_NEAR(c.Blue, 0.3 * pulse[t - 1], 1e-9);
  }
  // Tick 0 lies outside the pulse and gives full brightness.
  EXPECT_EQ(LabelStyleColour(lsPulse, 0).Red, 1.0);
  EXPECT_EQ(LabelStyleColour(lsGold, 3).Green, 0.8);
  EXPECT_EQ(LabelStyleColour(lsGrey, 3).Alpha, 0.7);
  EXPECT_EQ(LabelStyleColour(lsRed, 3).Green, 0.2);
  // An unknown style number falls back to full blue instead of failing.
  EXPECT_EQ(LabelStyleColour(200, 3).Blue, 1.0);
}

TEST(DrawRules, ClipRectangles) {
  // Rows 110 to 460 from the top of a 640 x 480 window: from row 20 upwards, 350 high.
  const ClipRect a = ClipRectFor(0, 55, 320, 230, 640, 480);
  EXPECT_EQ(a.X, 0);
  EXPECT_EQ(a.Y, 20);
  EXPECT_EQ(a.Width, 640);
  EXPECT_EQ(a.Height, 350);
  // 800 x 600: 2.5 pixels a unit; halves round to even.
  const ClipRect b = ClipRectFor(1, 1, 3, 3, 800, 600);
  // 1 x 2.5 = 2.5 rounds to 2 and 3 x 2.5 = 7.5 rounds to 8. The edges are rounded first and the
  // width is their difference, 6; rounding the width of 5 units directly is not what is checked. Y
  // counts from the bottom of the window, so the lower edge at 8 becomes 592.
  EXPECT_EQ(b.X, 2);
  EXPECT_EQ(b.Width, 8 - 2);
  EXPECT_EQ(b.Y, 600 - 8);
}

}  // namespace
