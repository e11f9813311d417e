// Reads a screenshot (shot<N>.bmp, 640 x 480, 24 bits) for the heroes' end-to-end tests and
// prints what it shows of the heroes and of player 1's status panel:
//
//   pose <offset> <right|left> <x> <y>   one line for every hero pose code found: the pose's
//                                        offset on its sheet, the way the hero faces, and the
//                                        place of its feet in logical screen units (0 to 320
//                                        across, 0 to 240 down; y is the depth less the height)
//   bars <energy> <gauge> <low> <power> <ammo>
//                                        the lengths of player 1's bars in logical units (the
//                                        gauge drawn in its usual or its low colour; the ammunition
//                                        bar of the carried weapon), 0 for a bar not drawn
//
// The pose code (tools/datagen_sheets.cpp, DrawPoseCode) is a strip of eight cells across the
// chest, 23 to 24 units above the feet, each 2 x 2 texels and so 4 x 4 window pixels: a yellow
// marker on the side the hero faces, then the offset in 7 bits away from it, the highest first,
// magenta for 1 and cyan for 0. The bars' places and colours are the status display's
// (player 1's panel at the top left; tools/datagen_sheets.cpp draws the bar pictures).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

struct Rgb {
  int R, G, B;
};

struct Shot {
  int Width = 0, Height = 0;
  std::vector<Rgb> Pixels;  // top row first
  Rgb At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

uint32_t Le32(const std::vector<unsigned char>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

bool Load(const char* path, Shot& shot) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
  const uint32_t offset = Le32(b, 10);
  shot.Width = static_cast<int>(Le32(b, 18));
  const int height = static_cast<int>(Le32(b, 22));
  if ((b[28] | b[29] << 8) != 24 || shot.Width <= 0 || height == 0) return false;
  shot.Height = std::abs(height);
  const std::size_t row = (static_cast<std::size_t>(shot.Width) * 3 + 3) / 4 * 4;
  if (offset + row * shot.Height > b.size()) return false;
  shot.Pixels.resize(static_cast<std::size_t>(shot.Width) * shot.Height);
  for (int y = 0; y < shot.Height; ++y) {
    const int fileRow = height > 0 ? shot.Height - 1 - y : y;  // bottom-up unless the height is negative
    const std::size_t at = offset + row * fileRow;
    for (int x = 0; x < shot.Width; ++x) {
      const std::size_t p = at + 3 * static_cast<std::size_t>(x);
      shot.Pixels[static_cast<std::size_t>(y) * shot.Width + x] = {b[p + 2], b[p + 1], b[p]};
    }
  }
  return true;
}

bool Near(const Rgb& c, const Rgb& want, int tolerance) {
  return std::abs(c.R - want.R) <= tolerance && std::abs(c.G - want.G) <= tolerance &&
         std::abs(c.B - want.B) <= tolerance;
}

// The pose code's colours.
bool IsMarker(const Rgb& c) { return c.R > 200 && c.G > 200 && c.B < 60; }
bool IsOne(const Rgb& c) { return c.R > 200 && c.G < 60 && c.B > 200; }
bool IsZero(const Rgb& c) { return c.R < 60 && c.G > 200 && c.B > 200; }

void FindPoses(const Shot& shot) {
  std::vector<std::vector<bool>> taken(shot.Height, std::vector<bool>(shot.Width, false));
  for (int y = 0; y < shot.Height; ++y) {
    for (int x = 0; x < shot.Width; ++x) {
      if (taken[y][x] || !IsMarker(shot.At(x, y))) continue;
      int last = x;
      while (last + 1 < shot.Width && IsMarker(shot.At(last + 1, y))) ++last;
      if (last - x > 4) {
        x = last;
        continue;
      }
      const int c = (x + last) / 2;
      for (int dir : {-1, 1}) {
        int pose = 0;
        bool whole = true;
        for (int k = 1; k <= 7 && whole; ++k) {
          const int cx = c + dir * 4 * k;
          if (cx < 0 || cx >= shot.Width) {
            whole = false;
            break;
          }
          const Rgb cell = shot.At(cx, y);
          if (IsOne(cell)) {
            pose |= 1 << (7 - k);
          } else if (!IsZero(cell)) {
            whole = false;
          }
        }
        if (!whole) continue;
        // The code lies away from the marker: to its left when the hero faces right.
        const bool right = dir < 0;
        const int feetX = right ? c - 13 : c + 15;
        std::printf("pose %d %s %d %d\n", pose, right ? "right" : "left", feetX / 2, (y + 47) / 2);
        // The rest of this code's cells, in this row and the next three, are not read again.
        for (int dy = 0; dy < 4 && y + dy < shot.Height; ++dy) {
          for (int dx = -34; dx <= 34; ++dx) {
            if (c + dx >= 0 && c + dx < shot.Width) taken[y + dy][c + dx] = true;
          }
        }
        break;
      }
    }
  }
}

// The length in logical units of a bar of the colour drawn from window x `left` along window
// row `row`.
int BarLength(const Shot& shot, int row, int left, const Rgb& colour) {
  int x = left;
  while (x < shot.Width && Near(shot.At(x, row), colour, 40)) ++x;
  return (x - left) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  Shot shot;
  if (argc != 2 || !Load(argv[1], shot)) {
    std::fprintf(stderr, "usage: hero_shot <shot.bmp, 24 bits>\n");
    return 2;
  }
  FindPoses(shot);
  // Player 1's panel (one or two players): energy at logical (10, 10), 6 high; gauge (30, 19),
  // 3 high; power (30, 23), 3 high; the weapon's ammunition (30, 30), 4 high. Each bar's top
  // texel row is lightened, so a row further down is read.
  std::printf("bars %d %d %d %d %d\n", BarLength(shot, 26, 20, {230, 40, 40}), BarLength(shot, 41, 60, {60, 200, 240}),
              BarLength(shot, 41, 60, {240, 90, 30}), BarLength(shot, 49, 60, {200, 80, 230}),
              BarLength(shot, 64, 60, {240, 200, 50}));
  return 0;
}
