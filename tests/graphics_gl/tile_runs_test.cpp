// Tiles drawn in one pass and collected into runs: what every drawing mode puts on the screen
// against its formula, over a partly covering picture, with call colour, alpha and level tint;
// and a frame of tiles of changing sheets, modes, filters, clips and camera offsets that draws
// the same pixels collected into runs as drawn one by one.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"
#include "graphics/sheet_fixture.h"
#include "graphics_gl/gl_test_support.h"

namespace {

using gl_test::kHalfMask;
using gl_test::kRedGreen;
using gl_test::kTopBottom;
using gl_test::kWhite;
using gl_test::Near;
using gl_test::Pixel;
using gl_test::ReadCentred;

class TileRunsTest : public gl_test::GLTest {
 protected:
  void TearDown() override {
    SetTileBatching(true);
    GameLevel->TintR = GameLevel->TintG = GameLevel->TintB = 1;
    GameLevel->ViewOffsetX = GameLevel->ViewOffsetY = 0;
    gl_test::GLTest::TearDown();
  }
};

TEST_F(TileRunsTest, EachModeGivesItsFormula) {
  // Tileset 1, tile 1: one 4 x 4 texel block, the colour (premultiplied) over a mask of half
  // cover. Nearest filtering: every pixel of the tile samples the same texel.
  const uint8_t texel[3] = {102, 61, 20};
  const uint8_t maskValue = 128;
  sheet_fixture::WriteSheet(dir, "level/textures/1", 4, 4, {{0, 0, 4, 4, 0, 0}},
                            sheet_fixture::Solid(4, 4, texel[0], texel[1], texel[2]),
                            sheet_fixture::Solid(4, 4, maskValue, maskValue, maskValue));
  ArtSystem->LoadTileset(1, 1);
  const double below[3] = {0.25, 0.5, 0.75};
  const double colour[3] = {0.9, 0.5, 0.7};
  const double tint[3] = {0.8, 1, 0.6};
  const double alpha = 0.6;
  GameLevel->TintR = tint[0];
  GameLevel->TintG = tint[1];
  GameLevel->TintB = tint[2];

  const double m = maskValue / 255.0;
  // Each mode's effect on one channel k (0-1), as the drawing modes are defined.
  struct Case {
    const char* what;
    uint8_t mode;
    double (*effect)(double below, double picture, double coverage);
  };
  // picture = alpha x colour x tint x texel; coverage = alpha x mask.
  const Case cases[] = {
      {"normal", tdmNormal, [](double b, double p, double c) { return b * (1 - c) + p; }},
      {"glow", tdmGlow, [](double b, double p, double) { return b + p; }},
      {"darken", tdmDarken, [](double b, double p, double) { return b * (1 - p); }},
      {"silhouette", tdmSilhouette, [](double b, double, double c) { return b * (1 - c); }},
      {"ghost", tdmGhost, [](double b, double p, double c) { return b * (1 - c / 4) + p; }},
      {"an unlisted mode", 7, [](double b, double p, double c) { return b * (1 - c) + p; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gl_test::ClearTo(below[0], below[1], below[2]);
    DrawTile(1, false, false, 0, 0, 4, 0, colour[0], colour[1], colour[2], alpha, c.mode, false, 1, 1);
    int expected[3];
    for (int k = 0; k < 3; ++k) {
      const double b = std::round(below[k] * 255) / 255;
      const double picture = alpha * colour[k] * tint[k] * texel[k] / 255.0;
      expected[k] = static_cast<int>(std::lround(255 * std::clamp(c.effect(b, picture, alpha * m), 0.0, 1.0)));
    }
    EXPECT_TRUE(Near(ReadCentred(8, 8), {expected[0], expected[1], expected[2]}, 2));
    EXPECT_TRUE(Near(ReadCentred(-4, 8), {64, 128, 191}, 1)) << "nothing drawn beside the tile";
  }
}

// A frame of 240 tiles whose sheet, filtering and blending change every few tiles, mirrored,
// flipped, scaled, stretched, cropped, with and without the camera's view offset and the
// level tint, with text, shade boxes and a clip in between. In runs it must give the very
// pixels it gives tile by tile.
void DrawBusyFrame() {
  gl_test::ClearTo(0.2, 0.3, 0.4);
  GameLevel->TintR = 0.9;
  GameLevel->TintB = 0.8;
  const int16_t tiles[] = {kRedGreen, kHalfMask, kTopBottom, kWhite, 1, kHalfMask, kRedGreen, 1};
  const double scales[] = {1, 2, 0.8, 1.5};
  for (int i = 0; i < 240; ++i) {
    const int16_t tile = tiles[(i / 3) % 8];
    const auto mode = static_cast<uint8_t>((i / 2) % 6);
    GameLevel->ViewOffsetX = i % 4 == 0 ? 3.5 : 0;
    GameLevel->ViewOffsetY = i % 4 == 0 ? -2 : 0;
    if (i % 7 == 0) TileCrop = 0.6;
    DrawTile(tile, i % 2 == 0, i % 3 == 0, -150 + (i * 37) % 300, -110 + (i * 53) % 220, scales[i % 4], 0,
             0.5 + (i % 5) * 0.1, 1, 0.7, 0.4 + (i % 6) * 0.1, mode, i % 4 != 1, i % 5 == 0 ? 2 : 1,
             i % 9 == 0 ? 0.5 : 1);
    if (i == 60) DrawText(0, -100, 20, 1, 0.8, 0.2, 1, 1, 0, "RUN OF GLYPHS", true);
    if (i == 90) ShadeBox(true, 40, 40, 200, 120, 0.5, 0.6, 0.7);
    if (i == 120) SetClip(20, 30, 250, 200);
    if (i == 180) ClearClip();
  }
  FlushTiles();
}

TEST_F(TileRunsTest, RunsDrawTheSamePixelsAsSingleTiles) {
  // Tileset tile 1: a 2 x 2 checker of nearest-filtered texels, half covering.
  const auto colour = sheet_fixture::Picture(4, 4, [](int x, int y, uint8_t rgb[3]) {
    rgb[0] = (x + y) % 2 == 0 ? 200 : 0;
    rgb[1] = 90;
    rgb[2] = x < 2 ? 160 : 40;
  });
  const auto mask = sheet_fixture::Picture(4, 4, [](int x, int, uint8_t rgb[3]) { rgb[0] = rgb[1] = rgb[2] = x < 3 ? 255 : 100; });
  sheet_fixture::WriteSheet(dir, "level/textures/1", 4, 4, {{0, 0, 4, 4, 1, 2}}, colour, mask);
  ArtSystem->LoadTileset(1, 1);

  gl_test::ClearTo(0.2, 0.3, 0.4);
  const auto empty = gl_test::ReadFrame(640, 480);
  SetTileBatching(false);
  DrawBusyFrame();
  const auto single = gl_test::ReadFrame(640, 480);
  SetTileBatching(true);
  DrawBusyFrame();
  const auto runs = gl_test::ReadFrame(640, 480);

  int lit = 0;
  int differing = 0;
  for (std::size_t i = 0; i < single.size(); i += 3) {
    if (single[i] != empty[i] || single[i + 1] != empty[i + 1] || single[i + 2] != empty[i + 2]) ++lit;
    if (single[i] != runs[i] || single[i + 1] != runs[i + 1] || single[i + 2] != runs[i + 2]) ++differing;
  }
  EXPECT_GT(lit, 20000) << "the frame shows its tiles";
  EXPECT_EQ(differing, 0);
}

}  // namespace
