/*
 * Flies the weapon shots, finds what they hit and plays their flashes and explosions. Setup
 * follows the spawn and fixes the type, by which Update picks one handler per tick; the handler
 * moves the shot, chooses its picture and removes it when it is spent. Hits go through HitTargets,
 * which strikes enemies or heroes by Side and credits the firing hero's player. Grenades, rockets
 * and energy shots end by spawning an explosion, itself a shot of this class. Tick counts a shot's
 * age, while Counter is a sub-type, burst position or picture, except in the small explosion,
 * which counts its ticks in it.
 */
#include "actors/game_sprites_weaponshots.h"

#include <cstdlib>

#include "actors/game_sprites_pictures.h"
#include "actors/game_sprites_all.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_artsystem.h"

namespace {

// The first two values are compared with EnemyType, the next two with the final boss's State, so
// they must stay equal to the numbers those enemies use.
constexpr int16_t kArmouredBoss = 1004;
constexpr int16_t kFinalBoss = 1008;
constexpr uint8_t kBossShooting = 7;   // the final boss's flamethrower
constexpr uint8_t kBossSuperFlame = 24;

// The picture offset of a spinning shot by its tick: 0, 1, 2, 1, 0, 1, 2, 1.
int16_t Spin(int32_t tick) {
  static constexpr int16_t kSpin[8] = {0, 1, 2, 1, 0, 1, 2, 1};
  // The second modulo keeps a negative tick inside the table: -3 gives -3, then 5, and so picture
  // 1.
  return kSpin[((tick % 8) + 8) % 8];
}

}  // namespace

TWeaponShot::TWeaponShot() {
  Energy = -1;
  Name = "_WEAPONSHOT";
}

void TWeaponShot::Setup(int16_t shotType, int16_t counter, int16_t owner, int16_t dx, int16_t dy, uint8_t side) {
  ShotType = shotType;
  Counter = counter;
  Owner = owner;
  DX = dx;
  DY = dy;
  Side = side;
  Tick = 0;
}

// Null when the owner slot no longer holds a hero, so a shot can outlive its hero and still hit,
// without credit.
TPlayer* TWeaponShot::OwnerPlayer() const {
  const THero* hero = Level().HeroAt(Owner);
  return hero != nullptr ? hero->Player() : nullptr;
}

// Side 0 strikes enemies, any other value strikes heroes. Every target in reach is hit in the same
// call, and the sound plays once however many there were. The shot stays in its slot; the caller
// decides whether it ends.
bool TWeaponShot::HitTargets(int32_t range, int32_t damage, int32_t sound, uint8_t knockdown, uint8_t flag) {
  TLevel& level = Level();
  bool hit = false;
  if (Side == 0) {
    for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
      // The place first: most enemies are out of range of most shots.
      const TSprite* sprite = level.SpriteAt(slot);
      if (!sprite->IsEnemy() || !sprite->IsNear(range + sprite->HalfWidth, 8, X, Y)) continue;
      TEnemy* enemy = level.LivingEnemyAt(slot);
      if (enemy == nullptr || enemy->Untouchable != 0 || enemy->IsHeld()) continue;
      hit = true;
      enemy->TakeHit(damage, knockdown, 1, flag);
      enemy->MirrorX = MirrorX != 0 ? 0 : 1;
      // The owner is looked up after each hit: a killing hit may have run the level script.
      if (TPlayer* player = OwnerPlayer()) {
        player->TargetSlot = slot;
        player->TargetTimer = 40;
        // Only living enemies get this far, so energy 0 here means this very hit killed, and the
        // score is given once.
        if (enemy->Energy == 0) {
          player->AddScore(enemy->Score);
          player->RegisterKill();
        }
      }
    }
  } else {
    TGame& game = Game();
    for (int p = 1; p <= game.PlayerCount && game.Players.InRange(p); ++p) {
      const TPlayer& player = *game.Players[p];
      if (!player.IsActive()) continue;
      THero* hero = level.HeroAt(player.HeroSlot);
      if (hero == nullptr || hero->Energy <= 0 || hero->Untouchable != 0) continue;
      // The shot's own height does not count: a hero is missed only from height 55 up. With a half
      // width of 20, a range of 5 reaches 25 units to either side.
      if (std::abs(hero->X - X) > range + hero->HalfWidth || std::abs(hero->Y - Y) > 8 || hero->Z >= 55) continue;
      hit = true;
      hero->MirrorX = MirrorX != 0 ? 0 : 1;
      hero->TakeDamage(damage, knockdown != 0);
      hero->ShowHitEffect = flag;
    }
  }
  if (hit) PlaySound(sound);
  return hit;
}

// Copies the current frame and mirroring, so callers set those first. The copy starts at opacity
// 0.3 and shows at about 0.2, then 0.1, as it fades.
void TWeaponShot::SpawnFadingImage() {
  if (auto* image = Level().Spawn<TFadingImage>(kSlotLowestFree, X, Y, Z, MirrorX, MirrorY)) {
    image->Setup(Frame, 0, 0.2, 0.1);
  }
}

void TWeaponShot::Update() {
  switch (ShotType) {
    case wstBoomerang: UpdateBoomerang(); break;
    case wstBlast: UpdateBlast(); break;
    case wstEnergyShot: UpdateEnergyShot(); break;
    case wstFlash2: UpdateFlash(shHero2, 111, 5); break;
    case wstFlash3: UpdateFlash(shHero3, 102, 6); break;
    case wstThrownGrenade: UpdateThrownGrenade(); break;
    case wstBullet101:
    case wstBullet102:
    case wstBullet103:
    case wstBullet104: UpdateBullet(); break;
    case wstBeamPiece: UpdateBeamPiece(); break;
    case wstRocket: UpdateRocket(); break;
    case wstExplosion: UpdateExplosion(); break;
    case wstBigExplosion: UpdateBigExplosion(); break;
    case wstLauncherGrenade: UpdateLauncherGrenade(); break;
    case wstBeamHead: UpdateBeamHead(); break;
    case wstThrownWeapon6: UpdateThrownWeapon6(); break;
    default: break;  // never set up, or an unknown type: it stays undrawn until its slot is reused
  }
}

// Slows, turns and flies back past its start in the owner's facing, hitting all the while.
void TWeaponShot::UpdateBoomerang() {
  Tick = Add16(Tick, 1);
  // A boomerang whose hero is gone keeps the facing it has.
  if (const THero* owner = Level().HeroAt(Owner)) MirrorX = owner->MirrorX;
  MirrorY = 0;
  // The step shrinks from 22 at tick 1 to 0 at tick 12, then turns negative. With an unchanged
  // facing it gets 132 units out by tick 11 and ends 24 units behind its start at tick 24.
  X = Add16(X, DirSign(24 - 2 * Tick));
  if (Tick == 24) Remove();
  HitTargets(0, 48, 3, 1, 0);
  Frame = SheetPicture(shHero1, 99 + Spin(Tick));
  Shadow = 1;
  // The spin's flips come after the step and the hit, because HitTargets turns its victims by
  // MirrorX. The owner's facing and the zeroed MirrorY replace them at the next tick.
  const int32_t turn = Tick % 8;
  if (turn >= 4 && turn <= 7) MirrorX = MirrorX != 0 ? 0 : 1;
  if (turn >= 3 && turn <= 6) MirrorY = MirrorY != 0 ? 0 : 1;
  SpawnFadingImage();
}

// Lives for one tick, so each stage is a shot of its own: Counter 0, 1 and 2 give pictures 102 to
// 104 and blend modes 4 to 6.
void TWeaponShot::UpdateBlast() {
  Frame = SheetPicture(shHero1, 102 + Counter);
  if (Counter >= 0 && Counter <= 2) BlendMode = static_cast<uint8_t>(4 + Counter);
  HitTargets(5, 20, 1, 1, 1);
  Remove();
}

void TWeaponShot::UpdateEnergyShot() {
  if (Counter == 0) {
    Frame = SheetPicture(shHero2, 96);
    X = Add16(X, DirSign(20));
    // A touch sets it off: the blast around it, then an explosion that hurts at once.
    if (HitTargets(5, 0, 1, 1, 1)) {
      HitTargets(35, 25, 1, 1, 1);
      if (auto* explosion = Level().Spawn<TWeaponShot>(kSlotHighestFree, X, Y, Z, MirrorX, 0)) {
        // Starting at counter 1 makes the explosion's first update count to 2, the tick that
        // hurts. That skips the particle burst of counter 1.
        explosion->Setup(wstExplosion, 1, -1, 0, 0, 0);
      }
      Remove();
    }
    Shadow = 1;
    if (IsOutsideView(20, 0)) Remove();
  } else if (Counter == 1) {
    Frame = SheetPicture(shHero2, 97);
    BlendMode = 5;
    Remove();
  }
}

// Shown for two ticks: the caller's blend mode first, then 7. Counter selects the picture and does
// not change.
void TWeaponShot::UpdateFlash(int16_t sheet, int16_t firstPicture, uint8_t firstBlend) {
  Frame = SheetPicture(sheet, firstPicture + Counter);
  Tick = Add16(Tick, 1);
  if (Tick == 1) BlendMode = firstBlend;
  if (Tick == 2) {
    BlendMode = 7;
    Remove();
  }
}

void TWeaponShot::UpdateThrownGrenade() {
  Frame = SheetPicture(shHero3, 115 + Spin(Tick));
  const int32_t turn = Tick % 8;
  if (turn == 0 || turn == 4) MirrorX = MirrorX != 0 ? 0 : 1;
  if (turn == 3 || turn == 7) MirrorY = MirrorY != 0 ? 0 : 1;
  Tick = Add16(Tick, 1);
  // The climb per tick falls from 17 by 3 each time: the grenade peaks 57 units above its start at
  // tick 6 and is 13 below it at tick 13. It explodes only on reaching the floor, as nothing tests
  // for targets in flight.
  Z = Add16(Z, 20 - 3 * Tick);
  X = Add16(X, DX);
  Y = Add16(Y, DY);
  SpawnFadingImage();
  Shadow = 1;
  if (Z < 1) {
    PlaySound(39);
    if (auto* explosion = Level().Spawn<TWeaponShot>(kSlotHighestFree, X, Y, 0, MirrorX, 0)) {
      // Side is handed on, so the explosion strikes the same side as the grenade was thrown at.
      explosion->Setup(wstBigExplosion, 0, Owner, 0, 0, Side);
    }
    if (auto* burst = Level().Spawn<TParticle>(kSlotHighestFree, X, Y, 0, 0, 0)) {
      burst->Emit(16, static_cast<int16_t>(DX / 3), static_cast<int16_t>(DY / 3), 2, 0, 9, 3, 0, 1, 0.3, 0.6, 0.3, 1);
    }
    Remove();
  }
}

void TWeaponShot::UpdateBullet() {
  // Indexed by type, so the four bullet types must keep consecutive values. Even the longest step,
  // 36, is shorter than the 50 units a hero covers at range 5, so no bullet jumps over one.
  static constexpr int16_t kSpeed[4] = {30, 36, 27, 35};
  X = Add16(X, DirSign(kSpeed[ShotType - wstBullet101]));
  Frame = SheetPicture(shEffects, 32);
  // Late shots of a soldier's burst, and of gun 103 on either side, knock the target down.
  bool knockdown = false;
  // For a soldier's gun 101, the bullet with counter 5 only hurts and the one with counter 6
  // knocks down.
  if (ShotType == wstBullet101) knockdown = Side == 1 && Counter > 5;
  if (ShotType == wstBullet102) knockdown = Side == 1 && Counter > 11;
  if (ShotType == wstBullet103) knockdown = Counter > 6;
  if (HitTargets(5, TGame::WeaponDamage(ShotType), 0, knockdown ? 1 : 0, 0)) Remove();
  if (IsOutsideView(50, 20)) Remove();
}

void TWeaponShot::UpdateBeamPiece() {
  Frame = SheetPicture(shSystem, 131);
  Tick = Add16(Tick, 1);
  if (Tick >= 1 && Tick <= 3) BlendMode = static_cast<uint8_t>(4 + Tick);
  if (Tick >= 2) Frame = SheetPicture(shSystem, 132);
  if (Tick == 3) Remove();
}

void TWeaponShot::UpdateRocket() {
  X = Add16(X, DirSign(25));
  Shadow = 1;
  Frame = SheetPicture(shEffects, 69);
  if (HitTargets(5, TGame::WeaponDamage(wstRocket), 0, 1, 1)) {
    if (auto* explosion = Level().Spawn<TWeaponShot>(kSlotLowestFree, X, Y, Z, MirrorX, 0)) {
      // Spawned while the rocket still holds its slot. It starts at counter 0, so its particles
      // come with its first update and its damage with the second.
      explosion->Setup(wstExplosion, 0, Owner, 0, 0, 0);
    }
    Remove();
    // The rocket has left its slot: the burst may take it. The rocket goes on as itself.
    if (auto* burst = Level().Spawn<TParticle>(kSlotHighestFree, X, Y, Z, 0, 0)) {
      burst->Emit(32, 0, 0, 18, 4, 11, 4, 13, 0, 0.9, 0.8, 0.1, 1);
    }
  }
  if (IsOutsideView(50, 20)) Remove();
}

// Runs from counter 1 to 7 and hurts only at 2, so a target is struck once per side. Side is
// overwritten there, which makes the value given to Setup irrelevant.
void TWeaponShot::UpdateExplosion() {
  Counter = Add16(Counter, 1);
  Frame = SheetPicture(shSystem, 110 + Counter);
  if (Counter == 1) {
    if (auto* burst = Level().Spawn<TParticle>(kSlotHighestFree, X, Y, 0, 0, 0)) {
      burst->Emit(32, 0, 0, 16, 2, 9, 3, 7, 0, 0.8, 0.7, 0.1, 0);
    }
  }
  if (Counter == 2) {
    PlaySound(1);
    // An explosion hurts both sides.
    Side = 0;
    HitTargets(25, 12, 0, 1, 1);
    Side = 1;
    HitTargets(25, 12, 0, 1, 1);
    if (ArtSystem != nullptr) ArtSystem->ShakeScreen(2);
  }
  BlendMode = 5;
  Z = Add16(Z, 4);
  if (Counter == 7) Remove();
}

// Hurts on each of its 12 ticks, unlike the small explosion, and only the side it was set up for.
void TWeaponShot::UpdateBigExplosion() {
  static constexpr int16_t kPicture[13] = {0, 0, 1, 2, 1, 2, 3, 2, 3, 4, 3, 4, 4};
  Tick = Add16(Tick, 1);
  Frame = SheetPicture(shHero3, 118 + (Tick >= 0 && Tick <= 12 ? kPicture[Tick] : 0));
  if (Tick == 1 || Tick == 3 || Tick == 6 || Tick == 9) {
    if (auto* burst = Level().Spawn<TParticle>(kSlotHighestFree, X, Y, 0, 0, 0)) {
      burst->Emit(24, 0, 0, 5, 4, 6, 0, 7, 0, 1.0 - 0.1 * Tick, 0.65 - 0.1 * Tick, 0.1 - 0.01 * Tick, 0);
    }
  }
  // Each lane reaches 8 units in depth, so together they cover 12 to either side of the centre. A
  // hero within 4 units of it lies in both lanes and can be struck twice in a tick. Y is put back
  // afterwards so that the explosion stays in place.
  BlendMode = 5;
  // Two lanes, a little behind and a little in front of the blast.
  const int16_t y = Y;
  Y = Add16(y, -4);
  HitTargets(30, 30, 0, 1, 1);
  Y = Add16(y, 4);
  HitTargets(30, 30, 0, 1, 1);
  Y = y;
  if (Tick == 12) {
    BlendMode = 6;
    Remove();
  }
}

// Rises 25 units at first and 3 less each tick, peaking 117 above its start at tick 9. It explodes
// on the floor, or in the air when it hits something below height 180.
void TWeaponShot::UpdateLauncherGrenade() {
  if (IsOutsideView(50, 20)) Remove();
  Tick = Add16(Tick, 1);
  int16_t picture = 0;
  if (Tick >= 4 && Tick <= 6) picture = 1;
  if (Tick >= 7 && Tick <= 9) picture = 2;
  if (Tick >= 10 && Tick <= 12) picture = 3;
  if (Tick >= 13 && Tick <= 99) picture = 4;
  // Without the grenade's picture set loaded the grenade is not drawn (a bare offset would be
  // one of the level's tiles).
  Frame = Counter > 0 ? Add16(Counter, picture) : 0;
  X = Add16(X, DX);
  Y = Add16(Y, DY);
  Shadow = 1;
  Z = Add16(Z, 28 - 3 * Tick);
  if (Z >= 1) {
    // High above the targets the grenade only grazes them on its way.
    const bool hit = HitTargets(5, 50, 0, 1, 1);
    // At 180 or above a hit does its damage but the flight goes on; without a hit the tick ends
    // here too.
    if (!hit || Z >= 180) return;
  } else {
    Z = 0;
  }
  if (auto* explosion = Level().Spawn<TWeaponShot>(kSlotHighestFree, X, Y, Z, MirrorX, 0)) {
    explosion->Setup(wstExplosion, 0, -1, 0, 0, 1);
  }
  // Only an explosion in the air gets here, and a landed grenade has Z 0. The armoured boss then
  // takes this extra blow on top of any damage from HitTargets.
  if (Z > 0) {
    TLevel& level = Level();
    for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
      TEnemy* boss = level.LivingEnemyAt(slot);
      if (boss == nullptr || boss->EnemyType != kArmouredBoss) continue;
      if (std::abs(X - boss->X) >= boss->HalfWidth + 30 || std::abs(Y - boss->Y) >= 13) continue;
      HitArmouredBoss(*boss);
      if (auto* impact = level.Spawn<TImpact>(kSlotLowestFree, X, Y, Z, 1, 0)) impact->SetKind(ikHeavyImpact);
    }
  }
  Remove();
}

void TWeaponShot::HitArmouredBoss(TEnemy& boss) {
  TakeGrenadeHitUnarmoured(boss, 100);
  // The hero who fired the grenade is credited as for any other hit of its shots.
  if (TPlayer* player = OwnerPlayer()) {
    player->TargetSlot = boss.Slot;
    player->TargetTimer = 40;
    if (boss.Energy == 0) {
      player->AddScore(boss.Score);
      player->RegisterKill();
    }
  }
}

void TWeaponShot::UpdateBeamHead() {
  // Uses Tick before it is raised, so the four ticks show pictures 127 to 130. Blend mode 5
  // carries over to the second tick and 6 to the fourth.
  Frame = SheetPicture(shSystem, 127 + Tick);
  Tick = Add16(Tick, 1);
  if (Tick == 1) BlendMode = 5;
  if (Tick == 3) BlendMode = 6;
  if (Tick == 4) Remove();
}

// Never calls HitTargets: its one effect on others is to start the final boss's super flame.
void TWeaponShot::UpdateThrownWeapon6() {
  Frame = SheetPicture(shEffects, 62);
  Shadow = 1;
  Tick = Add16(Tick, 1);
  X = Add16(X, DX);
  // Frame was set afresh above, so these additions do not pile up from tick to tick.
  if (Tick >= 6 && Tick <= 9) Frame = Add16(Frame, 1);
  if (Tick >= 10 && Tick <= 99) Frame = Add16(Frame, 2);
  Z = Add16(Z, 27 - 3 * Tick);
  // The arc adds at most 108 units, at ticks 8 and 9, so the throw must start above height 2 to
  // get here. Thrown from 30, it is above 110 from tick 5 to tick 12.
  if (Z > 110) {
    // Into the final boss's face while it breathes fire: its super flame starts.
    TLevel& level = Level();
    for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
      TEnemy* boss = level.LivingEnemyAt(slot);
      if (boss == nullptr || boss->EnemyType != kFinalBoss || !boss->IsNear(75, 10, X, Y)) continue;
      if (boss->State != kBossShooting || boss->StateTick >= 30) continue;
      // MirrorX 0 means the boss looks towards larger x. A boss at exactly the shot's x counts as
      // not facing it.
      const bool facesShot = (boss->X < X && boss->MirrorX == 0) || (boss->X > X && boss->MirrorX != 0);
      if (!facesShot) continue;
      boss->SetState(kBossSuperFlame, -8);
      PlaySound(54);
      Remove();
    }
  }
  if (Z < 1) {
    Z = 0;
    Remove();
  }
}
