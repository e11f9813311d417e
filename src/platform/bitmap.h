// Windows bitmap files, read and written through SDL's own BMP support and handed to the game
// as plain 24-bit RGB rows. Rows run bottom-up by default, the order OpenGL's texture upload
// takes them in (row 0 is the bottom of the picture).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class RowOrder { BottomUp, TopDown };

struct RgbImage {
  int Width = 0;
  int Height = 0;
  RowOrder Order = RowOrder::BottomUp;
  std::vector<uint8_t> Pixels;  // Width * Height * 3 bytes, R G B

  const uint8_t* At(int x, int row) const { return &Pixels[(static_cast<std::size_t>(row) * Width + x) * 3]; }
};

// The largest width or height a picture may have: larger ones are refused before any of their
// pixels are read (a damaged header could otherwise ask for gigabytes).
constexpr int kMaxBitmapSide = 16384;

// Loads a BMP file; on failure returns nothing and, when error is given, says why. The header
// is read first: a picture wider or higher than maxSide, or one whose rows the file is too
// short to hold, is refused without reading or allocating its pixels.
std::optional<RgbImage> LoadBitmapFile(const std::string& path, RowOrder order = RowOrder::BottomUp,
                                       std::string* error = nullptr, int maxSide = kMaxBitmapSide);

// Writes a 24-bit BMP file; false on failure.
bool SaveBitmapFile(const std::string& path, const RgbImage& image);

}  // namespace platform
