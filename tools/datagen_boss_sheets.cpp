// The bosses' picture sheets, sprites/textures/e<type>.*, loaded when a boss first enters (they
// are not listed in loadfile.ini). Placeholder art of our own: every picture is a body in the
// boss's colours with a darker head, its number on it and the 8 x 8 badge of the boss's
// signature colour, hot spot at the middle of its feet; the pictures the boss's shots use are
// small and centred instead. Each row of kBossSheets is one sheet.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "datagen.h"
#include "datagen_bosses.h"
#include "platform/bitmap.h"

namespace datagen {
namespace {

struct TBossSheet {
  int16_t EnemyType;
  int Pictures;    // offsets 0 .. Pictures - 1
  int Width;       // of a body picture, 80 to 200
  int Height;
  int SheetHeight; // the sheet is 1024 wide
  uint8_t BodyR, BodyG, BodyB;
  int ShotFirst, ShotLast;    // offsets of the shots' pictures (0, -1: none)
  int ShotFirst2, ShotLast2;  // a second range
};

constexpr TBossSheet kBossSheets[] = {
    // warrior: claws, leap, knock-down, death.
    {1001, 32, 100, 110, 512, 150, 60, 70, 0, -1, 0, -1},
    // scythe alien: slash, dash, spin, death.
    {1002, 29, 100, 100, 512, 70, 120, 90, 0, -1, 0, -1},
    // hydra: 11-14 its spit in flight and splashing.
    {1003, 21, 140, 110, 512, 90, 80, 130, 11, 14, 0, -1},
    // mech: 12 a muzzle flash, 20-23 a bullet burst on the floor.
    {1004, 24, 100, 160, 512, 120, 120, 130, 12, 12, 20, 23},
    // spider: 21 the web strand, 22-25 an egg falling and bursting.
    {1005, 31, 140, 90, 512, 60, 60, 70, 21, 25, 0, -1},
};

constexpr int kSheetWidth = 1024;
constexpr int kGap = 2;
constexpr int kShotSize = 24;
constexpr int kBadge = 8;

// Digits 0-9 in a 3 x 5 font, rows from the top, bit 2 the left column.
constexpr uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

struct Rgb {
  uint8_t R, G, B;
};

class BossSheet {
 public:
  explicit BossSheet(int height) {
    colour_.Width = mask_.Width = kSheetWidth;
    colour_.Height = mask_.Height = height;
    colour_.Order = mask_.Order = platform::RowOrder::TopDown;
    colour_.Pixels.assign(static_cast<std::size_t>(kSheetWidth) * height * 3, 0);
    mask_.Pixels.assign(colour_.Pixels.size(), 0);
  }

  // The next place on the shelves for a w x h picture.
  void Place(int w, int h, int* x, int* y) {
    if (shelfX_ + w > kSheetWidth) {
      shelfY_ += shelfHeight_ + kGap;
      shelfX_ = 0;
      shelfHeight_ = 0;
    }
    if (shelfY_ + h > colour_.Height) throw std::runtime_error("boss sheet too small");
    *x = shelfX_;
    *y = shelfY_;
    shelfX_ += w + kGap;
    shelfHeight_ = std::max(shelfHeight_, h);
  }

  void Fill(int x, int y, int w, int h, Rgb c) {
    for (int j = std::max(y, 0); j < std::min(y + h, colour_.Height); ++j) {
      for (int i = std::max(x, 0); i < std::min(x + w, colour_.Width); ++i) {
        const std::size_t at = (static_cast<std::size_t>(j) * colour_.Width + i) * 3;
        colour_.Pixels[at] = c.R;
        colour_.Pixels[at + 1] = c.G;
        colour_.Pixels[at + 2] = c.B;
        mask_.Pixels[at] = mask_.Pixels[at + 1] = mask_.Pixels[at + 2] = 255;
      }
    }
  }

  // A number in the digit font, each font pixel a scale x scale block.
  void Number(int x, int y, int value, int scale, Rgb c) {
    const std::string digits = std::to_string(value);
    for (char d : digits) {
      const uint8_t* rows = kDigits[d - '0'];
      for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 3; ++col) {
          if ((rows[row] >> (2 - col) & 1) != 0) Fill(x + col * scale, y + row * scale, scale, scale, c);
        }
      }
      x += 4 * scale;
    }
  }

  void AddTile(int x, int y, int w, int h, int hotX, int hotY) {
    for (int value : {x, y, w, h, hotX, hotY}) PutLE16(rsc_, value);
    ++tiles_;
  }

  void Save(const std::string& base) {
    if (!platform::SaveBitmapFile(base + ".tex", colour_) || !platform::SaveBitmapFile(base + ".bin", mask_)) {
      throw std::runtime_error("cannot write " + base);
    }
    std::vector<uint8_t> rsc;
    PutLE16(rsc, colour_.Width);
    PutLE16(rsc, colour_.Height);
    rsc.insert(rsc.end(), rsc_.begin(), rsc_.end());
    WriteBytes(base + ".rsc", rsc);
  }

 private:
  platform::RgbImage colour_, mask_;
  std::vector<uint8_t> rsc_;
  int tiles_ = 0;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

constexpr Rgb kOutline{20, 16, 24};
constexpr Rgb kWhite{255, 255, 255};

Rgb Darker(Rgb c) { return {static_cast<uint8_t>(c.R / 2), static_cast<uint8_t>(c.G / 2), static_cast<uint8_t>(c.B / 2)}; }

void GenerateBossSheet(const std::string& base, const TBossSheet& spec) {
  const TBossColour signature = BossColour(spec.EnemyType);
  const Rgb badge{signature.R, signature.G, signature.B};
  const Rgb body{spec.BodyR, spec.BodyG, spec.BodyB};
  BossSheet sheet(spec.SheetHeight);
  for (int n = 0; n < spec.Pictures; ++n) {
    const bool shot = (n >= spec.ShotFirst && n <= spec.ShotLast) || (n >= spec.ShotFirst2 && n <= spec.ShotLast2);
    const int w = shot ? kShotSize : spec.Width;
    const int h = shot ? kShotSize : spec.Height;
    int x = 0, y = 0;
    sheet.Place(w, h, &x, &y);
    if (shot) {
      sheet.Fill(x, y, w, h, kOutline);
      sheet.Fill(x + 1, y + 1, w - 2, h - 2, body);
      sheet.Fill(x + 2, y + 2, kBadge, kBadge, badge);
      sheet.Number(x + 2, y + 12, n, 1, kWhite);
      sheet.AddTile(x, y, w, h, w / 2, h / 2);
      continue;
    }
    // The body leans a little with the picture's number so that poses differ; the head sits
    // on its front (right) side; the legs stand on the bottom row.
    const int lean = n % 5 - 2;
    const int legs = h / 5;
    sheet.Fill(x + w / 4 + lean, y + h - legs, w / 6, legs, Darker(body));
    sheet.Fill(x + w - w / 4 - w / 6 + lean, y + h - legs, w / 6, legs, Darker(body));
    sheet.Fill(x + 4 + lean, y + h / 4, w - 8, h - h / 4 - legs, kOutline);
    sheet.Fill(x + 5 + lean, y + h / 4 + 1, w - 10, h - h / 4 - legs - 2, body);
    sheet.Fill(x + w - w / 3, y + 2, w / 3 - 2, h / 4, kOutline);
    sheet.Fill(x + w - w / 3 + 1, y + 3, w / 3 - 4, h / 4 - 2, Darker(body));
    sheet.Fill(x + 10 + lean, y + h / 4 + 6, kBadge, kBadge, badge);
    sheet.Number(x + 22 + lean, y + h / 4 + 6, n, 3, kWhite);
    sheet.AddTile(x, y, w, h, w / 2, h - 1);
  }
  sheet.Save(base);
}

}  // namespace

void GenerateBossSheets(const std::string& root) {
  for (const TBossSheet& spec : kBossSheets) {
    GenerateBossSheet(root + "sprites/textures/e" + std::to_string(spec.EnemyType), spec);
  }
}

}  // namespace datagen
