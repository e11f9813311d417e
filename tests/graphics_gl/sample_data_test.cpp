// The generated sample sheets load without a complaint, hold the pictures at the tile offsets
// the game draws them from, and draw: the street tileset and a line of the system font.
#include <gtest/gtest.h>

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"
#include "graphics_gl/gl_test_support.h"
#include "platform/files.h"

namespace {

using gl_test::Near;
using gl_test::ReadPixel;

class SampleDataTest : public gl_test::GLTest {
 protected:
  SampleDataTest() { autoContext = false; }
};

TEST_F(SampleDataTest, SheetsLoadAndDraw) {
  // The sample data lies in the build folder, one above the test program.
  const std::string root = platform::ProgramFolder() + "../";
  if (!platform::FileExists(root + "sprites/textures/loadfile.ini")) GTEST_SKIP() << "no sample data in " << root;
  GameSystem->BuildPaths(root);
  ASSERT_TRUE(CreateRenderContext(640, 480, 32));
  ArtSystem->LoadTileset(1, 1);
  EXPECT_TRUE(boxes.Boxes.empty());
  ASSERT_EQ(SheetCount, 5);

  // The system sheet: 175 tiles with the bars, dot, rain and cloud where the game looks.
  const int16_t s1 = ArtSystem->SheetBase[1];
  EXPECT_EQ(s1, 101);
  EXPECT_EQ(ArtSystem->SheetBase[2], s1 + 175);
  EXPECT_EQ(TileTable[s1 + 140].W, 100) << "energy bar";
  EXPECT_EQ(TileTable[s1 + 140].HotX, 0) << "bars have their hot spot at the left end";
  EXPECT_EQ(TileTable[s1 + 146].W, 300) << "boss bar plate";
  EXPECT_EQ(TileTable[s1 + 147].W, 8) << "particle dot";
  EXPECT_EQ(TileTable[s1 + 157].W, 160) << "cloud band, wide enough to cover the view wherever it scrolls";
  for (int hero = 2; hero <= 4; ++hero) EXPECT_EQ(ArtSystem->SheetBase[hero + 1] - ArtSystem->SheetBase[hero], 128);
  EXPECT_EQ(NextFreeTile - ArtSystem->SheetBase[5], 80);
  EXPECT_EQ(TileTable[5].W, 64) << "tileset 1, tile 5: the glow under the heroes";

  // The street floor (tile 3, 256 x 64) at the top-left corner: asphalt grey below its kerb.
  ClearFrame();
  ArtSystem->DrawTileAt(0, 0, 3);
  EXPECT_TRUE(Near(ReadPixel(20, 30), {70, 65, 70}));
  EXPECT_TRUE(Near(ReadPixel(20, 200), {0, 0, 0}));

  // A gold label: lit pixels of the label colour inside its line, none outside.
  ClearFrame();
  ArtSystem->DrawLabel(0, "VANTREL", 100, 100, lsGold);
  int gold = 0;
  for (int y = 180; y < 220; ++y) {
    for (int x = 190; x < 300; ++x) {
      const auto p = ReadPixel(x, y);
      if (Near(p, {255, 204, 51}, 12)) ++gold;
    }
  }
  EXPECT_GT(gold, 100);
  EXPECT_TRUE(Near(ReadPixel(150, 200), {0, 0, 0}));
}

}  // namespace
