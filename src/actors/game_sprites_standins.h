// Stand-ins for the sprite classes that are not written yet. Each holds only the fields and
// operations that the level, the players and the level file already rely on, with the defaults
// its real class will have; none of them acts in its update. The factory spawns every kind
// whose class is missing here as the nearest class that exists (TSprite for most). As each real
// class lands, its stand-in is deleted from this file and the factory table points at it.
#pragma once

#include <cstdint>

#include "actors/game_sprites.h"
#include "engine/zex_string.h"

// Hero base (kinds 1 to 3): the player binding and the energy at level start.
class THero : public TSprite {
 public:
  explicit THero(int16_t heroType);
  int16_t PlayerNo = -1;  // player 1..3 who steers the hero, -1 none
  int16_t HeroType = -1;  // 1..3
  int16_t MaxEnergy = 0;

  // Energy carried from the last level by the hero's player, or full.
  void InitEnergy();
  void RestoreEnergy() { Energy = MaxEnergy; }
};

// Enemy base (kinds 101 to 121 and the container).
class TEnemy : public TSprite {
 public:
  TEnemy();
  int16_t EnemyType = -1;  // 9999 the container
  int32_t Score = 0;
  uint8_t FreeMove = 0;    // walks pass through walls
};

// The breakable container (kind 499); its two level-file lines.
class TContainer : public TEnemy {
 public:
  TContainer();
  void LoadParams(platform::TextReader& file) override;
  uint16_t Contents = 1;
  int16_t Picture = 1;
};

// Player shots (kind 5001): the pop-ups of the scoring need type, owner and picture.
class TPlayerShot : public TSprite {
 public:
  TPlayerShot();
  void Setup(int16_t shotType, int16_t counter, int16_t owner);
  int16_t ShotType = 0;
  int16_t Counter = 0;
  int16_t Owner = 0;
  int16_t Aux = 0;
};

// Bonus items (kind 8001).
class TBonusItem : public TSprite {
 public:
  TBonusItem();
  int16_t ItemType = 0;
  uint8_t Flying = 0;
};

// Pattern sprites (kind 9999); their two level-file lines.
class TPatternSprite : public TSprite {
 public:
  TPatternSprite();
  void LoadParams(platform::TextReader& file) override;
  int16_t BaseFrame = 0;
  int16_t Pattern = 0;
};

// Event lines (kind 10000); their three level-file lines.
class TEventLine : public TSprite {
 public:
  TEventLine();
  void LoadParams(platform::TextReader& file) override;
  int16_t Trigger = 0;
  ShortString<24> LabelName;
  uint8_t Armed = 1;
};
