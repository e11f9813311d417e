// Weapon shots (kind 5004): the projectiles and blasts of the heroes' special moves, the gun
// bullets, beam pieces and rockets of heroes and armed soldiers, explosions (which hurt both
// sides), the launcher grenade and the weapon 6 thrown at the final boss. A shot belongs to a
// side: side 0 hurts enemies, side 1 heroes. Everything is in game_sprites_weaponshots.cpp.
#pragma once

#include <cstdint>

#include "actors/game_sprites.h"

class TEnemy;
class TPlayer;

// Shot types; Counter is each type's own value given by the spawner.
enum WeaponShotTypes : int16_t {
  wstBoomerang = 1,
  wstBlast = 2,          // counter 0-2: the blast's picture and glow
  wstEnergyShot = 3,     // counter 0 the shot, 1 its one-tick glow
  wstFlash2 = 4,         // counter: picture
  wstFlash3 = 5,
  wstThrownGrenade = 6,
  wstBullet101 = 101,    // counter: the burst's phase (some knock a hero down late in a burst)
  wstBullet102 = 102,
  wstBullet103 = 103,
  wstBullet104 = 104,
  wstBeamPiece = 105,
  wstRocket = 106,
  wstExplosion = 1001,   // counter: the explosion's clock; 1 skips the burst and hurts at once
  wstBigExplosion = 1002,
  wstLauncherGrenade = 2001,  // counter: the first picture (0: none, the grenade is not drawn)
  wstBeamHead = 2002,
  wstThrownWeapon6 = 2003,
};

class TWeaponShot : public TSprite {
 public:
  static constexpr int16_t kKind = skWeaponShot;
  TWeaponShot();
  void Setup(int16_t shotType, int16_t counter, int16_t owner, int16_t dx, int16_t dy, uint8_t side);
  void Update() override;
  // Hits every target of the shot's side in range: enemies (living, touchable, not held) within
  // range + their half width in x and 8 in y; heroes of the active players (living, touchable,
  // below height 55) likewise. Credits the owning hero's player. The sample plays once.
  bool HitTargets(int32_t range, int32_t damage, int32_t sound, uint8_t knockdown, uint8_t flag);

  int16_t ShotType = 0;
  int16_t Counter = 0;
  int16_t Owner = 0;   // slot of the hero or enemy that fired, or -1
  int16_t Tick = 0;    // ticks since the setup
  int16_t DX = 0;      // velocity per tick
  int16_t DY = 0;
  uint8_t Side = 0;    // 0 hurts enemies, 1 hurts heroes

 private:
  // The player of the hero in the owner slot, or nothing.
  TPlayer* OwnerPlayer() const;
  // The launcher grenade's hit on the armoured machine boss beneath its explosion.
  void HitArmouredBoss(TEnemy& boss);
  void SpawnFadingImage();
  void UpdateBoomerang();
  void UpdateBlast();
  void UpdateEnergyShot();
  void UpdateFlash(int16_t sheet, int16_t firstPicture, uint8_t firstBlend);
  void UpdateThrownGrenade();
  void UpdateBullet();
  void UpdateBeamPiece();
  void UpdateRocket();
  void UpdateExplosion();
  void UpdateBigExplosion();
  void UpdateLauncherGrenade();
  void UpdateBeamHead();
  void UpdateThrownWeapon6();
};

// The armoured machine boss (enemy type 1004) takes the launcher grenade's blow with its armour
// off for that one hit: the boss's own code provides this (game_boss_mech.cpp).
void TakeGrenadeHitUnarmoured(TEnemy& boss, int32_t damage);
