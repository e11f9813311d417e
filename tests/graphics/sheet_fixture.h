// Small texture sheets written for the tests: a .rsc of tile rectangles and the .tex / .bin
// pictures, in the game's formats. Header-only, so the GL tests can use it too.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "support/test_support.h"

namespace sheet_fixture {

struct Tile {
  int16_t X, Y, W, H, HotX, HotY;
};

inline void PutLE16(std::vector<unsigned char>& out, int value) {
  out.push_back(static_cast<unsigned char>(value & 0xFF));
  out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

inline std::vector<unsigned char> RscBytes(int width, int height, const std::vector<Tile>& tiles) {
  std::vector<unsigned char> bytes;
  PutLE16(bytes, width);
  PutLE16(bytes, height);
  for (const Tile& t : tiles) {
    for (int v : {t.X, t.Y, t.W, t.H, t.HotX, t.HotY}) PutLE16(bytes, v);
  }
  return bytes;
}

// A picture whose pixel (x, y from the top) is given by a function returning R, G, B.
using PixelFunction = std::function<void(int x, int y, uint8_t rgb[3])>;

inline platform::RgbImage Picture(int width, int height, const PixelFunction& pixel) {
  platform::RgbImage image;
  image.Width = width;
  image.Height = height;
  image.Order = platform::RowOrder::TopDown;
  image.Pixels.resize(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixel(x, y, &image.Pixels[(static_cast<std::size_t>(y) * width + x) * 3]);
  }
  return image;
}

inline platform::RgbImage Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  return Picture(width, height, [&](int, int, uint8_t rgb[3]) {
    rgb[0] = r;
    rgb[1] = g;
    rgb[2] = b;
  });
}

inline void SaveBitmap(const std::string& path, const platform::RgbImage& image) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  platform::SaveBitmapFile(path, image);
}

// Writes base.rsc, base.tex and base.bin (base is a path without extension).
inline void WriteSheet(const testing_support::TempDir& dir, const std::string& base, int texWidth, int texHeight,
                       const std::vector<Tile>& tiles, const platform::RgbImage& colour,
                       const platform::RgbImage& mask) {
  dir.WriteBytes(base + ".rsc", RscBytes(texWidth, texHeight, tiles));
  SaveBitmap(dir.File(base + ".tex"), colour);
  SaveBitmap(dir.File(base + ".bin"), mask);
}

// A sheet of count tiles of 4 x 4, white on a white mask, in a 16 x 16 picture.
inline void WriteSimpleSheet(const testing_support::TempDir& dir, const std::string& base, int count) {
  std::vector<Tile> tiles;
  for (int i = 0; i < count; ++i) tiles.push_back({static_cast<int16_t>(i % 4 * 4), static_cast<int16_t>(i / 4 % 4 * 4), 4, 4, 0, 0});
  WriteSheet(dir, base, 16, 16, tiles, Solid(16, 16, 255, 255, 255), Solid(16, 16, 255, 255, 255));
}

}  // namespace sheet_fixture
