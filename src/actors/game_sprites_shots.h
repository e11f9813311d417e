// The heroes' simple projectiles and the short-lived effects that heroes, enemies and bosses
// leave in the slots: player shots (bullets, pellets, cases, the thrown weapon 3, the first
// hero's swing, muzzle flashes and the score pop-ups), impacts, the weapon in a holder's hands
// and fading after-images.
#pragma once

#include <cstdint>

#include "actors/game_sprites.h"

// Player-shot types; the counter given by the spawner picks the sub-type of types 2 and 3.
enum PlayerShotTypes : int16_t {
  pstPopup = -2,        // counter: ticks shown
  pstThrownWeapon3 = -1,
  pstSwing = 1,         // counter: swing stage 0-3
  pstGun = 2,           // counter 0-100 flash, 101-200 bullet, 201-300 spent case
  pstShotgun = 3,       // counter 1-100 pellet (climb 3 - counter per tick), 101-200 casing
};

class TPlayerShot : public TSprite {
 public:
  static constexpr int16_t kKind = skPlayerShot;
  TPlayerShot();
  void Setup(int16_t shotType, uint16_t counter, int16_t owner);
  void Update() override;
  // Hits every living, touchable enemy not held by a hero within range (plus the enemy's half
  // width) in x and 8 in y, and credits the owning hero's player. True when one was hit.
  bool HitEnemies(int32_t range, int32_t damage, uint8_t knockdown, uint8_t accumulate, uint8_t hitKind);

  int16_t ShotType = 0;
  uint16_t Counter = 0;  // per-type phase or sub-type; the pop-up counts its ticks in it
  int16_t Owner = 0;     // slot of the spawner
  int16_t Aux = 0;       // pop-up picture, pellet drift per tick, casing flight ticks

 private:
  void UpdatePopup();
  void UpdateThrownWeapon();
  void UpdateSwing();
  void UpdateGun();
  void UpdateShotgun();
};

// Impact animations.
enum ImpactKinds : uint8_t {
  ikHitSpark = 0,
  ikSlamFlash = 1,
  ikHeavyImpact = 2,
  ikFlameFlicker = 3,
};

class TImpact : public TSprite {
 public:
  static constexpr int16_t kKind = skImpact;
  TImpact();
  void SetKind(uint8_t kind) { ImpactKind = kind; }
  void Update() override;

  uint8_t ImpactKind = ikHitSpark;
  uint16_t Tick = 0;  // ticks since the spawn
};

// The weapon in a hero's or soldier's hands; the holder spawns and poses a new one each tick.
class TPlayerWeapon : public TSprite {
 public:
  static constexpr int16_t kKind = skPlayerWeapon;
  TPlayerWeapon();
  // Pose 101 means firing (guns only).
  void SetPose(int16_t x, int16_t y, int16_t z, int16_t weapon, int16_t pose, uint8_t mirrorX, uint8_t mirrorY);
  void Update() override;

  int16_t Weapon = 0;
  int16_t Pose = 0;
};

// A copy of a picture that fades out by a fixed step per tick.
class TFadingImage : public TSprite {
 public:
  static constexpr int16_t kKind = skFadingImage;
  TFadingImage();
  void Setup(int16_t frame, uint8_t copyBlend, double extraAlpha, double step);
  void Update() override;

  double FadeStep = 0;
  uint8_t CopyBlend = 0;  // how the renderer blends the copy
};
