// Reads a grab of the game window (8-bit RGB, rows from the top) for the boss tests and prints
// what it shows of the bosses:
//   "bar <red> <green> <blue>"   the pixel where the boss bar's red starts, window (24, 466)
//   "boss <type> <pixels>"       each boss whose signature colour (the badge on every picture of
//                                its sheet, from the sample data's table) covers at least 16
//                                pixels of the grab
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
  for (const datagen::TBossColour& boss : datagen::BossColours) {
    int pixels = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const unsigned char* p = at(x, y);
        if (Near(p[0], boss.R) && Near(p[1], boss.G) && Near(p[2], boss.B)) ++pixels;
      }
    }
    if (pixels >= 16) std::printf("boss %d %d\n", boss.EnemyType, pixels);
  }
  return 0;
}
