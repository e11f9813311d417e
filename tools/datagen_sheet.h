// Drawing the sample data's texture sheets: a sheet's colour picture, mask and tile rectangles
// (one tile after another on shelves, or placed by hand), boxes, discs and outlined text in a
// small 5 x 7 font, a palette of placeholder colours and a numbered placeholder picture. Every
// sheet generator (sprite sheets, enemy sheets, level tilesets) draws with these.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "datagen.h"
#include "platform/bitmap.h"

namespace datagen {

// A 5 x 7 pixel font for character codes 32 to 90, five columns per glyph, bit 0 at the top.
constexpr std::array<std::array<uint8_t, 5>, 59> kFont5x7 = {{
    {0x00, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x5F, 0x00, 0x00}, {0x00, 0x07, 0x00, 0x07, 0x00},
    {0x14, 0x7F, 0x14, 0x7F, 0x14}, {0x24, 0x2A, 0x7F, 0x2A, 0x12}, {0x23, 0x13, 0x08, 0x64, 0x62},
    {0x36, 0x49, 0x56, 0x20, 0x50}, {0x00, 0x08, 0x07, 0x03, 0x00}, {0x00, 0x1C, 0x22, 0x41, 0x00},
    {0x00, 0x41, 0x22, 0x1C, 0x00}, {0x2A, 0x1C, 0x7F, 0x1C, 0x2A}, {0x08, 0x08, 0x3E, 0x08, 0x08},
    {0x00, 0x40, 0x30, 0x00, 0x00}, {0x08, 0x08, 0x08, 0x08, 0x08}, {0x00, 0x00, 0x60, 0x60, 0x00},
    {0x20, 0x10, 0x08, 0x04, 0x02}, {0x3E, 0x51, 0x49, 0x45, 0x3E}, {0x00, 0x42, 0x7F, 0x40, 0x00},
    {0x72, 0x49, 0x49, 0x49, 0x46}, {0x21, 0x41, 0x49, 0x4D, 0x33}, {0x18, 0x14, 0x12, 0x7F, 0x10},
    {0x27, 0x45, 0x45, 0x45, 0x39}, {0x3C, 0x4A, 0x49, 0x49, 0x31}, {0x41, 0x21, 0x11, 0x09, 0x07},
    {0x36, 0x49, 0x49, 0x49, 0x36}, {0x46, 0x49, 0x49, 0x29, 0x1E}, {0x00, 0x00, 0x14, 0x00, 0x00},
    {0x00, 0x40, 0x34, 0x00, 0x00}, {0x00, 0x08, 0x14, 0x22, 0x41}, {0x14, 0x14, 0x14, 0x14, 0x14},
    {0x00, 0x41, 0x22, 0x14, 0x08}, {0x02, 0x01, 0x59, 0x09, 0x06}, {0x3E, 0x41, 0x5D, 0x59, 0x4E},
    {0x7C, 0x12, 0x11, 0x12, 0x7C}, {0x7F, 0x49, 0x49, 0x49, 0x36}, {0x3E, 0x41, 0x41, 0x41, 0x22},
    {0x7F, 0x41, 0x41, 0x41, 0x3E}, {0x7F, 0x49, 0x49, 0x49, 0x41}, {0x7F, 0x09, 0x09, 0x09, 0x01},
    {0x3E, 0x41, 0x41, 0x51, 0x73}, {0x7F, 0x08, 0x08, 0x08, 0x7F}, {0x00, 0x41, 0x7F, 0x41, 0x00},
    {0x20, 0x40, 0x41, 0x3F, 0x01}, {0x7F, 0x08, 0x14, 0x22, 0x41}, {0x7F, 0x40, 0x40, 0x40, 0x40},
    {0x7F, 0x02, 0x1C, 0x02, 0x7F}, {0x7F, 0x04, 0x08, 0x10, 0x7F}, {0x3E, 0x41, 0x41, 0x41, 0x3E},
    {0x7F, 0x09, 0x09, 0x09, 0x06}, {0x3E, 0x41, 0x51, 0x21, 0x5E}, {0x7F, 0x09, 0x19, 0x29, 0x46},
    {0x26, 0x49, 0x49, 0x49, 0x32}, {0x03, 0x01, 0x7F, 0x01, 0x03}, {0x3F, 0x40, 0x40, 0x40, 0x3F},
    {0x1F, 0x20, 0x40, 0x20, 0x1F}, {0x3F, 0x40, 0x38, 0x40, 0x3F}, {0x63, 0x14, 0x08, 0x14, 0x63},
    {0x03, 0x04, 0x78, 0x04, 0x03}, {0x61, 0x59, 0x49, 0x4D, 0x43},
}};
constexpr std::array<uint8_t, 5> kTilde = {0x08, 0x04, 0x08, 0x10, 0x08};

inline const std::array<uint8_t, 5>& GlyphColumns(int code) {
  static const std::array<uint8_t, 5> blank{};
  if (code == '~') return kTilde;
  if (code >= 'a' && code <= 'z') code -= 32;
  if (code < 32 || code > 90) return blank;
  return kFont5x7[static_cast<std::size_t>(code - 32)];
}

// The columns a glyph really uses (at least one), so the font is proportional.
inline void GlyphSpan(int code, int* first, int* count) {
  const auto& columns = GlyphColumns(code);
  int lo = 0, hi = 4;
  while (lo < 5 && columns[static_cast<std::size_t>(lo)] == 0) ++lo;
  while (hi >= 0 && columns[static_cast<std::size_t>(hi)] == 0) --hi;
  if (lo > hi) {
    *first = 0;
    *count = 3;
  } else {
    *first = lo;
    *count = hi - lo + 1;
  }
}

struct Rgb {
  uint8_t R, G, B;
};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kOutline{20, 16, 24};

struct Rect {
  int X, Y, W, H, HotX, HotY;
};

// One sheet being drawn: the colour picture and the mask, rows from the top, and its tiles in
// tile order. Tiles are placed on shelves, left to right, with a gap of two pixels.
class Sheet {
 public:
  Sheet(int width, int height) : width_(width), height_(height) {
    colour_.Width = mask_.Width = width;
    colour_.Height = mask_.Height = height;
    colour_.Order = mask_.Order = platform::RowOrder::TopDown;
    colour_.Pixels.assign(static_cast<std::size_t>(width) * height * 3, 0);
    mask_.Pixels.assign(static_cast<std::size_t>(width) * height * 3, 0);
  }

  // Adds a tile of w x h at the next free place and returns its rectangle.
  Rect Add(int w, int h, int hotX, int hotY) {
    if (shelfX_ + w > width_) {
      shelfY_ += shelfHeight_ + kGap;
      shelfX_ = shelfLeft_;
      shelfHeight_ = 0;
    }
    if (shelfX_ + w > width_ || shelfY_ + h > height_) {
      throw std::runtime_error("sheet too small for its tiles (tile " + std::to_string(tiles_.size() + 1) + ")");
    }
    Rect rect{shelfX_, shelfY_, w, h, hotX, hotY};
    shelfX_ += w + kGap;
    shelfHeight_ = std::max(shelfHeight_, h);
    tiles_.push_back(rect);
    return rect;
  }
  // Adds a tile at a chosen place (big pictures laid out by hand).
  Rect AddAt(int x, int y, int w, int h, int hotX, int hotY) {
    Rect rect{x, y, w, h, hotX, hotY};
    tiles_.push_back(rect);
    return rect;
  }
  // Moves the shelf below everything placed by hand.
  void StartShelvesAt(int x, int y, int width) {
    shelfX_ = x;
    shelfY_ = y;
    shelfLeft_ = x;
    shelfHeight_ = 0;
    width_ = x + width;
  }

  // A pixel covering what lies below by coverage (0-255) in a colour; premultiplied.
  void Plot(int x, int y, Rgb c, int coverage = 255) {
    if (x < 0 || y < 0 || x >= colour_.Width || y >= colour_.Height) return;
    coverage = std::clamp(coverage, 0, 255);
    const std::size_t at = (static_cast<std::size_t>(y) * colour_.Width + x) * 3;
    // Over what is already there: the new cover on top of the old.
    const int old = mask_.Pixels[at];
    const int cover = coverage + old * (255 - coverage) / 255;
    const uint8_t rgb[3] = {c.R, c.G, c.B};
    for (int k = 0; k < 3; ++k) {
      const int value = rgb[k] * coverage / 255 + colour_.Pixels[at + k] * (255 - coverage) / 255;
      colour_.Pixels[at + k] = static_cast<uint8_t>(value);
      mask_.Pixels[at + k] = static_cast<uint8_t>(cover);
    }
  }

  void Fill(int x, int y, int w, int h, Rgb c, int coverage = 255) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Plot(i, j, c, coverage);
  }
  void Frame(int x, int y, int w, int h, Rgb c) {
    Fill(x, y, w, 1, c);
    Fill(x, y + h - 1, w, 1, c);
    Fill(x, y, 1, h, c);
    Fill(x + w - 1, y, 1, h, c);
  }
  // A filled box with a dark outline.
  void Box(const Rect& r, Rgb c) {
    Fill(r.X, r.Y, r.W, r.H, c);
    Frame(r.X, r.Y, r.W, r.H, kOutline);
  }
  // A disc, soft edged when soft (coverage falling to 0 at the rim).
  void Disc(double cx, double cy, double radius, Rgb c, bool soft) {
    for (int j = static_cast<int>(cy - radius) - 1; j <= static_cast<int>(cy + radius) + 1; ++j) {
      for (int i = static_cast<int>(cx - radius) - 1; i <= static_cast<int>(cx + radius) + 1; ++i) {
        const double d = std::hypot(i + 0.5 - cx, j + 0.5 - cy);
        if (d > radius) continue;
        Plot(i, j, c, soft ? static_cast<int>(255 * (1 - d / radius)) : 255);
      }
    }
  }
  // Text in the 5 x 7 font, each font pixel a size x size block, with a one-pixel outline.
  void Text(int x, int y, const std::string& text, int size, Rgb c) {
    for (int pass = 0; pass < 2; ++pass) {
      int pen = x;
      for (char ch : text) {
        int first = 0, count = 0;
        GlyphSpan(static_cast<unsigned char>(ch), &first, &count);
        const auto& columns = GlyphColumns(static_cast<unsigned char>(ch));
        for (int col = 0; col < count; ++col) {
          for (int row = 0; row < 8; ++row) {
            if ((columns[static_cast<std::size_t>(first + col)] >> row & 1) == 0) continue;
            const int px = pen + col * size;
            const int py = y + row * size;
            if (pass == 0) {
              Fill(px - 1, py - 1, size + 2, size + 2, kOutline);
            } else {
              Fill(px, py, size, size, c);
            }
          }
        }
        pen += (count + 1) * size;
      }
    }
  }

  void Save(const std::string& base) const {
    std::filesystem::create_directories(std::filesystem::path(base).parent_path());
    if (!platform::SaveBitmapFile(base + ".tex", colour_) || !platform::SaveBitmapFile(base + ".bin", mask_)) {
      throw std::runtime_error("cannot write " + base);
    }
    std::vector<uint8_t> rsc;
    PutLE16(rsc, colour_.Width);
    PutLE16(rsc, colour_.Height);
    for (const Rect& r : tiles_) {
      for (int value : {r.X, r.Y, r.W, r.H, r.HotX, r.HotY}) PutLE16(rsc, value);
    }
    WriteBytes(base + ".rsc", rsc);
  }

  std::size_t TileCount() const { return tiles_.size(); }

 private:
  static constexpr int kGap = 2;
  int width_, height_;
  int shelfX_ = 0, shelfY_ = 0, shelfLeft_ = 0, shelfHeight_ = 0;
  platform::RgbImage colour_, mask_;
  std::vector<Rect> tiles_;
};

inline Rgb Hue(int index) {
  static constexpr Rgb kPalette[] = {{230, 80, 60},  {80, 200, 90},  {70, 130, 240}, {240, 200, 60},
                                     {200, 90, 220}, {60, 210, 210}, {250, 140, 40}, {160, 160, 170}};
  return kPalette[index % 8];
}

// A small picture with a number on it: a placeholder for an effect or a shot frame.
inline void NumberedPicture(Sheet& sheet, int w, int h, int number, Rgb c, bool round) {
  const Rect r = sheet.Add(w, h, w / 2, h / 2);
  if (round) {
    sheet.Disc(r.X + w / 2.0, r.Y + h / 2.0, std::min(w, h) / 2.0, kOutline, false);
    sheet.Disc(r.X + w / 2.0, r.Y + h / 2.0, std::min(w, h) / 2.0 - 1, c, false);
  } else {
    sheet.Box(r, c);
  }
  const std::string label = std::to_string(number);
  sheet.Text(r.X + 2, r.Y + 2, label, 1, kWhite);
}

}  // namespace datagen
