#include "actors/game_sprites_items.h"

#include <cstdlib>

#include "actors/game_sprites_pictures.h"
#include "actors/game_sprites_all.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_artsystem.h"
#include "platform/text_file.h"

namespace {

// The effects-sheet offset of an item type's picture, or -1 when the type has none.
int16_t ItemPictureOffset(int16_t itemType) {
  switch (itemType) {
    case bitEnergy15:
      return 6;
    case bitEnergy30:
      return 20;
    case bitEnergy60:
      return 27;
    case bitEnergyFull:
      return 41;
    default:
      break;
  }
  if (itemType > bitHandWeaponBase && itemType < bitGunBase) return WeaponPictureOffset(itemType - bitHandWeaponBase);
  if (itemType > bitGunBase) return WeaponPictureOffset(itemType - bitGunBase + 100);
  return -1;
}

bool IsEnergyItem(int16_t itemType) { return itemType >= 1 && itemType <= bitHandWeaponBase; }
bool IsWeaponItem(int16_t itemType) { return itemType > bitHandWeaponBase && itemType <= bitLastWeapon; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Bonus items

TBonusItem::TBonusItem() {
  Name = "_BONUS";
  HalfWidth = 10;
  HalfDepth = 4;
  Shadow = 1;
}

void TBonusItem::Setup(int16_t itemType, int16_t amount, int16_t direction, uint8_t flying) {
  ItemType = itemType;
  if (itemType <= bitHandWeaponBase) {
    Amount = 1;
  } else {
    Amount = amount >= 0 ? amount : static_cast<int16_t>(TGame::WeaponMaxAmmo(itemType - bitHandWeaponBase));
  }
  Direction = direction;
  Flying = flying;
  Lifetime = 70;
}

bool TBonusItem::IsOfClass(int16_t itemClass) const {
  if (Amount < 1) return false;
  switch (itemClass) {
    case bicEnergy:
      return ItemType < bitHandWeaponBase;
    case bicHandWeapon:
      return ItemType > bitHandWeaponBase && ItemType < bitGunBase;
    case bicGun:
      return ItemType > bitGunBase;
    case bicAnyWeapon:
      return ItemType > bitHandWeaponBase;
    default:
      return false;
  }
}

void TBonusItem::Collect(int32_t collectorSlot) {
  if (Kind == 0) return;  // already taken in this tick
  if (IsEnergyItem(ItemType)) {
    THero* hero = GameLevel->HeroAt(collectorSlot);
    if (hero == nullptr) return;
    hero->Heal(ItemType);
  } else if (IsWeaponItem(ItemType)) {
    const int16_t weapon = static_cast<int16_t>(ItemType - bitHandWeaponBase);
    if (TEnemy* enemy = GameLevel->EnemyAt(collectorSlot); enemy != nullptr && enemy->IsEnemy()) {
      enemy->SetWeapon(weapon, Amount);
    } else if (THero* hero = GameLevel->HeroAt(collectorSlot)) {
      hero->SetWeapon(weapon, Amount);
    } else {
      return;
    }
  } else if (GameLevel->HeroAt(collectorSlot) == nullptr) {
    return;  // an item of no known type: a hero just picks it up
  }
  Remove();
}

void TBonusItem::Update() {
  const int16_t picture = ItemPictureOffset(ItemType);
  if (picture >= 0) Frame = SheetPicture(shEffects, picture);
  if (ItemType == bitWeapon6) {
    Lifetime = Add16(Lifetime, -1);
    if (Lifetime < 1) {
      Shadow = 0;
      BlendMode = 2;
      Remove();
    }
  }
  if (Flying == 0) return;  // lying: waits for a collector

  if (IsEnergyItem(ItemType)) {
    // Energy items hop straight up and down.
    HopCounter = Add16(HopCounter, 1);
    Z = Add16(Z, 12 - 3 * HopCounter);
  } else if (IsWeaponItem(ItemType)) {
    // Weapons spin through the air the way they were thrown; walls stop them.
    HopCounter = Add16(HopCounter, 1);
    Z = Add16(Z, 20 - 2 * HopCounter);
    Move(20, 5, 3 * Direction, 0);
    Frame = Add16(Frame, ItemType < bitGunBase ? 5 : 3);
    const int32_t t = GameLevel->TickCycle;
    MirrorX = t >= 5 && t <= 8 ? 1 : 0;
    MirrorY = t >= 3 && t <= 6 ? 1 : 0;
  }
  if (Z < 1) {
    MirrorX = 0;
    MirrorY = 0;
    Z = 0;
    HopCounter = 0;
    Flying = 0;
    if (Amount < 1) Remove();  // an empty weapon vanishes on landing
  }
  // A weapon 6 thrown out as a flying item vanishes at once.
  if (ItemType == bitWeapon6) {
    Frame = 0;
    Remove();
  }
}

// ---------------------------------------------------------------------------------------------
// Pattern sprites

TPatternSprite::TPatternSprite() { Name = "_PATTERNSPRITE"; }

void TPatternSprite::LoadParams(platform::TextReader& file) {
  BaseFrame = static_cast<int16_t>(file.ReadInt());
  Pattern = static_cast<int16_t>(file.ReadInt());
}

void TPatternSprite::Update() {
  Frame = BaseFrame;
  if (Pattern > 0 && ArtSystem != nullptr) Frame = Add16(Frame, ArtSystem->GetAnimPhase(Pattern));
}

// ---------------------------------------------------------------------------------------------
// Event lines

TEventLine::TEventLine() { Name = "_EVENTLINE"; }

void TEventLine::LoadParams(platform::TextReader& file) {
  Trigger = static_cast<int16_t>(file.ReadInt());
  LabelName = file.ReadText(24);
  Armed = TSystem::IsTrue(file.ReadLine()) ? 1 : 0;
}

bool TEventLine::Fires(int16_t heroSlot) const {
  const int32_t cameraX = GameLevel->CameraX;
  const int32_t cameraY = GameLevel->CameraY;
  if (Trigger >= eltCameraAtX) {
    switch (Trigger) {
      case eltCameraAtX:
        return std::abs(cameraX - X) < 10;
      case eltCameraRightOfX:
        return cameraX > X - 10;
      case eltCameraLeftOfX:
        return cameraX < X + 10;
      case eltCameraAtY:
        return std::abs(cameraY - Y) < 10;
      case eltCameraBelowY:
        return cameraY > Y - 10;
      case eltCameraAboveY:
        return cameraY < Y + 10;
      default:
        return false;
    }
  }
  // The hero tests need the player's hero; its state and energy play no part.
  const THero* hero = GameLevel->HeroAt(heroSlot);
  if (hero == nullptr) return false;
  switch (Trigger) {
    case eltHeroAtX:
      return std::abs(hero->X - X) < 10;
    case eltHeroRightOfX:
      return hero->X > X - 10;
    case eltHeroLeftOfX:
      return hero->X < X + 10;
    case eltHeroAtY:
      return std::abs(hero->Y - Y) < 5;
    case eltHeroBelowY:
      return hero->Y > Y - 5;
    case eltHeroAboveY:
      return hero->Y < Y + 5;
    default:
      return false;
  }
}

void TEventLine::Update() {
  if (Armed == 0) return;
  TGame& game = *GameLevel->Game;
  // The camera tests too are made once per active player, so they need one as well.
  for (int i = game.Players.Low; i <= game.PlayerCount && i <= game.Players.High; ++i) {
    const TPlayer& player = *game.Players[i];
    if (!player.IsActive() || !Fires(player.HeroSlot)) continue;
    // The script runs from the label at once; a label the script does not hold is reported
    // by the search and runs nothing. The line fires once either way.
    TScript& script = GameLevel->Script;
    if (script.FindLabel(LabelName.str()) >= 1) script.Run();
    Remove();
    return;
  }
}
