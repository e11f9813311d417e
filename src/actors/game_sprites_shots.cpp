#include "actors/game_sprites_shots.h"

#include "actors/game_sprites_pictures.h"
#include "actors/game_sprites_all.h"
#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"

namespace {

// Slot request for the highest free slot.
constexpr int32_t kHighestFreeSlot = -1;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Player shots

TPlayerShot::TPlayerShot() { Name = "_PLAYERSHOT"; }

void TPlayerShot::Setup(int16_t shotType, uint16_t counter, int16_t owner) {
  ShotType = shotType;
  Counter = counter;
  Owner = owner;
}

bool TPlayerShot::HitEnemies(int32_t range, int32_t damage, uint8_t knockdown, uint8_t accumulate, uint8_t hitKind) {
  // The owner's player is credited only while the owner slot still holds a hero bound to one.
  TPlayer* player = nullptr;
  if (const THero* hero = GameLevel->HeroAt(Owner)) {
    if (auto* entry = GameLevel->Game->Players.Find(hero->PlayerNo)) player = entry->get();
  }
  bool hit = false;
  for (int slot = GameLevel->Sprites.Low; slot <= GameLevel->Sprites.High; ++slot) {
    TEnemy* enemy = GameLevel->EnemyAt(slot);
    if (enemy == nullptr || !enemy->IsEnemy() || enemy->Untouchable != 0 || enemy->IsHeld()) continue;
    if (!enemy->IsNear(range + enemy->HalfWidth, 8, X, Y)) continue;
    hit = true;
    if (player != nullptr) {
      player->TargetSlot = slot;
      player->TargetTimer = 40;
    }
    enemy->MirrorX = MirrorX != 0 ? 0 : 1;  // it turns to face the shot
    enemy->TakeHit(damage, knockdown, accumulate, hitKind);
    if (player != nullptr && enemy->Energy == 0) {
      player->AddScore(enemy->Score);
      player->RegisterKill();
    }
  }
  return hit;
}

void TPlayerShot::Update() {
  switch (ShotType) {
    case pstPopup:
      UpdatePopup();
      break;
    case pstThrownWeapon3:
      UpdateThrownWeapon();
      break;
    case pstSwing:
      UpdateSwing();
      break;
    case pstGun:
      UpdateGun();
      break;
    case pstShotgun:
      UpdateShotgun();
      break;
    default:
      break;  // an unknown type stays undrawn in its slot until the slot is reused
  }
}

// Rises 2 units a tick for 22 ticks, fading over the last 10.
void TPlayerShot::UpdatePopup() {
  Frame = SheetPicture(shSystem, 135 + Aux);
  Z = Add16(Z, 2);
  Counter = static_cast<uint16_t>(Counter + 1);
  BlendMode = 10;
  if (Counter >= 13) Alpha -= 0.1;
  if (Counter >= 22) Remove();
}

// Flies until it leaves the view or hits; the weapon that hit drops out as an empty item.
void TPlayerShot::UpdateThrownWeapon() {
  Frame = SheetPicture(shEffects, 19);
  X = Add16(X, DirSign(22));
  if (IsOutsideView(20, 20)) Remove();
  if (HitEnemies(10, 18, 1, 0, 0)) {
    const int16_t slot = GameLevel->SpawnSprite(kHighestFreeSlot, skBonusItem, X, Y, Z, MirrorX, 0);
    if (auto* item = GameLevel->SpriteAs<TBonusItem>(slot)) item->Setup(1003, 0, MirrorX != 0 ? 1 : -1, 1);
    Remove();
  }
  Shadow = 1;
}

// The first hero's weapon swing, posed anew by the hero every tick.
void TPlayerShot::UpdateSwing() {
  Frame = SheetPicture(shHero1, 32 + Counter);
  if (Counter == 3 && TickCycleOdd()) {
    MirrorY = 1;
    HitEnemies(50, 18, 1, 0, 1);
  }
  BlendMode = 5;
  Remove();
}

void TPlayerShot::UpdateGun() {
  if (Counter <= 100) {  // muzzle flash, one tick
    Frame = SheetPicture(shSystem, 133 + Counter);
    BlendMode = 4;
    Remove();
  } else if (Counter <= 200) {  // bullet
    Frame = SheetPicture(shHero2, 33);
    X = Add16(X, DirSign(30));
    if (HitEnemies(0, 3, 0, 1, 0)) Remove();
    if (IsOutsideView(20, 20)) Remove();
    BlendMode = 3;
  } else if (Counter <= 300) {  // spent case falling to the floor
    Z = Add16(Z, -10);
    Frame = SheetPicture(shHero2, 32);
    Shadow = 1;
    if (Z < 1) {
      Z = 0;
      Remove();
    }
  }
}

void TPlayerShot::UpdateShotgun() {
  if (Counter >= 1 && Counter <= 100) {  // pellet
    Frame = SheetPicture(shHero3, 43);
    Shadow = 1;
    X = Add16(X, DirSign(24 + Random(5)));
    Z = Add16(Z, 3 - Counter);
    Y = Add16(Y, Aux);
    if (HitEnemies(0, 4 + Random(3), 0, 1, 0)) Remove();
    if (IsOutsideView(20, 20)) Remove();
  } else if (Counter >= 101 && Counter <= 200) {  // casing thrown out backwards
    Frame = SheetPicture(shHero3, TickCycleOdd() ? 42 : 41);
    Aux = Add16(Aux, 1);
    Z = Add16(Z, 11 - 3 * Aux);
    Move(5, 2, DirSign(-5), 1);  // a wall simply stops the step
    Shadow = 1;
    if (Z < 1) {
      Z = 0;
      Remove();
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Impacts

TImpact::TImpact() { Name = "_IMPACT"; }

void TImpact::Update() {
  Tick = static_cast<uint16_t>(Tick + 1);
  const int32_t t = Tick;
  switch (ImpactKind) {
    case ikHitSpark:
      Frame = SheetPicture(shSystem, 16 + t);
      BlendMode = t < 4 ? 5 : 6;
      if (t >= 4) Remove();
      break;
    case ikSlamFlash:
      Frame = SheetPicture(shSystem, 2 + t);
      BlendMode = t < 4 ? 5 : t == 4 ? 6 : 7;
      if (t >= 5) Remove();
      break;
    case ikHeavyImpact:
      Frame = SheetPicture(shSystem, t == 6 ? 123 : 119 + t);
      BlendMode = t < 5 ? 4 : t == 5 ? 5 : 6;
      if (t >= 6) Remove();
      break;
    case ikFlameFlicker:
      Frame = SheetPicture(shSystem, TickCycleOdd() ? 126 : 125);
      BlendMode = 5;
      Remove();
      break;
    default:
      break;  // an unknown kind shows nothing and stays
  }
}

// ---------------------------------------------------------------------------------------------
// Weapon overlays

TPlayerWeapon::TPlayerWeapon() { Name = "_PLAYERWEAPON"; }

void TPlayerWeapon::SetPose(int16_t x, int16_t y, int16_t z, int16_t weapon, int16_t pose, uint8_t mirrorX,
                            uint8_t mirrorY) {
  // One unit nearer than the holder, so the depth-sorted draw list puts it in front.
  X = x;
  Y = Add16(y, 1);
  Z = Add16(z, 1);
  Weapon = weapon;
  Pose = pose;
  MirrorX = mirrorX;
  MirrorY = mirrorY;
  if (weapon > 100) {
    Pose = 1;
    if (pose == 101) Pose = weapon == 104 && TickCycleOdd() ? 4 : 2;
  }
}

void TPlayerWeapon::Update() {
  const int16_t offset = WeaponPictureOffset(Weapon);
  if (offset >= 0) Frame = SheetPicture(shEffects, offset + Pose);
  Remove();  // drawn in this tick only
}

// ---------------------------------------------------------------------------------------------
// Fading images

TFadingImage::TFadingImage() {
  Name = "_FADINGIMAGE";
  Alpha = 0;
}

void TFadingImage::Setup(int16_t frame, uint8_t copyBlend, double extraAlpha, double step) {
  Frame = frame;
  Alpha = extraAlpha + step;
  FadeStep = step;
  CopyBlend = copyBlend;
  BlendMode = 10;
}

void TFadingImage::Update() {
  BlendMode = 10;
  Alpha -= FadeStep;
  if (!(Alpha > 0)) Remove();  // still listed this tick, at an opacity that shows nothing
}
