// Support for the tests that draw through OpenGL: a real main window with the game's context
// (under a virtual display), small fixture sheets, and reading pixels back from the frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/test_support.h"

namespace gl_test {

struct Pixel {
  int R = 0, G = 0, B = 0;
  friend bool operator==(const Pixel& a, const Pixel& b) { return a.R == b.R && a.G == b.G && a.B == b.B; }
};
std::ostream& operator<<(std::ostream& out, const Pixel& p);

// True when every channel is within tolerance of the expected value.
::testing::AssertionResult Near(const Pixel& actual, const Pixel& expected, int tolerance = 3);

// Reading the frame draws the tiles still waiting to be drawn first, as a screenshot does.
// The pixel of the frame being drawn (the back buffer) at a window pixel, row 0 at the top.
Pixel ReadPixel(int x, int y);
// The pixel under a point of the logical screen in centred units (0, 0 the centre).
Pixel ReadCentred(double x, double y);
// The whole back buffer, rows from the top, 3 bytes a pixel.
std::vector<uint8_t> ReadFrame(int width, int height);

// Clears the frame to a grey level (0-1) through GL directly.
void ClearTo(double red, double green, double blue);

// Tile numbers of the fixture sheets that GLTest loads: sheet 1 is a font of 175 white 4 x 6
// glyphs (tiles 101 to 275); sheet 2 holds the test pictures below.
inline constexpr int16_t kFontFirst = 101;
inline constexpr int16_t kRedGreen = 276;   // 8 x 4: left half red, right half green, hot spot (0, 0)
inline constexpr int16_t kHalfMask = 277;   // 8 x 8: left half blue and covering, right half clear
inline constexpr int16_t kTopBottom = 278;  // 4 x 8: top half yellow, bottom half magenta
inline constexpr int16_t kWhite = 101;      // any font glyph: white and covering

// A main window with the game's GL context at ScreenWidth x ScreenHeight, the system, level and
// art system objects, and the fixture sheets in a scratch program folder.
class GLTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the fixture sheets and loadfile.ini.
  void WriteFixtureSheets();
  // Creates the window and the objects; the context is made by the test (CreateRenderContext).
  void OpenWindow();
  void CloseWindow();

  testing_support::TempDir dir;
  testing_support::MessageBoxRecorder boxes;
  bool autoContext = true;
};

}  // namespace gl_test
