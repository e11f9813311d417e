// The breakable container (sprite kind 499, enemy type 9999): a crate the level file places,
// hit like an enemy, that shakes when struck and bursts, releasing one bonus item. An invisible
// one (picture 0 or below) releases its item on its first tick, laying it out for the level.
#pragma once

#include <cstdint>

#include "actors/game_enemy.h"

// The bonus item type a contents code releases: 1-20 the item itself (energy items 1-4),
// 21-40 the hand weapons' items (code + 980), 41-60 the guns' items (code + 1060); 0 for any
// other code, which names no item.
int16_t ContainerItemType(int32_t contents);

class TContainer : public TEnemy {
 public:
  static constexpr int16_t kKind = 499;

  // Takes its energy from the container type's default, scaled by the difficulty and the
  // number of players of the game it is loaded into.
  TContainer();
  // Its two class lines of the level file: the contents code, then the picture.
  void LoadParams(platform::TextReader& file) override;
  void Update() override;
  void SetBurstDirection(uint8_t direction) override { BurstDirection = direction; }
  // Spawns the contents as a bonus item where the container stands: lying on the ground for
  // a hidden container (picture below 0), else popping out and flying off away from the burst.
  void ReleaseContents();

  int16_t AnchorX = -1;       // the x it stands at; -1 until its first standing tick
  uint16_t Contents = 1;      // contents code, see ContainerItemType
  int16_t Picture = 1;        // tile of the whole container (+1, +2 cracked and split); 0 or below hidden
  uint8_t BurstDirection = 0; // its MirrorX at the killing hit

 private:
  void StandTick();
  void StruckTick();
  void BurstTick();
};
