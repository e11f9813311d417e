// The enemies: TEnemy, the base of every enemy kind, boss and the container, and TContainer.
// Today stand-ins holding what the level, the script and the player shots rely on.
#pragma once

#include <cstdint>

#include "actors/game_sprites.h"

namespace platform {
class TextReader;
}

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
  uint8_t Grabbable = 1;   // a hero may grab it
  int16_t TargetHero = 0;  // slot of the hero it goes for; while held, the holder's slot
  int16_t StateTick = 0;
  int16_t Weapon = 0;
  int16_t Ammo = 0;
  int16_t DeathEvent = -1; // script entry run when the enemy dies; below 1 none

  bool IsHeld() const { return State == 2; }
  // Stand-in: the state change clears the flags of the state.
  void SetState(uint8_t state, int16_t tick);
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
