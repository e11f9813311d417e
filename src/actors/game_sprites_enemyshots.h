// Enemy shots (kind 6001): every projectile and attack effect of the enemies and bosses that
// hurts heroes, and the scripted objects the level script places (a swaying falling object,
// flying debris and a walker it steers). One class serves them all through its shot type; each
// type is a small state machine on the shot's tick and parameter. Explosions are handed to
// weapon shots of type 1001, which hurt both sides. The spider boss's web is a chain of type-8
// shots that seizes a hero, drags it along and hands it on towards the spider.
#pragma once

#include <cstdint>

#include "actors/game_sprites.h"

enum EnemyShotTypes : int16_t {
  estNone = 0,
  estLobbedSpit = 1,
  estGrenade = 2,
  estLobbedGrenade = 3,
  estPuff = 4,
  estGroundBurst = 5,
  estThrownBlob = 6,
  estAimedShot = 7,
  estWebStrand = 8,
  estDroppedObject = 9,
  estBlast = 10,
  estBullet = 11,
  estSwayingObject = 12,   // placed by the level script
  estDroppingMissile = 13,
  estArcingGrenade = 14,
  estFlash = 15,
  estFireball = 16,
  estFlameBeam = 17,
  estFlyingDebris = 18,    // placed by the level script
  estWalker = 19,          // placed and steered by the level script
  estExplosionChain = 20,
  estChainFlash = 21,
};

class TEnemyShot : public TSprite {
 public:
  static constexpr int16_t kKind = skEnemyShot;

  TEnemyShot();
  void Setup(int16_t shotType, int16_t baseFrame, int16_t param, int16_t dx, int16_t dy, uint8_t mirrorX);
  // The web strands' victim and life (the spider and the strands call it after Setup).
  void SetTarget(int16_t victim, int16_t length);
  // Hits every living, touchable hero of an active player within range + its half width in x
  // and 8 in y that is lower than the shot's height - 5: damage, the hit effect flag, and the
  // sample once per hero hit. The shot does not turn the hero. True when one was hit.
  bool HitHeroes(int16_t range, int16_t damage, int16_t sound, uint8_t knockdown, uint8_t flag);
  // Keeps a held victim (hero state 13) hanging in front of the shot; forgets any other.
  void DragVictim(int16_t dx, int16_t dz);
  void Update() override;

  int16_t ShotType = estNone;  // EnemyShotTypes
  int16_t BaseFrame = 0;       // copied into Frame first in every update
  int16_t Param = 0;           // per-type parameter or phase
  int16_t Tick = 0;            // ticks since the setup or the last phase change
  int16_t DX = 0;              // velocity per tick; the walker's target point
  int16_t DY = 0;
  int16_t Victim = 0;          // slot of the hero last hit or held by a web strand
  int16_t Length = 0;          // a web strand's life in ticks

 private:
  // A weapon-shot explosion at the shot's place, then the shot is gone.
  void Explode();
  void UpdateLobbedSpit();
  void UpdateGrenade();
  void UpdateLobbedGrenade();
  void UpdatePuff();
  void UpdateGroundBurst();
  void UpdateThrownBlob();
  void UpdateAimedShot();
  void UpdateWebStrand();
  void UpdateDroppedObject();
  void UpdateBlast();
  void UpdateBullet();
  void UpdateSwayingObject();
  void UpdateDroppingMissile();
  void UpdateArcingGrenade();
  void UpdateFlash();
  void UpdateFireball();
  void UpdateFlameBeam();
  void UpdateFlyingDebris();
  void UpdateWalker();
  void UpdateExplosionChain();
  void UpdateChainFlash();
};
