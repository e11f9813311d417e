// The enemy kinds' picture sets: sprites/textures/e<type>.* for the thirteen kinds, loaded by
// the game the first time an enemy of the type enters (they are not in loadfile.ini).
//
// Every picture of a kind is a figure in the kind's own colour with its hot spot at the feet,
// labelled with the type at the top and its offset on the chest, so a screenshot tells kind and
// picture. The offsets a kind's shots draw (the spit alien's blob, the rough rider's aimed shot,
// the exploding alien's blast, the marine's lobbed grenade, the sergeant's grenade) are round
// shot pictures in the kind's colour, their hot spot in the centre, labelled with the offset.
#include <string>
#include <vector>

#include "datagen.h"
#include "datagen_sheet.h"

namespace datagen {
namespace {

struct EnemySheet {
  int Type;
  int Pictures;
  Rgb Colour;
  int FirstShot, LastShot;  // offsets of shot pictures, none when first > last
};

constexpr EnemySheet kEnemySheets[] = {
    {1, 1, {150, 100, 50}, 1, 0},        // beetle
    {2, 31, {120, 220, 80}, 1, 0},       // small alien
    {4, 39, {40, 140, 60}, 1, 0},        // alien soldier
    {5, 27, {200, 60, 160}, 1, 0},       // claw alien
    {6, 35, {180, 180, 60}, 1, 0},       // mutant
    {8, 19, {90, 60, 140}, 1, 0},        // tentacle
    {9, 10, {60, 120, 160}, 1, 0},       // small alien raft
    {11, 46, {90, 110, 70}, 41, 45},     // marine: the lobbed grenade
    {12, 45, {140, 90, 50}, 20, 21},     // sergeant: the grenade
    {14, 38, {230, 140, 180}, 17, 22},   // spit alien: the blob
    {15, 23, {200, 120, 40}, 20, 22},    // rough rider: the aimed shot
    {17, 21, {240, 80, 40}, 15, 20},     // exploding alien: the blast
    {18, 44, {100, 100, 140}, 1, 0},     // corporal
};

Rgb Darker(Rgb c) { return {static_cast<uint8_t>(c.R / 2), static_cast<uint8_t>(c.G / 2), static_cast<uint8_t>(c.B / 2)}; }

// A figure of 40 x 56, hot spot (20, 54) at the feet; the poses lean differently so that an
// animation can be told apart.
void Figure(Sheet& sheet, const EnemySheet& kind, int offset) {
  const Rect r = sheet.Add(40, 56, 20, 54);
  const int lean = offset % 5 - 2;
  const Rgb dark = Darker(kind.Colour);
  sheet.Fill(r.X + 12 + lean, r.Y + 38, 6, 17, dark);  // legs
  sheet.Fill(r.X + 22 + lean, r.Y + 38, 6, 17, dark);
  sheet.Box({r.X + 9 + lean, r.Y + 16, 22, 24, 0, 0}, kind.Colour);
  sheet.Fill(r.X + 31 + lean, r.Y + 20 + offset % 7, 6, 4, dark);  // a reaching arm
  sheet.Disc(r.X + 20 + lean, r.Y + 9, 8, kOutline, false);
  sheet.Disc(r.X + 20 + lean, r.Y + 9, 7, kind.Colour, false);
  sheet.Text(r.X + 14 + lean, r.Y + 5, std::to_string(kind.Type), 1, kWhite);
  sheet.Text(r.X + 12 + lean, r.Y + 22, std::to_string(offset), 1, kWhite);
}

void GenerateEnemySheet(const std::string& base, const EnemySheet& kind) {
  Sheet sheet(512, 256);
  for (int offset = 0; offset < kind.Pictures; ++offset) {
    if (offset >= kind.FirstShot && offset <= kind.LastShot) {
      NumberedPicture(sheet, 16, 16, offset, kind.Colour, true);
    } else {
      Figure(sheet, kind, offset);
    }
  }
  sheet.Save(base);
}

}  // namespace

void GenerateEnemySheets(const std::string& root) {
  try {
    for (const EnemySheet& kind : kEnemySheets) {
      GenerateEnemySheet(root + "sprites/textures/e" + std::to_string(kind.Type), kind);
    }
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(std::string("enemy sheets: ") + error.what());
  }
}

}  // namespace datagen
