// Bonus items (pickups flying or lying on the floor: energy items and weapons), pattern sprites
// (the level's decorations, still or animated) and event lines (invisible trigger lines that
// jump the level script to a label when a hero or the camera crosses them).
#pragma once

#include <cstdint>

#include "actors/game_sprites.h"
#include "engine/zex_string.h"

// Bonus item types: 1 to 4 energy items (heal 15, 30, 60, full), 1000 + w the hand weapon w
// (1005 the launcher shell; 1006 vanishes after 70 ticks), 1100 + n the gun 100 + n.
enum BonusItemTypes : int16_t {
  bitEnergy15 = 1,
  bitEnergy30 = 2,
  bitEnergy60 = 3,
  bitEnergyFull = 4,
  bitHandWeaponBase = 1000,
  bitLauncherShell = 1005,
  bitWeapon6 = 1006,
  bitGunBase = 1100,
  bitLastWeapon = 1200,
};

// Item classes asked for by TBonusItem::IsOfClass.
enum BonusItemClasses : int16_t {
  bicEnergy = 0,
  bicHandWeapon = 1,
  bicGun = 2,
  bicAnyWeapon = 3,
};

class TBonusItem : public TSprite {
 public:
  static constexpr int16_t kKind = skBonusItem;
  TBonusItem();
  // An amount below 0 gives a weapon its full ammunition; energy items always have 1.
  void Setup(int16_t itemType, int16_t amount, int16_t direction, uint8_t flying);
  bool IsOfClass(int16_t itemClass) const;
  // Heals or arms the object in the collector's slot, then the item is gone. Heroes collect
  // every item, enemies only weapons; any other collector takes nothing and the item stays.
  void Collect(int32_t collectorSlot);
  void Update() override;

  int16_t ItemType = -1;   // BonusItemTypes
  int16_t Amount = 0;      // uses or ammunition of a weapon; 1 for energy items
  int16_t HopCounter = 0;  // ticks of the current flight
  int16_t Direction = 0;   // horizontal flight direction -1, 0, 1
  int16_t Lifetime = 0;    // ticks left for item 1006
  uint8_t Flying = 1;      // in the air: cannot be collected
};

// A decoration of the level file: its picture, or a short animation of it.
class TPatternSprite : public TSprite {
 public:
  static constexpr int16_t kKind = skPatternSprite;
  TPatternSprite();
  void LoadParams(platform::TextReader& file) override;
  void Update() override;

  int16_t BaseFrame = 0;  // tile number
  int16_t Pattern = 0;    // animation kind; 0 or below a still picture
};

// What an event line watches: the hero's x or y (0-5) or the camera's (6-11), within a
// distance or past a line.
enum EventLineTriggers : int16_t {
  eltHeroAtX = 0,
  eltHeroRightOfX = 1,
  eltHeroLeftOfX = 2,
  eltHeroAtY = 3,
  eltHeroBelowY = 4,
  eltHeroAboveY = 5,
  eltCameraAtX = 6,
  eltCameraRightOfX = 7,
  eltCameraLeftOfX = 8,
  eltCameraAtY = 9,
  eltCameraBelowY = 10,
  eltCameraAboveY = 11,
};

class TEventLine : public TSprite {
 public:
  static constexpr int16_t kKind = skEventLine;
  TEventLine();
  void LoadParams(platform::TextReader& file) override;
  void Update() override;

  int16_t Trigger = 0;        // EventLineTriggers
  ShortString<24> LabelName;  // script label run when the line fires
  uint8_t Armed = 1;          // the script arms and disarms lines by name

 private:
  bool Fires(int16_t heroSlot) const;
};
