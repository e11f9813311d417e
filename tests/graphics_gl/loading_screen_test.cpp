// The loading screen of the start-up: the loading picture read once and kept, each memo line
// rendered once while it shows, and a window that shows what it last painted not painted again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/game_class_system.h"
#include "game/main.h"
#include "graphics/sheet_fixture.h"
#include "graphics_gl/gl_test_support.h"
#include "graphics_gl/shown_pixel.h"

namespace {

using gl_test::Near;
using gl_test::Pixel;

class LoadingScreenTest : public gl_test::GLTest {
 protected:
  void SetUp() override {
    gl_test::GLTest::SetUp();
    sheet_fixture::SaveBitmap(dir.File("level/loading.bmp"), sheet_fixture::Solid(64, 32, 200, 100, 50));
    Form1->Window.OnPaint = [] { Form1->FormPaint(); };
    Form1->Window.AddMemo(&Form1->Memo_Loading);
    GameSystem->Loading = 1;
  }
  void TearDown() override {
    if (GameSystem != nullptr) GameSystem->Loading = 0;
    gl_test::GLTest::TearDown();
  }

  static Pixel Shown(int x, int y) {
    int rgb[3] = {-1, -1, -1};
    gl_test::ShownPixel(x, y, rgb);
    return {rgb[0], rgb[1], rgb[2]};
  }
};

TEST_F(LoadingScreenTest, PictureIsReadOnceAndEachLineRenderedOnce) {
  platform::Window& window = Form1->Window;
  platform::Memo& memo = Form1->Memo_Loading;
  memo.Lines = {"Initializing..."};
  window.Repaint();
  for (int i = 1; i <= 5; ++i) {
    memo.Lines.push_back("Line " + std::to_string(i));
    window.Repaint();
    window.Repaint();  // nothing new to show
  }
  auto work = window.PaintWork();
  EXPECT_EQ(work.Paints, 6);
  EXPECT_EQ(work.PictureUploads, 1);
  // Each line is rendered when it first shows and kept while it shows.
  EXPECT_EQ(work.LineRenders, 6);
  // The picture at the top centre, black beside it.
  EXPECT_TRUE(Near(Shown(320 - 32 + 5, 5), {200, 100, 50}, 0));
  EXPECT_TRUE(Near(Shown(320 + 40, 5), {0, 0, 0}, 0));

  // The picture is not read again: gone from the disk, it still shows, and nothing is said.
  std::filesystem::remove(dir.File("level/loading.bmp"));
  memo.Lines.back() = "Line 5 again";
  window.Repaint();
  work = window.PaintWork();
  EXPECT_EQ(work.Paints, 7);
  EXPECT_EQ(work.PictureUploads, 1);
  EXPECT_EQ(work.LineRenders, 7) << "a changed line is rendered anew";
  EXPECT_TRUE(Near(Shown(320 - 32 + 5, 5), {200, 100, 50}, 0));
  EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(LoadingScreenTest, ResizedWindowIsPaintedAgain) {
  platform::Window& window = Form1->Window;
  window.Repaint();
  window.Repaint();
  EXPECT_EQ(window.PaintWork().Paints, 1);
  window.SetClientSize(512, 384);
  window.Repaint();
  EXPECT_EQ(window.PaintWork().Paints, 2);
  window.SetClientSize(640, 480);
  window.Repaint();
  EXPECT_EQ(window.PaintWork().Paints, 3);
  EXPECT_EQ(window.PaintWork().PictureUploads, 1);
}

}  // namespace
