// The game's fixed numbers of the weapons and of the enemy types: damage, reach, sound and full
// ammunition per weapon code, and the default energy per enemy type. Every lookup takes a code
// and gives -1 for a code without a row.
#pragma once

#include <cstdint>

// Weapon codes: 1 to 6 hand weapons, 101 to 106 guns; a weapon lying as a bonus item has the
// item code 1000 + weapon.
enum WeaponCodes : int16_t {
  wcNone = 0,
  wcFirstHandWeapon = 1,
  wcLastHandWeapon = 6,
  wcFirstGun = 101,
  wcLastGun = 106,
  wcBonusItemBase = 1000,
};

struct TWeaponRow {
  int16_t Weapon;
  int32_t Damage;   // energy taken per hit or shot
  int32_t Reach;    // swing reach of a hand weapon; muzzle offset of a gun
  int32_t Sound;    // sample of the hit or shot, 0 none
  int32_t MaxAmmo;  // uses or rounds of a fresh weapon; the full ammunition bar
};

// Weapon 6 has no row of its own.
constexpr TWeaponRow WeaponTable[] = {
    {1, 9, 55, 10, 6},     {2, 6, 44, 10, 8},    {3, 7, 15, 2, 5},     {4, 12, 39, 2, 5},
    {5, 0, 4, 0, 1},       {101, 5, 15, 30, 10}, {102, 4, 28, 30, 32}, {103, 5, 13, 31, 12},
    {104, 8, 44, 48, 120}, {105, 250, 44, 50, 999}, {106, 50, 42, 91, 12},
};

struct TEnemyEnergyRow {
  int16_t EnemyType;
  int32_t Energy;
};

// The bosses are looked up under 1001 to 1008, the container under 9999.
constexpr TEnemyEnergyRow EnemyEnergyTable[] = {
    {1, 100},   {4, 100},   {2, 60},    {6, 60},    {11, 60},   {5, 90},    {8, 80},
    {12, 80},   {9, 40},    {14, 75},   {18, 75},   {15, 140},  {17, 30},   {1001, 250},
    {1002, 300}, {1003, 350}, {1004, 300}, {1005, 310}, {1006, 250}, {1007, 320}, {1008, 1000},
    {9999, 10},
};

constexpr const TWeaponRow* FindWeaponRow(int32_t weapon) {
  for (const TWeaponRow& row : WeaponTable) {
    if (row.Weapon == weapon) return &row;
  }
  return nullptr;
}

constexpr int32_t FindEnemyBaseEnergy(int32_t enemyType) {
  for (const TEnemyEnergyRow& row : EnemyEnergyTable) {
    if (row.EnemyType == enemyType) return row.Energy;
  }
  return -1;
}
