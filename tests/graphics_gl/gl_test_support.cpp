/*
 * Builds the world a drawing test runs in and reads its results back. SetUp writes small sheets to
 * a scratch folder, opens the window and, unless autoContext is off, creates the context that
 * loads them; TearDown undoes this. The readers flush waiting tiles, then take pixels from the
 * back buffer and turn GL's bottom-up rows into top-down ones. They need a current context.
 */
#include "graphics_gl/gl_test_support.h"

#include <GL/gl.h>

#include <ostream>

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/main.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"
#include "graphics/sheet_fixture.h"

namespace gl_test {

std::ostream& operator<<(std::ostream& out, const Pixel& p) {
  return out << "(" << p.R << ", " << p.G << ", " << p.B << ")";
}

::testing::AssertionResult Near(const Pixel& actual, const Pixel& expected, int tolerance) {
  // The bound is inclusive: with tolerance 3, 125 matches 128 but 124 does not.
  if (std::abs(actual.R - expected.R) <= tolerance && std::abs(actual.G - expected.G) <= tolerance &&
      std::abs(actual.B - expected.B) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << actual << " where " << expected << " was expected";
}

Pixel ReadPixel(int x, int y) {
  FlushTiles();
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  uint8_t rgb[3] = {0, 0, 0};
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL counts rows from the bottom, so at height 480 row 0 is read from GL row 479.
  glReadPixels(x, viewport[3] - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
  return {rgb[0], rgb[1], rgb[2]};
}

Pixel ReadCentred(double x, double y) {
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  // GL units are 640 x 480 over the viewport.
  const double px = (x + 160) * 2 * viewport[2] / 640.0;
  // The centred space is 320 x 240 units, two pixels each at 640 x 480: (4, 8) becomes pixel (328,
  // 256).
  const double py = (y + 120) * 2 * viewport[3] / 480.0;
  return ReadPixel(static_cast<int>(px), static_cast<int>(py));
}

std::vector<uint8_t> ReadFrame(int width, int height) {
  std::vector<uint8_t> rows(static_cast<std::size_t>(width) * height * 3);
  std::vector<uint8_t> bottomUp(rows.size());
  FlushTiles();
  glReadBuffer(GL_BACK);
  // The default alignment of 4 would pad rows whose byte count is not a multiple of 4, and overrun
  // the tightly sized buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  for (int y = 0; y < height; ++y) {
    std::copy_n(&bottomUp[(height - 1 - y) * rowBytes], rowBytes, &rows[y * rowBytes]);
  }
  return rows;
}

void ClearTo(double red, double green, double blue) {
  // Tiles still waiting would otherwise be drawn later, on top of the cleared frame.
  FlushTiles();
  glClearColor(static_cast<GLclampf>(red), static_cast<GLclampf>(green), static_cast<GLclampf>(blue), 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  // The clear colour is lasting GL state, so it is put back to zero for later clears.
  glClearColor(0, 0, 0, 0);
}

void GLTest::WriteFixtureSheets() {
  using sheet_fixture::Solid;
  using sheet_fixture::Tile;
  // Sheet 1, the font: every glyph the same white 4 x 6 block.
  std::vector<Tile> glyphs(175, Tile{0, 0, 4, 6, 0, 0});
  sheet_fixture::WriteSheet(dir, "sprites/textures/font", 16, 16, glyphs, Solid(16, 16, 255, 255, 255),
                            Solid(16, 16, 255, 255, 255));
  // Sheet 2, the test pictures in one 16 x 16 image.
  const auto colour = sheet_fixture::Picture(16, 16, [](int x, int y, uint8_t rgb[3]) {
    rgb[0] = rgb[1] = rgb[2] = 0;
    if (y < 4 && x < 8) {  // red | green
      (x < 4 ? rgb[0] : rgb[1]) = 255;
    } else if (y < 8 && x >= 8 && x < 12) {  // blue, covering; the right half stays black
      rgb[2] = 255;
    } else if (y >= 8 && x < 4) {  // yellow over magenta
      if (y < 12) {
        rgb[0] = rgb[1] = 255;
      } else {
        rgb[0] = rgb[2] = 255;
      }
    }
  });
  const auto mask = sheet_fixture::Picture(16, 16, [](int x, int y, uint8_t rgb[3]) {
    // The second picture is 8 wide from x 8, but only x 8 to 11 covers, which leaves its right
    // half clear.
    const bool covers = (y < 4 && x < 8) || (y < 8 && x >= 8 && x < 12) || (y >= 8 && x < 4);
    rgb[0] = rgb[1] = rgb[2] = covers ? 255 : 0;
  });
  sheet_fixture::WriteSheet(dir, "sprites/textures/pictures", 16, 16,
                            {{0, 0, 8, 4, 0, 0}, {8, 0, 8, 8, 0, 0}, {0, 8, 4, 8, 0, 0}}, colour, mask);
  // The order here sets the tile numbers: 175 glyphs from 101 put the first picture at 276.
  dir.Write("sprites/textures/loadfile.ini", "font\r\npictures\r\n\r\n");
}

void GLTest::OpenWindow() {
  ResetSheets();
  Form1 = new TForm1();
  std::string error;
  ASSERT_TRUE(Form1->Window.Create("Vantrel", 640, 480, &error)) << error;
  Form1->Window.Show();
  GameSystem = new TSystem();
  GameSystem->BuildPaths(dir.Path());
  GameLevel = new TLevel();
}

void GLTest::CloseWindow() {
  // This goes before the window is destroyed, since the context belongs to that window.
  delete GameSystem;  // releases the context
  GameSystem = nullptr;
  if (Form1 != nullptr) {
    Form1->Window.Destroy();
    delete Form1;
    Form1 = nullptr;
  }
  ResetSheets();
}

void GLTest::SetUp() {
  // The sheets must be on disk before the context is created, because they are loaded with it.
  WriteFixtureSheets();
  OpenWindow();
  if (autoContext) {
    ASSERT_TRUE(CreateRenderContext(GameLevel->ScreenWidth, GameLevel->ScreenHeight, GameLevel->ColorDepth));
    ASSERT_TRUE(HasRenderContext());
    ClearFrame();
  }
}

void GLTest::TearDown() { CloseWindow(); }

}  // namespace gl_test
