// Picture numbers of the small sprite classes. A picture is a tile of a sprite sheet: the
// sheet's first tile (TArtSystem::SheetBase) plus an offset within it. Sheets: 1 the system
// sheet, 2 to 4 the heroes' sheets by hero type, 5 the effects sheet (weapons and pickups).
//
// Tile offsets these classes draw, by sheet:
//   1 system   3-7 slam flash, 17-20 hit spark, 120-125 heavy impact, 125-126 flame flicker,
//              133-134 muzzle flashes, 135-138 score pop-ups (extra life, combo levels 1-3)
//   2 hero 1   32-35 weapon swing
//   3 hero 2   32 spent case, 33 bullet
//   4 hero 3   41-42 shotgun casing, 43 pellet
//   5 effects  the weapon sets from WeaponPictureOffsets (up to 65 + 4), the spinning weapon
//              items (+5 for hand weapons, +3 for guns), the thrown weapon 3 at 19, the energy
//              items at 6, 20, 27 and 41
#pragma once

#include <cstdint>

#include "game/game_class_tables.h"
#include "graphics/game_artsystem.h"

enum SpriteSheets : int16_t {
  shSystem = 1,
  shHero1 = 2,
  shHero2 = 3,
  shHero3 = 4,
  shEffects = 5,
};

// The tile of a picture: the sheet's first tile plus the offset (the offset alone before the
// art system exists).
inline int16_t SheetPicture(int16_t sheet, int32_t offset) {
  int32_t base = 0;
  if (ArtSystem != nullptr) {
    if (const int16_t* first = ArtSystem->SheetBase.Find(sheet)) base = *first;
  }
  return static_cast<int16_t>(base + offset);
}

// The first picture of each weapon's set on the effects sheet; weapon items use the same table.
struct TWeaponPicture {
  int16_t Weapon;
  int16_t Offset;
};

constexpr TWeaponPicture WeaponPictureOffsets[] = {
    {1, 0},    {2, 7},    {3, 13},   {4, 21},   {5, 42},   {6, 57},
    {101, 28}, {102, 33}, {103, 37}, {104, 48}, {105, 53}, {106, 65},
};

// The offset of a weapon's first picture, or -1 for a code without one.
constexpr int16_t WeaponPictureOffset(int32_t weapon) {
  for (const TWeaponPicture& row : WeaponPictureOffsets) {
    if (row.Weapon == weapon) return row.Offset;
  }
  return -1;
}
