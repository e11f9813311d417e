// Reads a grab of the game window (8-bit RGB, rows from the top) for the boss tests and prints
// what it shows of the bosses:
//   "bar <red> <green> <blue>"   the pixel where the boss bar's red starts, window (24, 466)
//   "boss <type> <pixels>"       each boss whose signature colour badge (on every picture of its
//                                sheet, the colour from the sample data's table) shows: at least
//                                16 pixels that lie in a square of the colour
//   "board <pixels> <all>"         how many pixels show the boss gallery's end board colour,
//                                of all the grab's pixels
// Usage: boss_screen <file.rgb> <width> <height>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "datagen_bosses.h"

namespace {

bool Near(int a, int b) { return std::abs(a - b) <= 24; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s FILE.rgb WIDTH HEIGHT\n", argv[0]);
    return 2;
  }
  const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<unsigned char> rgb((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (width <= 0 || height <= 0 || rgb.size() < static_cast<std::size_t>(width) * height * 3) {
    std::fprintf(stderr, "%s: the grab is smaller than %d x %d\n", argv[0], width, height);
    return 1;
  }
  const auto at = [&](int x, int y) { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; };
  if (width > 24 && height > 466) {
    const unsigned char* p = at(24, 466);
    std::printf("bar %d %d %d\n", p[0], p[1], p[2]);
  }
  // A badge is a square: a pixel counts when the pixels 6 to its right, 6 below and 6 across
  // show the colour too, which a thin line of a like colour elsewhere in the picture does not.
  const auto shows = [&](int x, int y, const datagen::TBossColour& c) {
    const unsigned char* p = at(x, y);
    return Near(p[0], c.R) && Near(p[1], c.G) && Near(p[2], c.B);
  };
  for (const datagen::TBossColour& boss : datagen::BossColours) {
    int pixels = 0;
    for (int y = 0; y + 6 < height; ++y) {
      for (int x = 0; x + 6 < width; ++x) {
        if (shows(x, y, boss) && shows(x + 6, y, boss) && shows(x, y + 6, boss) && shows(x + 6, y + 6, boss)) ++pixels;
      }
    }
    if (pixels >= 16) std::printf("boss %d %d\n", boss.EnemyType, pixels);
  }
  const datagen::TBossColour& board = datagen::GalleryBoard;
  long long boardPixels = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = at(x, y);
      if (Near(p[0], board.R) && Near(p[1], board.G) && Near(p[2], board.B)) ++boardPixels;
    }
  }
  std::printf("board %lld %lld\n", boardPixels, static_cast<long long>(width) * height);
  return 0;
}
