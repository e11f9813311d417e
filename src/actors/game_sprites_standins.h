// Stand-ins for the sprite classes that are not written yet. Each holds only the fields and
// operations that the level, the players and the level file already rely on, with the defaults
// its real class will have; none of them acts in its update. The factory spawns every kind
// whose class is missing here as the nearest class that exists (TSprite for most). As each real
// class lands, its stand-in is deleted from this file and the factory table points at it.
#pragma once

#include <cstdint>

#include "actors/game_sprites.h"
#include "engine/zex_string.h"

// The classes that have landed live in their own headers; they are included here so that code
// written against the stand-ins keeps compiling.
#include "actors/game_sprites_items.h"
#include "actors/game_sprites_particles.h"
#include "actors/game_sprites_shots.h"

// Hero base (kinds 1 to 3): the player binding and the energy at level start.
class THero : public TSprite {
 public:
  explicit THero(int16_t heroType);
  int16_t PlayerNo = -1;  // player 1..3 who steers the hero, -1 none
  int16_t HeroType = -1;  // 1..3
  int16_t MaxEnergy = 0;
  uint8_t Untouchable = 0;  // enemies and shots skip the hero
  int16_t Weapon = 0;       // carried weapon (WeaponCodes), 0 none
  int16_t Ammo = 0;
  int16_t Gauge = 0;        // 0-100
  int16_t Power = 0;        // special-move power, 300 full
  uint8_t State = 0;        // 11 respawn drop, 14 waiting for a continue
  int16_t Phase = 0;        // ticks in the state

  // Energy carried from the last level by the hero's player, or full.
  void InitEnergy();
  void RestoreEnergy() { Energy = MaxEnergy; }
  // Stand-in: an energy item collected heals 15, 30, 60 or fully (items 1 to 4), up to the
  // maximum, and scores 250 for the hero's player.
  void Heal(int16_t itemType);
  // Stand-in: takes the weapon and its uses.
  void SetWeapon(int16_t weapon, int16_t ammo);
};

// Enemy base (kinds 101 to 121 and the container).
class TEnemy : public TSprite {
 public:
  TEnemy();
  int16_t EnemyType = -1;  // 9999 the container
  int16_t MaxEnergy = 0;
  int32_t Score = 0;
  uint8_t FreeMove = 0;    // walks pass through walls
  uint8_t Untouchable = 0; // heroes' blows and the players' shots skip the enemy
  uint8_t State = 0;       // 2 = held by a hero
  int16_t Weapon = 0;
  int16_t Ammo = 0;
  int16_t DeathEvent = -1; // script entry run when the enemy dies; below 1 none

  bool IsHeld() const { return State == 2; }
  // Stand-in for the hit rules of the enemies: only the energy is lowered; a hit that takes a
  // living enemy below 1 leaves it at exactly 0, as the killing hit does.
  void TakeHit(int32_t damage, uint8_t knockdown, uint8_t accumulate, uint8_t hitKind);
  // Stand-in: takes the weapon and its uses.
  void SetWeapon(int16_t weapon, int16_t ammo);
};

// The breakable container (kind 499); its two level-file lines.
class TContainer : public TEnemy {
 public:
  TContainer();
  void LoadParams(platform::TextReader& file) override;
  uint16_t Contents = 1;
  int16_t Picture = 1;
};
