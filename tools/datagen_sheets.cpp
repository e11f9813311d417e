// The texture sheets of the sample data: the sprite sheets listed in
// sprites/textures/loadfile.ini and the level tilesets level/textures/<n>.*.
//
// Every sheet is a power-of-two colour picture (.tex, premultiplied: black wherever the mask
// is black), its mask (.bin, white where the picture covers what lies below) and its tile
// rectangles (.rsc). The art is placeholder art, but legible: each kind of picture has its own
// colour and a dark outline, and the hero and effects tiles carry their own tile offset.
//
// Sheets, in loadfile.ini order:
//   1 system   font, status bars, ripples, particle dot, rain, cloud and small effect pictures
//   2 hero1    3 hero2    4 hero3: 128 pictures each: poses with their hot spot at the feet,
//              each carrying its pose code (see DrawPoseCode), and the effect pictures the
//              heroes' shots and blows draw, with their hot spot in the centre
//   5 effects  weapons, pickups and shots: 80 pictures, hot spot in the centre
//
// The system sheet's font: the big glyph of character code c is tile offset c - 12 and the small
// glyph the big one's offset + 26, so the two sets share offsets 46 to 110. The sheet keeps the
// big glyphs of codes 32 to 90 (blank, punctuation, digits, capitals: offsets 20 to 78) and the
// small capitals A to Z (offsets 79 to 104), which is what upper-cased labels and small text
// use; "~" is offset 148 (big) and 174 (small).
//
// Level tilesets (tiles from 1; all hot spots top-left unless said):
//   0 menu and story: 1 title picture 320x240, 2 menu header (hot spot centred), 3 item plate
//     (centred), 4 to 9 hero pictures free and taken (centred), 10 to 12 stat bars for values
//     1 to 3, 13 outro backdrop 320x240.
//   1 street: 1 night sky 256x128, 2 skyline 256x96, 3 street floor 256x64, 4 building front
//     128x128, 5 glow under the heroes 64x16 (centred), 6 lamp post, 7 crate, 8 barrel, 9 sign,
//     10 fence, 11 pillar in front, 12 cloud band, 13 neon strip, 14 door, 15 window row,
//     16 puddle, 17 and 18 neon sign lit and dim (the two phases of a blinking sign),
//     19 to 22 flood water 128x32 (four phases of a shimmer, laid over the floor), 23 steel
//     rail 64x6 (dark blue, seen in front of everything), 24 to 26 a breakable crate whole,
//     cracked and split, 28x28 (hot spot at the middle of its lower edge), 27 freight train of
//     four wagons 256x48 (the roofs a rider stands on 8 below its top edge), 28 grenade-launcher
//     stand 40x40 (hot spot at the middle of its foot).
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "datagen.h"
#include "datagen_sheet.h"

namespace datagen {
namespace {

void GenerateSystemSheet(const std::string& base) {
  Sheet sheet(512, 256);
  int offset = 0;
  auto expect = [&](int wanted) {
    if (offset != wanted) throw std::runtime_error("system sheet: tile offset " + std::to_string(offset) +
                                                   " where " + std::to_string(wanted) + " was meant");
  };
  // 0-19: impacts, sparks and shot frames.
  for (; offset < 20; ++offset) NumberedPicture(sheet, 14, 14, offset, Hue(offset), offset % 2 == 0);
  // 20-78: big glyphs of the codes 32 to 90: 5 x 7 pixels doubled, outlined, 16 high.
  auto bigGlyph = [&](int code) {
    int first = 0, count = 0;
    GlyphSpan(code, &first, &count);
    const Rect r = sheet.Add(count * 2 + 2, 16, 0, 0);
    const std::string text(1, static_cast<char>(code));
    if (code != ' ') sheet.Text(r.X + 1, r.Y + 1, text, 2, kWhite);
  };
  auto smallGlyph = [&](int code) {
    int first = 0, count = 0;
    GlyphSpan(code, &first, &count);
    const Rect r = sheet.Add(count + 2, 10, 0, 0);
    sheet.Text(r.X + 1, r.Y + 1, std::string(1, static_cast<char>(code)), 1, kWhite);
  };
  for (int code = 32; code <= 90; ++code, ++offset) bigGlyph(code);
  expect(79);
  // 79-104: small capitals.
  for (int code = 'A'; code <= 'Z'; ++code, ++offset) smallGlyph(code);
  expect(105);
  for (; offset < 107; ++offset) NumberedPicture(sheet, 14, 14, offset, Hue(offset), true);
  // 107-110: water ripples, behind a sprite (107, 108) and in front of it (109, 110).
  for (int k = 0; k < 4; ++k, ++offset) {
    const Rect r = sheet.Add(40, 10, 20, 5);
    for (int i = 0; i < 40; ++i) {
      const double wave = 5 + 3 * std::sin((i + 6 * k) * 0.45);
      const double edge = 1 - std::abs(i - 19.5) / 20;
      sheet.Plot(r.X + i, r.Y + static_cast<int>(wave), {170, 220, 255}, static_cast<int>(255 * edge));
      sheet.Plot(r.X + i, r.Y + static_cast<int>(wave) + 1, {90, 150, 220}, static_cast<int>(200 * edge));
    }
  }
  // 111-138: more effect frames for shots, impacts and enemies.
  for (; offset < 139; ++offset) NumberedPicture(sheet, 16, 16, offset, Hue(offset), offset % 3 != 0);
  // 139-146: status display. Bars have their hot spot at the left end.
  sheet.Box(sheet.Add(104, 26, 0, 0), {40, 40, 70});  // 139 panel plate
  ++offset;
  const struct {
    int w, h;
    Rgb c;
  } bars[] = {{100, 6, {230, 40, 40}},  {100, 4, {240, 200, 50}}, {80, 3, {60, 200, 240}},
              {80, 3, {240, 90, 30}},   {80, 3, {200, 80, 230}}};
  for (const auto& bar : bars) {  // 140 energy, 141 ammunition, 142 gauge, 143 low gauge, 144 power
    const Rect r = sheet.Add(bar.w, bar.h, 0, 0);
    sheet.Fill(r.X, r.Y, r.W, r.H, bar.c);
    sheet.Fill(r.X, r.Y, r.W, 1, {255, 255, 255}, 140);
    ++offset;
  }
  sheet.Box(sheet.Add(82, 6, 0, 0), {50, 50, 60});  // 145 small plate
  ++offset;
  sheet.Box(sheet.Add(300, 8, 0, 0), {50, 30, 30});  // 146 boss bar plate
  ++offset;
  expect(147);
  {
    const Rect r = sheet.Add(8, 8, 4, 4);  // 147 particle dot
    sheet.Disc(r.X + 4, r.Y + 4, 4, kWhite, true);
    ++offset;
  }
  bigGlyph('~');  // 148
  ++offset;
  // 149-156: rain, frames 0-2 falling streaks, 3-7 a splash opening out.
  for (int frame = 0; frame < 8; ++frame, ++offset) {
    const Rect r = sheet.Add(12, 12, 6, 6);
    if (frame < 3) {
      for (int k = 0; k < 8; ++k) sheet.Plot(r.X + 6 - k / 4 + frame, r.Y + 2 + k, {200, 220, 255}, 255 - k * 12);
    } else {
      const double radius = frame - 1.5;
      for (int a = 0; a < 16; ++a) {
        const double t = a * 3.14159265 / 8;
        sheet.Plot(r.X + 6 + static_cast<int>(radius * std::cos(t)), r.Y + 6 + static_cast<int>(radius * std::sin(t) / 2),
                   {200, 220, 255}, 255 - (frame - 3) * 40);
      }
    }
  }
  {
    // 157 cloud band: the weather draws it four times as wide as a view's worth of texels and
    // scrolls it by whole views, so it repeats every 80 texels and its hot spot is at the left.
    const Rect r = sheet.Add(160, 48, 0, 24);
    for (int y = 0; y < r.H; ++y) {
      for (int x = 0; x < r.W; ++x) {
        const double t = x * 2 * 3.14159265 / 80;
        const double middle = 24 + 5 * std::sin(t) + 3 * std::sin(3 * t + 1);
        const double d = std::abs(y + 0.5 - middle) / (14 + 4 * std::cos(2 * t));
        if (d < 1) sheet.Plot(r.X + x, r.Y + y, {200, 200, 215}, static_cast<int>(255 * (1 - d) * (1 - d)));
      }
    }
    ++offset;
  }
  // 158-173: spare effect frames; 174 the small "~".
  for (; offset < 174; ++offset) NumberedPicture(sheet, 14, 14, offset, Hue(offset), true);
  smallGlyph('~');
  ++offset;
  expect(175);
  sheet.Save(base);
}

// The pictures of a hero's sheet that are no pose but an effect a shot or blow draws (the
// first hero's burning swing, boomerang and blasts; the second's case, bullet, energy shot and
// flashes; the third's casing, pellet, flashes, grenade and its explosion).
bool IsHeroEffectPicture(int hero, int offset) {
  auto in = [&](int first, int last) { return offset >= first && offset <= last; };
  switch (hero) {
    case 1: return in(32, 35) || in(99, 104);
    case 2: return in(32, 33) || in(96, 97) || in(111, 114);
    default: return in(41, 43) || in(102, 104) || in(115, 122);
  }
}

// The pose code, so that a screenshot tells which pose a hero shows and which way it faces.
//
// Every pose picture (32 x 48 texels, hot spot (16, 46) at the feet) carries a strip of eight
// cells of 2 x 2 texels across its chest, texel columns 8 to 23 and rows 22 and 23: in the level
// that is x - 8 to x + 7 and 23 to 24 above the feet, in the window (the picture doubled) eight
// squares of 4 x 4 pixels whose middle 2 x 2 pixels keep their colour under linear filtering.
//   - The marker cell, pure yellow (255, 255, 0), lies on the side the hero faces: at the right
//     end (columns 22-23) in the sheet, so at the left end when the picture is mirrored.
//   - Then, going away from the marker, the pose's offset on the sheet in 7 bits, the highest
//     (64) first: pure magenta (255, 0, 255) for a 1, pure cyan (0, 255, 255) for a 0.
// No other picture of the sample data uses these three colours. Reading a screenshot: find the
// yellow square, then read the seven squares beside it, 4 pixels apart, away from it; the
// hero faces right when they lie to the left of the marker. The effect pictures of the sheet
// (IsHeroEffectPicture) carry no code.
constexpr Rgb kPoseMarker{255, 255, 0};
constexpr Rgb kPoseBitSet{255, 0, 255};
constexpr Rgb kPoseBitClear{0, 255, 255};

void DrawPoseCode(Sheet& sheet, const Rect& r, int pose) {
  sheet.Fill(r.X + 22, r.Y + 22, 2, 2, kPoseMarker);
  for (int bit = 6; bit >= 0; --bit) {
    const int cell = bit;  // the highest bit next to the marker, the lowest at the far end
    sheet.Fill(r.X + 8 + 2 * cell, r.Y + 22, 2, 2, (pose >> bit & 1) != 0 ? kPoseBitSet : kPoseBitClear);
  }
}

// A hero pose: a figure in the hero's colours, the pose number on its chest and the pose code
// under it. Hot spot at the feet. The poses lean and reach differently so that animations can
// be told apart.
void GenerateHeroSheet(const std::string& base, int hero) {
  const Rgb body = hero == 1 ? Rgb{60, 110, 230} : hero == 2 ? Rgb{220, 60, 60} : Rgb{70, 190, 80};
  const Rgb skin{240, 200, 160};
  Sheet sheet(512, 512);
  for (int pose = 0; pose < 128; ++pose) {
    if (IsHeroEffectPicture(hero, pose)) {
      NumberedPicture(sheet, 24, 24, pose, Hue(pose + hero), pose % 2 == 0);
      continue;
    }
    const Rect r = sheet.Add(32, 48, 16, 46);
    const int lean = pose % 5 - 2;
    const int reach = pose % 7;
    // Legs, body, arm, head.
    sheet.Fill(r.X + 10 + lean, r.Y + 30, 5, 16, {40, 40, 50});
    sheet.Fill(r.X + 17 + lean, r.Y + 30, 5, 16, {40, 40, 50});
    sheet.Box({r.X + 9 + lean, r.Y + 12, 14, 20, 0, 0}, body);
    sheet.Fill(r.X + 22 + lean, r.Y + 14 + reach, 4 + reach, 4, skin);
    sheet.Disc(r.X + 16 + lean, r.Y + 7, 6, kOutline, false);
    sheet.Disc(r.X + 16 + lean, r.Y + 7, 5, skin, false);
    sheet.Text(r.X + 10 + lean, r.Y + 13, std::to_string(pose), 1, kWhite);
    DrawPoseCode(sheet, r, pose);
  }
  sheet.Save(base);
}

void GenerateEffectsSheet(const std::string& base) {
  Sheet sheet(256, 256);
  for (int offset = 0; offset < 80; ++offset) {
    NumberedPicture(sheet, 20, 20, offset, Hue(offset + 3), offset % 4 == 0);
  }
  sheet.Save(base);
}

void GenerateMenuTileset(const std::string& base) {
  Sheet sheet(512, 512);
  // 1 title picture: sky, horizon and the name.
  const Rect title = sheet.AddAt(0, 0, 320, 240, 0, 0);
  for (int y = 0; y < 240; ++y) {
    sheet.Fill(title.X, title.Y + y, 320, 1, {static_cast<uint8_t>(20 + y / 6), 10, static_cast<uint8_t>(60 + y / 3)});
  }
  sheet.Fill(0, 170, 320, 3, {255, 170, 60});
  sheet.Text(70, 80, "VANTREL", 6, {240, 80, 50});
  // 2 menu header, 3 item plate, both centred.
  sheet.StartShelvesAt(322, 0, 190);
  const Rect header = sheet.Add(160, 32, 80, 16);
  sheet.Box(header, {90, 40, 120});
  sheet.Text(header.X + 40, header.Y + 9, "VANTREL", 2, kWhite);
  // The plate holds the longest caption, "Difficulty: Normal" (174 units).
  sheet.Box(sheet.Add(184, 24, 92, 12), {40, 60, 110});
  // 4-9: heroes 1 to 3, free and taken. Drawn at y 185 of the hero choice, they end above its
  // stat bars (from y 195) and start below the players' cursors (y 130 and 150).
  for (int hero = 1; hero <= 3; ++hero) {
    for (int taken = 0; taken < 2; ++taken) {
      const Rect r = sheet.Add(40, 32, 20, 24);
      const Rgb c = hero == 1 ? Rgb{60, 110, 230} : hero == 2 ? Rgb{220, 60, 60} : Rgb{70, 190, 80};
      sheet.Box(r, taken ? Rgb{static_cast<uint8_t>(c.R / 3), static_cast<uint8_t>(c.G / 3), static_cast<uint8_t>(c.B / 3)} : c);
      sheet.Text(r.X + 15, r.Y + 9, std::to_string(hero), 2, taken ? Rgb{120, 120, 120} : kWhite);
    }
  }
  // 10-12: stat bars for the values 1, 2 and 3.
  for (int value = 1; value <= 3; ++value) {
    const Rect r = sheet.Add(10 * value, 8, 0, 0);
    sheet.Box(r, {240, 200, 60});
  }
  // 13 outro backdrop.
  const Rect outro = sheet.AddAt(0, 242, 320, 240, 0, 0);
  for (int y = 0; y < 240; ++y) {
    sheet.Fill(outro.X, outro.Y + y, 320, 1, {static_cast<uint8_t>(90 - y / 4), static_cast<uint8_t>(40 + y / 5), 30});
  }
  sheet.Disc(outro.X + 240, outro.Y + 60, 30, {255, 220, 120}, false);
  sheet.Text(outro.X + 100, outro.Y + 180, "THE END", 3, kWhite);
  sheet.Save(base);
}

void GenerateStreetTileset(const std::string& base) {
  Sheet sheet(512, 512);
  // 1 night sky.
  const Rect sky = sheet.Add(256, 128, 0, 0);
  for (int y = 0; y < sky.H; ++y) {
    sheet.Fill(sky.X, sky.Y + y, sky.W, 1, {10, static_cast<uint8_t>(10 + y / 4), static_cast<uint8_t>(40 + y)});
  }
  for (int k = 0; k < 30; ++k) sheet.Plot(sky.X + (k * 67) % 256, sky.Y + (k * 37) % 100, kWhite);
  // 2 skyline: blocks of buildings with lit windows.
  const Rect skyline = sheet.Add(256, 96, 0, 0);
  for (int b = 0; b < 8; ++b) {
    const int h = 40 + (b * 29) % 50;
    const int x = skyline.X + b * 32;
    sheet.Fill(x, skyline.Y + 96 - h, 30, h, {30, 30, 50});
    for (int wy = skyline.Y + 100 - h; wy < skyline.Y + 90; wy += 8)
      for (int wx = x + 4; wx < x + 26; wx += 7) sheet.Fill(wx, wy, 3, 3, {250, 220, 120});
  }
  // 3 street floor.
  const Rect floor = sheet.Add(256, 64, 0, 0);
  sheet.Fill(floor.X, floor.Y, floor.W, floor.H, {70, 65, 70});
  sheet.Fill(floor.X, floor.Y, floor.W, 3, {140, 140, 150});
  for (int x = 0; x < 256; x += 32) sheet.Fill(floor.X + x, floor.Y + 34, 16, 2, {230, 210, 90});
  // 4 building front.
  const Rect front = sheet.Add(128, 128, 0, 0);
  sheet.Box(front, {120, 70, 60});
  for (int y = 10; y < 120; y += 24)
    for (int x = 10; x < 118; x += 28) sheet.Box({front.X + x, front.Y + y, 18, 16, 0, 0}, {60, 80, 120});
  // 5 glow under the heroes (centred, soft).
  const Rect glow = sheet.Add(64, 16, 32, 8);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 64; ++x) {
      const double d = std::hypot((x + 0.5 - 32) / 32, (y + 0.5 - 8) / 8);
      if (d < 1) sheet.Plot(glow.X + x, glow.Y + y, {120, 200, 255}, static_cast<int>(255 * (1 - d)));
    }
  // 6-16: street furniture.
  const Rect lamp = sheet.Add(16, 96, 0, 0);
  sheet.Fill(lamp.X + 6, lamp.Y + 8, 4, 88, {90, 90, 100});
  sheet.Disc(lamp.X + 8, lamp.Y + 6, 6, {255, 240, 150}, false);
  sheet.Box(sheet.Add(32, 32, 0, 0), {160, 110, 50});   // 7 crate
  sheet.Box(sheet.Add(24, 32, 0, 0), {60, 120, 70});    // 8 barrel
  {
    const Rect sign = sheet.Add(48, 24, 0, 0);           // 9 sign
    sheet.Box(sign, {200, 40, 90});
    sheet.Text(sign.X + 6, sign.Y + 8, "BAR", 1, kWhite);
  }
  {
    const Rect fence = sheet.Add(64, 32, 0, 0);          // 10 fence
    for (int x = 0; x < 64; x += 8) sheet.Fill(fence.X + x, fence.Y, 3, 32, {150, 150, 160});
    sheet.Fill(fence.X, fence.Y + 8, 64, 2, {150, 150, 160});
  }
  sheet.Box(sheet.Add(32, 128, 0, 0), {80, 80, 90});    // 11 pillar in front
  {
    const Rect band = sheet.Add(128, 32, 0, 0);          // 12 cloud band
    for (int k = 0; k < 8; ++k) sheet.Disc(band.X + 8 + k * 16, band.Y + 16, 12, {120, 120, 150}, true);
  }
  {
    const Rect neon = sheet.Add(128, 6, 0, 0);           // 13 neon strip
    sheet.Fill(neon.X, neon.Y, neon.W, neon.H, {255, 60, 200});
    sheet.Fill(neon.X, neon.Y + 2, neon.W, 2, kWhite);
  }
  {
    const Rect door = sheet.Add(32, 48, 0, 0);           // 14 door
    sheet.Box(door, {90, 50, 30});
    sheet.Fill(door.X + 24, door.Y + 24, 3, 3, {240, 200, 60});
  }
  {
    const Rect row = sheet.Add(96, 16, 0, 0);            // 15 window row
    for (int x = 0; x < 96; x += 24) sheet.Box({row.X + x, row.Y, 20, 16, 0, 0}, {250, 220, 120});
  }
  {
    const Rect puddle = sheet.Add(48, 8, 0, 0);          // 16 puddle
    for (int x = 0; x < 48; ++x)
      for (int y = 0; y < 8; ++y) {
        const double d = std::hypot((x + 0.5 - 24) / 24, (y + 0.5 - 4) / 4);
        if (d < 1) sheet.Plot(puddle.X + x, puddle.Y + y, {60, 90, 140}, static_cast<int>(230 * (1 - d * d)));
      }
  }
  for (int lit = 1; lit >= 0; --lit) {                   // 17 neon sign lit, 18 dim
    const Rect sign = sheet.Add(64, 20, 0, 0);
    sheet.Box(sign, {40, 20, 50});
    const Rgb glow = lit ? Rgb{255, 90, 220} : Rgb{90, 40, 80};
    sheet.Frame(sign.X + 2, sign.Y + 2, sign.W - 4, sign.H - 4, glow);
    sheet.Text(sign.X + 10, sign.Y + 6, "HOTEL", 1, lit ? kWhite : Rgb{110, 90, 110});
  }
  for (int phase = 0; phase < 4; ++phase) {               // 19-22 flood water, beside the skyline
    const Rect water = sheet.AddAt(258, phase * 34, 128, 32, 0, 0);
    for (int y = 0; y < water.H; ++y)
      for (int x = 0; x < water.W; ++x) {
        // Half covering, with light crests that travel a quarter of a wave each phase.
        const double crest = std::sin((x + phase * 8) * 2 * 3.14159265 / 32 + y * 0.7);
        const Rgb c = crest > 0.85 ? Rgb{150, 200, 240} : Rgb{40, 80, 140};
        sheet.Plot(water.X + x, water.Y + y, c, crest > 0.85 ? 200 : 130);
      }
  }
  {
    const Rect rail = sheet.Add(64, 6, 0, 0);            // 23 steel rail
    sheet.Fill(rail.X, rail.Y, rail.W, rail.H, {20, 60, 110});
    sheet.Fill(rail.X, rail.Y + 1, rail.W, 1, {60, 110, 170});
  }
  // 24-26 a breakable crate whole, cracked and split: the hit and burst pictures follow the
  // whole one. Hot spot at the middle of the lower edge, where the crate stands. They sit in
  // the free corner right of the flood water, as the shelves below are full.
  for (int damage = 0; damage < 3; ++damage) {
    const Rect crate = sheet.AddAt(390 + damage * 30, 0, 28, 28, 14, 27);
    sheet.Box(crate, {170, 115, 55});
    sheet.Frame(crate.X + 3, crate.Y + 3, crate.W - 6, crate.H - 6, {120, 80, 35});
    if (damage >= 1) {
      // A crack from the top edge down to the middle.
      for (int k = 0; k < 13; ++k) sheet.Fill(crate.X + 9 + k / 3 + (k % 2), crate.Y + k, 2, 1, kOutline);
    }
    if (damage >= 2) {
      // Split through: a dark gap from top to bottom.
      for (int k = 0; k < 28; ++k) sheet.Fill(crate.X + 12 + (k / 4) % 3, crate.Y + k, 3, 1, {10, 8, 12});
    }
  }
  {
    // 27 freight train: four wagons of 64 on their wheels, the roofs 8 below the top edge, in
    // the free band under the street floor.
    const Rect train = sheet.AddAt(0, 294, 256, 48, 0, 0);
    for (int w = 0; w < 4; ++w) {
      const int x = train.X + w * 64;
      sheet.Box({x + 2, train.Y + 8, 60, 30, 0, 0}, w % 2 == 0 ? Rgb{130, 70, 40} : Rgb{90, 100, 60});
      sheet.Fill(x + 2, train.Y + 8, 60, 2, {180, 170, 150});       // the roof a rider stands on
      for (int rib = 10; rib < 60; rib += 12) sheet.Fill(x + 2 + rib, train.Y + 12, 2, 24, {60, 40, 30});
      sheet.Fill(x, train.Y + 37, 64, 3, {40, 40, 45});              // the coupling bar
      for (int wheel : {12, 50}) {
        sheet.Disc(x + wheel, train.Y + 42, 6, kOutline, false);
        sheet.Disc(x + wheel, train.Y + 42, 4, {110, 110, 120}, false);
      }
    }
  }
  {
    // 28 grenade-launcher stand: a tripod carrying a fat tube that points up to the right, in
    // the free corner below the crates.
    const Rect stand = sheet.AddAt(392, 32, 40, 40, 20, 39);
    const Rgb steel{95, 105, 95};
    for (int k = 0; k < 18; ++k) {
      sheet.Fill(stand.X + 19 - k / 2, stand.Y + 22 + k, 2, 1, steel);  // the legs
      sheet.Fill(stand.X + 19 + k / 2, stand.Y + 22 + k, 2, 1, steel);
    }
    sheet.Fill(stand.X + 19, stand.Y + 22, 2, 18, steel);
    for (int k = 0; k < 24; ++k) sheet.Fill(stand.X + 6 + k, stand.Y + 24 - k / 2, 9, 5, {70, 90, 50});  // the tube
    sheet.Fill(stand.X + 29, stand.Y + 9, 6, 8, kOutline);  // its muzzle
    sheet.Fill(stand.X + 15, stand.Y + 20, 6, 4, {200, 170, 60});  // the sight
  }
  sheet.Save(base);
}

void GenerateAllSheets(const std::string& root) {
  const std::string sprites = root + "sprites/textures/";
  GenerateSystemSheet(sprites + "system");
  GenerateHeroSheet(sprites + "hero1", 1);
  GenerateHeroSheet(sprites + "hero2", 2);
  GenerateHeroSheet(sprites + "hero3", 3);
  GenerateEffectsSheet(sprites + "effects");
  WriteText(sprites + "loadfile.ini", {"system", "hero1", "hero2", "hero3", "effects", ""});
  const std::string level = root + "level/textures/";
  GenerateMenuTileset(level + "0");
  GenerateStreetTileset(level + "1");
}


}  // namespace

void GenerateSheets(const std::string& root) {
  try {
    GenerateAllSheets(root);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(std::string("sheets: ") + error.what());
  }
}

}  // namespace datagen

