// The heroes: THero, the base of the three playable characters (kinds 1 to 3).
// Today a stand-in holding what the level, the players and the status display rely on.
#pragma once

#include <cstdint>

#include "actors/game_sprites.h"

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
  uint8_t State = 0;        // 11 respawn drop, 13 held by an enemy, 14 waiting for a continue
  int16_t Phase = 0;        // ticks in the state
  // What the enemies need of a hero until the hero's own rules are written: the attacking
  // flag, the enemy it holds, the hit effect shots ask for, the state change, damage and
  // being seized. Stand-ins: damage only lowers the energy (to 0 at the least).
  uint8_t Busy = 0;         // attacking
  int16_t HeldEnemy = 0;    // slot of the enemy it holds, 0 none
  uint8_t ShowHitEffect = 0;
  void SetState(uint8_t state, int32_t phase);
  void TakeDamage(int32_t amount, bool knockdown);
  void TakeDamageWhileGrabbed(int32_t amount, bool knockdown);
  void GrabbedByEnemy(int16_t presses);

  // Energy carried from the last level by the hero's player, or full.
  void InitEnergy();
  void RestoreEnergy() { Energy = MaxEnergy; }
  // Stand-in: an energy item collected heals 15, 30, 60 or fully (items 1 to 4), up to the
  // maximum, and scores 250 for the hero's player.
  void Heal(int16_t itemType);
  // Stand-in: takes the weapon and its uses.
  void SetWeapon(int16_t weapon, int16_t ammo);
};
