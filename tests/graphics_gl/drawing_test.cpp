// Tiles, text and the screen multipliers drawn through the game's GL context and read back:
// the two passes of every blending mode, mirroring, flipping, cropping, text placement, the
// shade boxes and the clip.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/main.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"
#include "graphics/sheet_fixture.h"
#include "graphics_gl/gl_test_support.h"
#include "platform/gl_context.h"

namespace {

using gl_test::kHalfMask;
using gl_test::kRedGreen;
using gl_test::kTopBottom;
using gl_test::kWhite;
using gl_test::Near;
using gl_test::Pixel;
using gl_test::ReadCentred;
using gl_test::ReadPixel;

class DrawingTest : public gl_test::GLTest {};

void Plain(int16_t tile, double x, double y, double scale = 1, uint8_t mode = tdmNormal, double alpha = 1) {
  DrawTile(tile, false, false, x, y, scale, 0, 1, 1, 1, alpha, mode, false, 1, 1);
}

TEST_F(DrawingTest, SpriteSheetsAreLoadedWithTheContext) {
  EXPECT_EQ(SheetCount, 2);
  EXPECT_EQ(SheetFirstTile[2], kRedGreen);
  EXPECT_NE(TextureSlots[2].ColorTexture, 0u);
  EXPECT_NE(TextureSlots[2].MaskTexture, 0u);
  EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(DrawingTest, MaskAndColourPassesOfEachMode) {
  // Over a 0.25 grey: the covering half is blue, the clear half shows the grey.
  const int g = 64;
  struct Case {
    const char* what;
    uint8_t mode;
    double alpha;
    Pixel covered;
    Pixel clear;
  };
  const Case cases[] = {
      {"normal", tdmNormal, 1, {0, 0, 255}, {g, g, g}},
      {"normal at half alpha", tdmNormal, 0.5, {g / 2, g / 2, g / 2 + 128}, {g, g, g}},
      {"glow adds", tdmGlow, 1, {g, g, 255}, {g, g, g}},
      {"darken multiplies by one minus the colour", tdmDarken, 1, {g, g, 0}, {g, g, g}},
      {"silhouette is black", tdmSilhouette, 1, {0, 0, 0}, {g, g, g}},
      {"ghost keeps three quarters below", tdmGhost, 1, {48, 48, 255}, {g, g, g}},
      {"an unlisted mode draws as normal", 9, 1, {0, 0, 255}, {g, g, g}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gl_test::ClearTo(0.25, 0.25, 0.25);
    // 8 x 8 at scale 2: the covering half is x 0 to 8, the clear half 8 to 16.
    Plain(kHalfMask, 0, 0, 2, c.mode, c.alpha);
    EXPECT_TRUE(Near(ReadCentred(4, 8), c.covered));
    EXPECT_TRUE(Near(ReadCentred(12, 8), c.clear));
    EXPECT_TRUE(Near(ReadCentred(-4, 8), {g, g, g})) << "nothing drawn left of the hot spot";
  }
}

TEST_F(DrawingTest, ColourIsScaledByAlphaAndTheCallColour) {
  ClearFrame();
  DrawTile(kHalfMask, false, false, 0, 0, 2, 0, 1, 1, 0.5, 1, tdmNormal, false, 1, 1);
  EXPECT_TRUE(Near(ReadCentred(4, 8), {0, 0, 128}));
}

TEST_F(DrawingTest, MirrorAndFlipTurnAboutTheHotSpot) {
  ClearFrame();
  // 8 x 4 at scale 2 with the hot spot at its top-left corner.
  Plain(kRedGreen, -40, 0, 2);
  EXPECT_TRUE(Near(ReadCentred(-36, 4), {255, 0, 0}));
  EXPECT_TRUE(Near(ReadCentred(-28, 4), {0, 255, 0}));
  DrawTile(kRedGreen, true, false, 40, 0, 2, 0, 1, 1, 1, 1, tdmNormal, false, 1, 1);
  EXPECT_TRUE(Near(ReadCentred(36, 4), {255, 0, 0}));
  EXPECT_TRUE(Near(ReadCentred(28, 4), {0, 255, 0}));
  EXPECT_TRUE(Near(ReadCentred(44, 4), {0, 0, 0}));
  // Flipped: yellow above magenta becomes magenta above yellow, above the hot spot.
  DrawTile(kTopBottom, false, true, 0, 60, 2, 0, 1, 1, 1, 1, tdmNormal, false, 1, 1);
  EXPECT_TRUE(Near(ReadCentred(4, 56), {255, 255, 0}));
  EXPECT_TRUE(Near(ReadCentred(4, 48), {255, 0, 255}));
  EXPECT_TRUE(Near(ReadCentred(4, 64), {0, 0, 0}));
}

TEST_F(DrawingTest, MirroredTurnedTileIsTheMirrorImage) {
  // Hot spot at the screen centre, GL x 320: window column c mirrors to 639 - c.
  ClearFrame();
  DrawTile(kRedGreen, false, false, 0, 0, 4, 30, 1, 1, 1, 1, tdmNormal, false, 1, 1);
  const auto plain = gl_test::ReadFrame(640, 480);
  ClearFrame();
  DrawTile(kRedGreen, true, false, 0, 0, 4, 30, 1, 1, 1, 1, tdmNormal, false, 1, 1);
  const auto mirrored = gl_test::ReadFrame(640, 480);
  int lit = 0, differing = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const uint8_t* a = &plain[(y * 640 + x) * 3];
      const uint8_t* b = &mirrored[(y * 640 + (639 - x)) * 3];
      if (a[0] + a[1] + a[2] == 0 && b[0] + b[1] + b[2] == 0) continue;
      ++lit;
      if (std::abs(a[0] - b[0]) > 40 || std::abs(a[1] - b[1]) > 40) ++differing;
    }
  }
  EXPECT_GT(lit, 400);
  // Only edge pixels may differ, where the rasteriser's fill rule is not symmetric.
  EXPECT_LT(differing, lit / 20) << differing << " of " << lit;
}

TEST_F(DrawingTest, CroppedTileShowsItsUpperPartOnce) {
  ClearFrame();
  TileCrop = 0.5;
  Plain(kTopBottom, -20, 0, 2);
  EXPECT_TRUE(Near(ReadCentred(-16, 4), {255, 255, 0}));
  EXPECT_TRUE(Near(ReadCentred(-16, 12), {0, 0, 0}));
  EXPECT_EQ(TileCrop, 1.0);
  Plain(kTopBottom, 20, 0, 2);
  EXPECT_TRUE(Near(ReadCentred(24, 12), {255, 0, 255}));
}

TEST_F(DrawingTest, TileNumbersOutsideTheTableDrawNothing) {
  ClearFrame();
  for (int16_t tile : {int16_t{0}, int16_t{-5}, int16_t{3001}, int16_t{32000}}) Plain(tile, 0, 0, 4);
  EXPECT_TRUE(Near(ReadCentred(2, 2), {0, 0, 0}));
}

TEST_F(DrawingTest, CameraTilesFollowTheViewOffsetAndEveryTileTheTint) {
  GameLevel->ViewOffsetX = 40;  // GL units: 20 logical units
  GameLevel->TintR = 0.5;
  ClearFrame();
  DrawTile(kWhite, false, false, 0, 0, 1, 0, 1, 1, 1, 1, tdmNormal, true, 1, 1);
  DrawTile(kWhite, false, false, 0, 20, 1, 0, 1, 1, 1, 1, tdmNormal, false, 1, 1);
  EXPECT_TRUE(Near(ReadCentred(2, 3), {0, 0, 0})) << "the camera tile has moved";
  EXPECT_TRUE(Near(ReadCentred(22, 3), {128, 255, 255}));
  EXPECT_TRUE(Near(ReadCentred(2, 23), {128, 255, 255})) << "a tile without the camera stays";
  // The view angle turns camera tiles about the GL origin, the screen's top-left corner.
  GameLevel->ViewOffsetX = 0;
  GameLevel->ViewAngle = 90;
  ClearFrame();
  DrawTile(kWhite, false, false, -150, -120, 1, 0, 1, 1, 1, 1, tdmNormal, true, 1, 1);
  EXPECT_TRUE(Near(ReadCentred(-150, -120 + 11), {0, 0, 0}));
  GameLevel->ViewAngle = 0;
  GameLevel->TintR = 1;
}

TEST_F(DrawingTest, TextLineAdvancesByGlyphWidthsAndBlanks) {
  // Glyphs are 4 x 6; big text advances 4 + 1 a glyph and 8 a blank; the first glyph starts
  // 2 units left of x; rows are centred on y.
  ClearFrame();
  DrawText(0, -100, 0, 1, 1, 1, 1, 1, 0, "AA A", true);
  const struct {
    double x;
    bool lit;
  } left[] = {{-100.5, true}, {-97.75, false}, {-95, true}, {-88, false}, {-82, true}, {-79, false}};
  for (const auto& p : left) {
    EXPECT_TRUE(Near(ReadCentred(p.x, -4), p.lit ? Pixel{255, 255, 255} : Pixel{0, 0, 0})) << p.x;
  }
  EXPECT_TRUE(Near(ReadCentred(-95, -8.5), {0, 0, 0})) << "above the row";
  EXPECT_TRUE(Near(ReadCentred(-95, -1), {0, 0, 0})) << "below the row";

  // Centred: the measured width, 23 with the blank, is centred on x.
  ClearFrame();
  DrawText(2, 0, 40, 1, 1, 1, 1, 1, 0, "AA A", true);
  EXPECT_TRUE(Near(ReadCentred(-11, 36), {255, 255, 255}));
  EXPECT_TRUE(Near(ReadCentred(10, 36), {255, 255, 255}));
  EXPECT_TRUE(Near(ReadCentred(-12.5, 36), {0, 0, 0}));
  EXPECT_TRUE(Near(ReadCentred(11, 36), {0, 0, 0}));

  // Right-aligned: the pen ends 2 units right of x.
  ClearFrame();
  DrawText(1, 100, 40, 1, 1, 1, 1, 1, 0, "A", true);
  EXPECT_TRUE(Near(ReadCentred(97.5, 36), {255, 255, 255}));
  EXPECT_TRUE(Near(ReadCentred(95.5, 36), {0, 0, 0}));

  // A fixed advance right-aligns each glyph in its cell.
  ClearFrame();
  DrawText(0, 0, 80, 1, 1, 1, 1, 1, 10, "AA", true);
  EXPECT_TRUE(Near(ReadCentred(5, 76), {255, 255, 255}));
  EXPECT_TRUE(Near(ReadCentred(2, 76), {0, 0, 0}));
  EXPECT_TRUE(Near(ReadCentred(15, 76), {255, 255, 255}));
}

TEST_F(DrawingTest, LabelsAreGoldAtTopLeftUnits) {
  ClearFrame();
  ArtSystem->DrawLabel(0, "ab", 100, 100, lsGold);
  // Scale 0.8: the first glyph covers x 98.4 to 101.6 and y 94 to 98.8 in top-left units.
  EXPECT_TRUE(Near(ReadCentred(100 - 160, 96 - 120), {255, 204, 51}));
  ClearFrame();
  ArtSystem->DrawSmallText("x", 100, 100);
  // Small rows are 8 high at scale 0.8: the glyph covers y 96 to 100.8.
  EXPECT_TRUE(Near(ReadCentred(100 - 160, 98 - 120), {255, 255, 255}));
}

TEST_F(DrawingTest, ShadeBoxesMultiplyWhatLiesBelow) {
  gl_test::ClearTo(1, 1, 1);
  ArtSystem->DrawShadeBox(10, 10, 100, 100);
  EXPECT_TRUE(Near(ReadPixel(100, 100), {128, 128, 128}, 2));
  EXPECT_TRUE(Near(ReadPixel(300, 300), {255, 255, 255}));
  // With the border the top and bottom strips come out at 0.5 x 0.65.
  ShadeBox(true, 10, 120, 100, 200, 0.5, 0.5, 0.5);
  EXPECT_TRUE(Near(ReadPixel(100, 240), {83, 83, 83}, 2));
  EXPECT_TRUE(Near(ReadPixel(100, 300), {128, 128, 128}, 2));
  EXPECT_TRUE(Near(ReadPixel(100, 399), {83, 83, 83}, 2));
  gl_test::ClearTo(1, 1, 1);
  MultiplyScreen(0.5, 1, 0.25);
  EXPECT_TRUE(Near(ReadPixel(600, 20), {128, 255, 64}, 2));
  ArtSystem->DarkenScreen();
  EXPECT_TRUE(Near(ReadPixel(600, 20), {26, 51, 13}, 2));
}

TEST_F(DrawingTest, ClipKeepsItsRowsOnly) {
  ClearFrame();
  SetClip(0, 55, 320, 230);
  DrawTile(kWhite, false, false, -160, -120, 1, 0, 1, 1, 1, 1, tdmNormal, false, 80, 40);
  ClearClip();
  EXPECT_TRUE(Near(ReadPixel(320, 105), {0, 0, 0}));
  EXPECT_TRUE(Near(ReadPixel(320, 110), {255, 255, 255}));
  EXPECT_TRUE(Near(ReadPixel(320, 459), {255, 255, 255}));
  EXPECT_TRUE(Near(ReadPixel(320, 460), {0, 0, 0}));
  // Without the clip the whole screen is drawn.
  DrawTile(kWhite, false, false, -160, -120, 1, 0, 1, 1, 1, 1, tdmNormal, false, 80, 40);
  EXPECT_TRUE(Near(ReadPixel(320, 470), {255, 255, 255}));
}

TEST_F(DrawingTest, FrameIsClearedAndShownOnlyWhileFrameActive) {
  gl_test::ClearTo(1, 1, 1);
  ArtSystem->FrameActive = 0;
  const int swaps = platform::SwapCount();
  BeginFrame();
  EXPECT_TRUE(Near(ReadPixel(10, 10), {255, 255, 255}));
  EndFrame();
  EXPECT_EQ(platform::SwapCount(), swaps) << "a frame under a playing video is not shown";
  ArtSystem->FrameActive = 1;
  BeginFrame();
  EXPECT_TRUE(Near(ReadPixel(10, 10), {0, 0, 0}));
  EndFrame();
  EXPECT_EQ(platform::SwapCount(), swaps + 1);
}

TEST_F(DrawingTest, WithoutTheGamesContextTheDrawingCallsDrawNothing) {
  // The game's context is released; another context on the window is current, with the
  // game's drawing space, so any drawing that went ahead would show in it.
  StopRendering();
  ASSERT_FALSE(HasRenderContext());
  void* other = platform::CreateContext(Form1->Window.NativeHandle());
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(platform::MakeCurrent(Form1->Window.NativeHandle(), other));
  glViewport(0, 0, 640, 480);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 640, 480, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_BLEND);
  gl_test::ClearTo(1, 1, 1);
  BeginFrame();
  DrawTile(kWhite, false, false, -160, -120, 1, 0, 1, 0, 0, 1, tdmNormal, false, 80, 60);
  DrawText(0, -150, -100, 1, 0, 0, 1, 4, 0, "HELLO", true);
  ArtSystem->DrawLabel(0, "Quit", 10, 30, lsRed);
  ArtSystem->DarkenScreen();
  ArtSystem->DrawShadeBox(0, 0, 320, 240);
  MultiplyScreen(0, 0, 0);
  for (const auto& [x, y] : {std::pair{10, 10}, {20, 40}, {320, 240}, {630, 470}}) {
    EXPECT_TRUE(Near(ReadPixel(x, y), {255, 255, 255}, 0)) << x << ", " << y;
  }
  platform::MakeCurrent(Form1->Window.NativeHandle(), nullptr);
  platform::DeleteContext(other);
  EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(DrawingTest, TilesetUsesNearestFilteringAndReplacesItsTextures) {
  // Two texels, red then green, drawn 4 pixels each: the edge stays sharp.
  const auto colour = sheet_fixture::Picture(4, 4, [](int x, int, uint8_t rgb[3]) {
    rgb[0] = x == 0 ? 255 : 0;
    rgb[1] = x == 1 ? 255 : 0;
    rgb[2] = 0;
  });
  sheet_fixture::WriteSheet(dir, "level/textures/1", 4, 4, {{0, 0, 2, 1, 0, 0}}, colour,
                            sheet_fixture::Solid(4, 4, 255, 255, 255));
  ArtSystem->LoadTileset(1, 1);
  const uint32_t first = TextureSlots[0].ColorTexture;
  ASSERT_NE(first, 0u);
  ClearFrame();
  ArtSystem->DrawTileAt(0, 0, 1);
  EXPECT_TRUE(Near(ReadPixel(1, 1), {255, 0, 0}, 0));
  EXPECT_TRUE(Near(ReadPixel(2, 1), {0, 255, 0}, 0));
  ArtSystem->LoadTileset(1, 1);
  EXPECT_EQ(glIsTexture(first), GL_FALSE) << "the previous tileset's textures are freed";
}

TEST_F(DrawingTest, ViewportOfHeightZeroIsOneRow) {
  ResizeViewport(640, 0);
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 640);
  EXPECT_EQ(viewport[3], 1);
  ResizeViewport(640, 480);
}

}  // namespace
