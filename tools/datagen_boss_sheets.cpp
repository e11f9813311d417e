// The bosses' picture sheets, sprites/textures/e<type>.*, loaded when a boss first enters (they
// are not listed in loadfile.ini). Placeholder art of our own: every picture is a body in the
// boss's colours with a darker head, its number on it and the 8 x 8 badge of the boss's
// signature colour, hot spot at the middle of its feet; the pictures the boss's shots use are
// small and centred instead. Each row of kBossSheets is one sheet.
#include <string>

#include "datagen.h"
#include "datagen_bosses.h"
#include "datagen_sheet.h"

namespace datagen {
namespace {

struct TBossSheet {
  int16_t EnemyType;
  int Pictures;    // offsets 0 .. Pictures - 1
  int Width;       // of a body picture, 80 to 200
  int Height;
  int SheetHeight;  // the sheet is 1024 wide
  uint8_t BodyR, BodyG, BodyB;
  int ShotFirst, ShotLast;    // offsets of the shots' pictures (0, -1: none)
  int ShotFirst2, ShotLast2;  // a second range
};

constexpr TBossSheet kBossSheets[] = {
    // warrior: claws, leap, knock-down, death.
    {1001, 32, 100, 96, 512, 150, 60, 70, 0, -1, 0, -1},
    // scythe alien: slash, dash, spin, death.
    {1002, 29, 90, 92, 512, 70, 120, 90, 0, -1, 0, -1},
    // hydra: 11-14 its spit in flight and splashing.
    {1003, 21, 140, 110, 512, 90, 80, 130, 11, 14, 0, -1},
    // mech: 12 a muzzle flash, 20-23 a bullet burst on the floor.
    {1004, 24, 100, 160, 512, 120, 120, 130, 12, 12, 20, 23},
    // spider: 21 the web strand, 22-25 an egg falling and bursting.
    {1005, 31, 140, 80, 512, 80, 70, 90, 21, 25, 0, -1},
    // general: 17 a bullet, 32-33 a grenade spinning.
    {1006, 34, 80, 110, 512, 90, 100, 70, 17, 17, 32, 33},
    // MadDog2: 38-44 the barrage's explosions, 45-50 its signal flash.
    {1007, 51, 90, 120, 1024, 140, 60, 50, 38, 50, 0, -1},
    // MadDog3: 13-14 a missile, 15-17 a grenade, 18-20 flames, 21 a fireball, 28 the beam.
    {1008, 33, 180, 170, 1024, 110, 40, 50, 13, 21, 28, 28},
};

constexpr int kSheetWidth = 1024;
constexpr int kShotSize = 24;
constexpr int kBadge = 8;

Rgb Darker(Rgb c) { return {static_cast<uint8_t>(c.R / 2), static_cast<uint8_t>(c.G / 2), static_cast<uint8_t>(c.B / 2)}; }

void GenerateBossSheet(const std::string& base, const TBossSheet& spec) {
  const TBossColour signature = BossColour(spec.EnemyType);
  const Rgb badge{signature.R, signature.G, signature.B};
  const Rgb body{spec.BodyR, spec.BodyG, spec.BodyB};
  Sheet sheet(kSheetWidth, spec.SheetHeight);
  for (int n = 0; n < spec.Pictures; ++n) {
    const bool shot = (n >= spec.ShotFirst && n <= spec.ShotLast) || (n >= spec.ShotFirst2 && n <= spec.ShotLast2);
    if (shot) {
      const Rect r = sheet.Add(kShotSize, kShotSize, kShotSize / 2, kShotSize / 2);
      sheet.Box(r, body);
      sheet.Fill(r.X + 2, r.Y + 2, kBadge, kBadge, badge);
      sheet.Text(r.X + 3, r.Y + 12, std::to_string(n), 1, kWhite);
      continue;
    }
    // The body leans a little with the picture's number so that poses differ; the head sits
    // on its front (right) side; the legs stand on the bottom row.
    const int w = spec.Width, h = spec.Height;
    const Rect r = sheet.Add(w, h, w / 2, h - 1);
    const int lean = n % 5 - 2;
    const int legs = h / 5;
    sheet.Fill(r.X + w / 4 + lean, r.Y + h - legs, w / 6, legs, Darker(body));
    sheet.Fill(r.X + w - w / 4 - w / 6 + lean, r.Y + h - legs, w / 6, legs, Darker(body));
    sheet.Box({r.X + 4 + lean, r.Y + h / 4, w - 8, h - h / 4 - legs, 0, 0}, body);
    sheet.Box({r.X + w - w / 3, r.Y + 2, w / 3 - 2, h / 4, 0, 0}, Darker(body));
    sheet.Fill(r.X + 10 + lean, r.Y + h / 4 + 6, kBadge, kBadge, badge);
    sheet.Text(r.X + 24 + lean, r.Y + h / 4 + 6, std::to_string(n), 2, kWhite);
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
