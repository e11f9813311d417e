/*
 * Moves, animates and ends the enemy shots one tick at a time. After a spawn, Setup picks the
 * behaviour; from then on Update resets the picture and passes control to the routine for
 * ShotType. The routines share Tick, Param, DX and DY but read them differently, so a speed in one
 * is a target point or a spacing in another. Those that strike go through HitHeroes, which leaves
 * the slot of the hero hit in Victim, and web strands use that slot to drag the hero and hand it
 * over. Blasts, trails, sparks and dropped items are separate sprites, skipped when their spawn
 * yields nothing.
 */
#include "actors/game_sprites_enemyshots.h"

#include <cstdlib>

#include "actors/game_enemy.h"
#include "actors/game_hero.h"
#include "actors/game_sprites_items.h"
#include "actors/game_sprites_particles.h"
#include "actors/game_sprites_pictures.h"
#include "actors/game_sprites_shots.h"
#include "actors/game_sprites_weaponshots.h"
#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"

namespace {

constexpr int16_t kWeaponShotExplosion = 1001;
constexpr uint8_t kSideHeroes = 1;
// Struggle presses of a hero a web seizes, and of one the spider takes over.
constexpr int16_t kWebPresses = 999;
constexpr int16_t kSpiderPresses = 6;
constexpr int16_t kSpiderWebHoldTick = 100;


TParticle* SpawnParticles(int32_t request, int16_t x, int16_t y, int16_t z) {
  return GameLevel->Spawn<TParticle>(request, x, y, z, 0, 0);
}

}  // namespace

TEnemyShot::TEnemyShot() {
  Name = "_ENEMYSHOT";
  Energy = -1;
  HalfWidth = 8;
  HalfDepth = 3;
}

// Victim and Length are left alone, so a web strand needs SetTarget as well. Tick starts at 0 and
// the routines raise it before testing it, which makes the first update tick 1.
void TEnemyShot::Setup(int16_t shotType, int16_t baseFrame, int16_t param, int16_t dx, int16_t dy, uint8_t mirrorX) {
  ShotType = shotType;
  BaseFrame = baseFrame;
  Param = param;
  DX = dx;
  DY = dy;
  MirrorX = mirrorX;
  Tick = 0;
}

void TEnemyShot::SetTarget(int16_t victim, int16_t length) {
  Victim = victim;
  Length = length;
}

bool TEnemyShot::HitHeroes(int16_t range, int16_t damage, int16_t sound, uint8_t knockdown, uint8_t flag) {
  TGame& game = Game();
  bool hit = false;
  for (int p = game.Players.Low; p <= game.PlayerCount && p <= game.Players.High; ++p) {
    const TPlayer& player = *game.Players[p];
    if (!player.IsActive()) continue;
    THero* hero = Level().HeroAt(player.HeroSlot);
    if (hero == nullptr || hero->Energy <= 0 || hero->Untouchable != 0) continue;
    // The edges count as hits: with range 5 and a half width of 10, a hero 15 away is hit and one
    // 16 away is not. The height test is strict, so a shot at height 5 or lower misses a hero
    // standing at 0.
    if (std::abs(hero->X - X) > range + hero->HalfWidth || std::abs(hero->Y - Y) > 8 || !(hero->Z < Z - 5)) continue;
    hero->TakeDamage(damage, knockdown != 0);
    hero->ShowHitEffect = flag;
    // With several heroes hit in one call, the last one stays in Victim; a miss leaves the old
    // value.
    Victim = hero->Slot;
    PlaySound(sound);
    hit = true;
  }
  return hit;
}

// Forgetting a hero that is no longer held matters to the web: a strand that ends afterwards finds
// Victim 0 and hands nobody on.
void TEnemyShot::DragVictim(int16_t dx, int16_t dz) {
  THero* hero = Level().HeroAt(Victim);
  if (hero == nullptr || hero->State != hsHeld) {
    Victim = 0;
    return;
  }
  hero->X = Add16(X, DirSign(dx));
  // One unit less in depth keeps hero and shot from sharing a place in the draw order.
  hero->Y = Add16(Y, -1);
  hero->Z = Add16(Z, dz - 1);
  hero->MirrorX = MirrorX != 0 ? 0 : 1;  // faces the shot
}

// The blast takes its position from the shot, so callers settle Z first. If no blast can be
// spawned, the shot still goes.
void TEnemyShot::Explode() {
  if (auto* blast = Level().Spawn<TWeaponShot>(kSlotHighestFree, X, Y, Z, 0, 0)) {
    blast->Setup(kWeaponShotExplosion, 0, -1, 0, 0, kSideHeroes);
  }
  Remove();
}

void TEnemyShot::Update() {
  // Starting from BaseFrame each tick means the routines add plain offsets that do not pile up
  // from tick to tick.
  Frame = BaseFrame;
  switch (ShotType) {
    case estLobbedSpit: UpdateLobbedSpit(); break;
    case estGrenade: UpdateGrenade(); break;
    case estLobbedGrenade: UpdateLobbedGrenade(); break;
    case estPuff: UpdatePuff(); break;
    case estGroundBurst: UpdateGroundBurst(); break;
    case estThrownBlob: UpdateThrownBlob(); break;
    case estAimedShot: UpdateAimedShot(); break;
    case estWebStrand: UpdateWebStrand(); break;
    case estDroppedObject: UpdateDroppedObject(); break;
    case estBlast: UpdateBlast(); break;
    case estBullet: UpdateBullet(); break;
    case estSwayingObject: UpdateSwayingObject(); break;
    case estDroppingMissile: UpdateDroppingMissile(); break;
    case estArcingGrenade: UpdateArcingGrenade(); break;
    case estFlash: UpdateFlash(); break;
    case estFireball: UpdateFireball(); break;
    case estFlameBeam: UpdateFlameBeam(); break;
    case estFlyingDebris: UpdateFlyingDebris(); break;
    case estWalker: UpdateWalker(); break;
    case estExplosionChain: UpdateExplosionChain(); break;
    case estChainFlash: UpdateChainFlash(); break;
    default: break;  // shows its picture and stays until a spawn reuses the slot
  }
}

// The hydra's spit: an arc that splashes on a hero it meets on the way down.
void TEnemyShot::UpdateLobbedSpit() {
  Tick = Add16(Tick, 1);
  if (Param == 0) {
    if (Tick % 2 != 0) Frame = Add16(Frame, 1);
    X = Add16(X, DX);
    Y = Add16(Y, DY);
    // The steps are +18, +16 and so on, so after n ticks the height gained is n * (19 - n): a peak
    // of 90 at ticks 9 and 10, and the starting height again at tick 19.
    Z = Add16(Z, 20 - 2 * Tick);
    if (Z < 16) {
      // At -10 the hit test below reaches only heroes under -15, so a spit that has landed does
      // not strike a hero at floor height in the same tick.
      Z = -10;
      Shadow = 1;
      Remove();
    }
    if (Z < 80 && HitHeroes(5, 10, 23, 1, 0)) {
      Param = 1;
      Tick = 0;
    }
  } else if (Param == 1) {
    if (Between(Tick, 1, 2)) Frame = Add16(Frame, 2);
    if (Between(Tick, 3, 4)) Frame = Add16(Frame, 3);
    if (Tick == 4) Remove();
  }
  BlendMode = 3;
}

void TEnemyShot::UpdateGrenade() {
  Tick = Add16(Tick, 1);
  if (Tick % 2 != 0) Frame = Add16(Frame, 1);
  X = Add16(X, DX);
  Y = Add16(Y, DY);
  Shadow = 1;
  // The steps run +14, +10, +6, +2, then down: 32 up at tick 4 and back at the starting height at
  // tick 8.
  Z = Add16(Z, 18 - 4 * Tick);
  if (Z < 1) {
    Z = 0;
    // The damage of 0 in the test below makes HitHeroes a mere touch test; the harm is left to the
    // blast.
    Explode();
  } else if (Z < 70 && HitHeroes(2, 0, 0, 0, 0)) {
    Explode();  // it goes off on touching a hero
  }
}

// Passes through heroes and goes off where it lands.
void TEnemyShot::UpdateLobbedGrenade() {
  Tick = Add16(Tick, 1);
  if (Between(Tick, 4, 6)) Frame = Add16(Frame, 1);
  if (Between(Tick, 7, 9)) Frame = Add16(Frame, 2);
  if (Between(Tick, 10, 12)) Frame = Add16(Frame, 3);
  if (Between(Tick, 13, 99)) Frame = Add16(Frame, 4);
  X = Add16(X, DX);
  Y = Add16(Y, DY);
  Shadow = 1;
  // The gain after n ticks is 2 * n * (18 - n), a peak of 162 at tick 9 and level again at tick
  // 18.
  Z = Add16(Z, 38 - 4 * Tick);
  if (Z < 1) {
    Z = 0;
    Explode();
  }
}

void TEnemyShot::UpdatePuff() {
  // Uses fixed system-sheet pictures in place of BaseFrame, one for each of its two ticks.
  Frame = SheetPicture(shSystem, 118);
  Tick = Add16(Tick, 1);
  if (Tick == 2) {
    if (Param == 0) X = Add16(X, DirSign(2));
    Z = Add16(Z, 1);
    Frame = SheetPicture(shSystem, 119);
    Remove();
  }
  BlendMode = 6;
}

void TEnemyShot::UpdateGroundBurst() {
  BlendMode = 4;
  if (Param == 0) {
    Remove();  // shown one tick
    return;
  }
  // Only phase 1 strikes and runs out, over four ticks; a Param other than 0 or 1 leaves the
  // picture standing.
  if (Param != 1) return;
  Tick = Add16(Tick, 1);
  Frame = Add16(Frame, Tick - 1);
  if (Tick == 1) {
    // Strikes along the floor: raised for the test.
    Z = 8;
    HitHeroes(2, 10, 1, 1, 0);
    // At height 8 the test reached heroes below 3; at 0 it would have needed them below -5. The
    // height must go back, since it is also where the picture is drawn.
    Z = 0;
    if (TParticle* sparks = SpawnParticles(kSlotLowestFree, X, Y, 0)) {
      sparks->Emit(20, 0, 0, 8, 2, 4, 0, 4, 0, 1.0, 0.7, 0.3, 0);
    }
  }
  if (Tick == 3) BlendMode = 5;
  if (Tick == 4) {
    BlendMode = 6;
    Remove();
  }
}

// The spit alien's blob: flies, hits, or splats on the floor.
void TEnemyShot::UpdateThrownBlob() {
  if (Param == 0) {
    Tick = Add16(Tick, 1);
    X = Add16(X, DX);
    Y = Add16(Y, DY);
    // Climbs 12, 9, 6, 3, hangs for a tick at 30 above its start, and is back at that height at
    // tick 9.
    Z = Add16(Z, 15 - 3 * Tick);
    Shadow = 1;
    BlendMode = 3;
    if (HitHeroes(5, 10, 23, 1, 0)) Remove();
    if (Z < 1) {
      Z = 0;
      Param = 1;
      // The splat phase counts its own 14 ticks from here and makes no hit test, so a blob on the
      // floor is harmless.
      Tick = 0;
    }
  } else if (Param == 1) {
    Shadow = 0;
    Tick = Add16(Tick, 1);
    if (Between(Tick, 1, 2)) Frame = Add16(Frame, Tick);
    if (Between(Tick, 3, 10)) Frame = Add16(Frame, 3);
    if (Between(Tick, 11, 12)) Frame = Add16(Frame, 4);
    if (Between(Tick, 13, 14)) Frame = Add16(Frame, 5);
    if (Tick == 14) Remove();
  }
}

void TEnemyShot::UpdateAimedShot() {
  Tick = Add16(Tick, 1);
  X = Add16(X, DX);
  Y = Add16(Y, DY);
  // Flies level for three ticks, then drops 2, 4, 6 and so on: by tick 8 it has lost 30.
  if (Tick >= 4) Z = Add16(Z, -2 * (Tick - 3));
  if (Between(Tick, 5, 8)) Frame = Add16(Frame, 1);
  if (Between(Tick, 9, 99)) Frame = Add16(Frame, 2);
  Shadow = 1;
  if (HitHeroes(5, 10, 23, 1, 0) || Z < 1) {
    if (TParticle* burst = SpawnParticles(kSlotLowestFree, X, Y, Z)) {
      burst->Emit(24, static_cast<int16_t>(DirSign(-3)), 0, 6, 2, 8, 3, 8, 0, 1.0, 0.9, 0.7, 0);
    }
    Remove();
  }
}

// A strand of the spider's web. At its second tick, while it is longer than 3, it seizes the
// hero it hits or sends out the next strand 18 units on; it drags a held victim; when its life
// ends it hands the victim to a strand nearby, or to the spider at the end of the chain.
void TEnemyShot::UpdateWebStrand() {
  Tick = Add16(Tick, 1);
  Shadow = 1;
  // Each link is 2 shorter than the one before, which bounds the chain: a Length of 10 gives links
  // of 10, 8, 6, 4 and 2, and the last is too short to strike or extend.
  if (Tick == 2 && Length > 3) {
    if (HitHeroes(10, 2, 0, 0, 0)) {
      // A hero the strand's own damage has taken to 0 is dying, not seized.
      THero* hero = Level().HeroAt(Victim);
      if (hero != nullptr && hero->Energy > 0) hero->GrabbedByEnemy(kWebPresses);
    } else if (auto* next = Level().Spawn<TEnemyShot>(kSlotLowestFree, Add16(X, DirSign(18)), Y, Add16(Z, -9),
                                                      MirrorX, 0)) {
      next->Setup(estWebStrand, BaseFrame, 0, 0, 0, MirrorX);
      next->SetTarget(0, static_cast<int16_t>(Length - 2));
    }
  }
  // Dragging comes before the end-of-life step so that a hero who has broken free is dropped from
  // Victim and not passed on.
  if (Victim > 0) DragVictim(10, -10);
  // The test is for equality, so Length must be at least 1; at 0 the counter has already passed it
  // on the first tick.
  if (Tick != Length) return;
  // Removing first frees this strand's Kind, so the search below does not find the strand itself
  // and take the hero as handed over. Victim and the position can still be read, as the object
  // stays in its slot.
  Remove();
  THero* victim = Victim > 0 ? Level().HeroAt(Victim) : nullptr;
  if (victim == nullptr) return;
  bool handed = false;
  TLevel& level = Level();
  for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
    TSprite* other = level.SpriteAt(slot);
    // Links stand 18 apart, so a reach of 30 takes in the direct neighbours but not the links 36
    // away.
    if (other == nullptr || other->Kind != skEnemyShot || !IsNear(30, 3, other->X, other->Y)) continue;
    if (auto* strand = dynamic_cast<TEnemyShot*>(other)) {
      strand->Victim = victim->Slot;
      handed = true;
    }
  }
  if (handed) return;
  for (int slot = level.Sprites.Low; slot <= level.Sprites.High; ++slot) {
    TEnemy* spider = level.EnemyAt(slot);
    if (spider == nullptr || !spider->IsEnemy() || spider->EnemyType != etSpider || !IsNear(100, 5, spider->X, spider->Y)) {
      continue;
    }
    spider->SetState(esWebHold, kSpiderWebHoldTick);
    spider->HeldHero = victim->Slot;
    // Replaces the web's 999 struggle presses with 6, so the hero can work free once the spider
    // has it.
    victim->GrabbedByEnemy(kSpiderPresses);
  }
}

void TEnemyShot::UpdateDroppedObject() {
  if (Param == 0) {
    Tick = Add16(Tick, 1);
    // The fall speeds up by 2 a tick, a total of n * (n + 1): 90 after nine ticks.
    Z = Add16(Z, -2 * Tick);
    Shadow = 1;
    if (Tick >= 5) Frame = Add16(Frame, 1);
    if (Z < 80 && HitHeroes(5, 10, 28, 1, 0)) Remove();
    if (Z < 1) {
      Z = 0;
      Param = 1;
    }
  } else if (Between(Param, 1, 5)) {
    Frame = Add16(Frame, 2);
    // Param doubles as the phase and the break-up counter. Landing sets 1, and five updates carry
    // it to 6: the first shows offset 2, the other four offset 3.
    Param = Add16(Param, 1);
    if (Param > 2) Frame = Add16(Frame, 1);
    if (Param == 6) {
      BlendMode = 2;
      Remove();
    }
  }
}

void TEnemyShot::UpdateBlast() {
  // Adding Tick before raising it gives offsets 0 to 5 over the six ticks. Only the third tick
  // strikes.
  Frame = Add16(Frame, Tick);
  Tick = Add16(Tick, 1);
  if (Tick == 3) HitHeroes(35, 45, 0, 1, 1);
  BlendMode = 5;
  if (Tick == 6) {
    BlendMode = 6;
    Remove();
  }
}

void TEnemyShot::UpdateBullet() {
  // Step and range belong together: hits are tested once per 33 units, so a hero with a half width
  // under 11 could fall between two tests.
  X = Add16(X, DirSign(33));
  if (HitHeroes(5, 12, 0, 1, 0) || IsOutsideView(30, 0)) Remove();
}

// A sign or the like falling from the sky, swaying from side to side; it lies where it lands
// for the rest of the level.
void TEnemyShot::UpdateSwayingObject() {
  // One swing of 34 ticks: picture offset 0 at one end, 2 in the middle, 4 at the other end and
  // back. The same number picks the fall speed, so kFall needs an entry for each value used here.
  static constexpr int16_t kSway[34] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3,
                                        4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1};
  // Falls fastest at the ends of the swing and slowest in the middle, 102 units per full swing.
  static constexpr int16_t kFall[5] = {5, 3, 2, 3, 5};
  if (Param == 0) {
    Tick = Add16(Tick, 1);
    Shadow = 1;
    const int32_t p = Tick % 34;
    // Tick can wrap to negative values, and the remainder is then negative too; adding 34 keeps
    // the index inside the table, so -1 reads entry 33.
    const int16_t sway = kSway[p < 0 ? p + 34 : p];
    Frame = Add16(Frame, sway);
    Z = Add16(Z, -kFall[sway]);
    // The steps grow from 1 to 8 and shrink to 0 again, 64 units to the right, and the next two
    // lines mirror them, so a full swing ends where it began.
    if (Between(p, 1, 8)) X = Add16(X, p);
    if (Between(p, 9, 16)) X = Add16(X, 16 - p);
    if (Between(p, 17, 24)) X = Add16(X, -(p - 16));
    if (Between(p, 25, 32)) X = Add16(X, -(32 - p));
    if (Z < 1) {
      Z = 0;
      Param = 1;
    }
  } else if (Param == 1) {
    Frame = Add16(Frame, 5);
  }
}

void TEnemyShot::UpdateDroppingMissile() {
  Tick = Add16(Tick, 1);
  if (Param == 0) {
    Z = Add16(Z, -2 * Tick);
    Shadow = 1;
    if (Z < 1) {
      Z = 0;
      Param = 1;
      // The wreck phase counts its ten ticks from here. Neither phase tests for heroes.
      Tick = 0;
      Shadow = 0;
      if (TParticle* dust = SpawnParticles(kSlotLowestFree, X, Y, 0)) {
        dust->Emit(5, 0, 0, 4, 0, 7, 2, 0, 0, 1.0, 0.9, 0.8, 1);
      }
    }
  } else if (Param == 1) {
    Frame = Add16(Frame, 1);
    if (Tick == 10) {
      BlendMode = 2;
      Remove();
    }
  }
}

void TEnemyShot::UpdateArcingGrenade() {
  Shadow = 1;
  X = Add16(X, DX);
  Y = Add16(Y, DY);
  Tick = Add16(Tick, 1);
  // Rises 45 by tick 5, hangs for one tick, and is level with its start at tick 11.
  Z = Add16(Z, 18 - 3 * Tick);
  if (Between(Tick, 5, 9)) Frame = Add16(Frame, 1);
  if (Between(Tick, 10, 99)) Frame = Add16(Frame, 2);
  if (Z < 60 && HitHeroes(5, 12, 23, 1, 0)) Remove();
  if (Z >= 1) return;
  Z = 0;
  // It leaves a weapon 6 behind when asked to, else one time in four.
  if (Param > 0 || Random(4) == 0) {
    // The amount of -1 asks Setup for the weapon's full ammunition. It must be placed lying,
    // because a weapon 6 that is flying removes itself in its first update.
    if (auto* item = Level().Spawn<TBonusItem>(kSlotHighestFree, X, Y, 0, 0, 0)) item->Setup(bitWeapon6, -1, 0, 0);
    PlaySound(54);
  }
  if (TParticle* dust = SpawnParticles(kSlotLowestFree, X, Y, 0)) dust->Emit(16, 0, 0, 3, 0, 7, 2, 0, 1, 1.0, 0.9, 0.8, 1);
  PlaySound(28);
  Remove();
}

void TEnemyShot::UpdateFlash() {
  BlendMode = TickCycleOdd() ? 6 : 5;
  Remove();  // one tick
}

void TEnemyShot::UpdateFireball() {
  if (Param == 0) {
    if (auto* trail = Level().Spawn<TFadingImage>(kSlotLowestFree, X, Y, Z, MirrorX, MirrorY)) {
      trail->Setup(Frame, 4, 0.3, 0.1);
    }
    BlendMode = TickCycleOdd() ? 5 : 4;
    Shadow = 1;
    // A DX of 0 keeps the facing given by Setup.
    if (DX > 0) MirrorX = 0;
    if (DX < 0) MirrorX = 1;
    X = Add16(X, DX);
    Y = Add16(Y, DY);
    Z = Add16(Z, -10);
    if (Z < 1 || (Z < 80 && HitHeroes(10, 26, 1, 1, 1))) {
      if (TParticle* burst = SpawnParticles(kSlotHighestFree, X, Y, Z)) {
        burst->Emit(32, static_cast<int16_t>(-DX / 2), static_cast<int16_t>(-DY / 2), 8, 2, 14, 4, 7, 1, 0.8, 1.0, 0.0, 0);
      }
      if (auto* blast = Level().Spawn<TWeaponShot>(kSlotLowestFree, X, Y, Z, MirrorX, 0)) {
        blast->Setup(kWeaponShotExplosion, 0, 0, 0, 0, kSideHeroes);
      }
      Param = 1;
    }
  } else if (Param == 1) {
    Shadow = 0;
    Tick = Add16(Tick, 1);
    // Tick has stood at 0 during the flight, so the burn-out runs over ticks 1 to 3 and steps
    // backwards through the three pictures before BaseFrame.
    Frame = Add16(Frame, -Tick);
    if (Between(Tick, 1, 3)) BlendMode = static_cast<uint8_t>(4 + Tick);
    if (Tick == 3) Remove();
  }
}

void TEnemyShot::UpdateFlameBeam() {
  // The after-image is spawned before the move, so it marks the place the beam is leaving.
  if (auto* trail = Level().Spawn<TFadingImage>(kSlotLowestFree, X, Y, Z, MirrorX, MirrorY)) trail->Setup(Frame, 4, 0.4, 0.1);
  BlendMode = TickCycleOdd() ? 5 : 4;
  Shadow = 1;
  X = Add16(X, DirSign(40));
  if (IsOutsideView(80, 0)) Remove();
  // Five rows of the beam's height, 10 apart.
  const int16_t y = Y;
  // Each row reaches 8 in depth, so the rows overlap and cover 28 either way without a gap. A hero
  // 5 off the centre lies in two rows and is hit again by the second unless the first hit left it
  // untouchable or without energy.
  for (int row = -2; row <= 2; ++row) {
    Y = Add16(y, 10 * row);
    HitHeroes(25, 30, 1, 1, 1);
  }
  Y = y;
}

void TEnemyShot::UpdateFlyingDebris() {
  Tick = Add16(Tick, 1);
  if (Tick % 2 != 0) Frame = Add16(Frame, 1);
  // Flies left whatever DX and MirrorX say.
  X = Add16(X, -20);
  Shadow = 1;
  // Peaks 120 above its start at tick 8. There is no floor test: it keeps falling below 0 until
  // its floor position has left the view.
  Z = Add16(Z, 33 - 4 * Tick);
  if (IsOutsideView(50, 0)) Remove();
}

// Walks to the point (DX, DY) that the level script gives it, stopped by walls, and stands
// there. A step is 5 across and 3 in depth; within a step's dead zone of the point (3 across,
// 2 in depth) it has arrived.
void TEnemyShot::UpdateWalker() {
  Shadow = 1;
  HalfDepth = 5;
  if (X == DX && Y == DY) return;  // stands
  Tick = Add16(Tick, 1);
  // Offsets 1 to 6, two ticks each for most of the cycle; the bare BaseFrame is the standing
  // picture.
  Frame = Add16(Frame, 1 + (Tick % 12) / 2);
  const int32_t stepY = DY < Y - 2 ? -3 : DY > Y + 2 ? 3 : 0;
  // Depth and width move separately, so a wall that blocks one still lets the walker slide along
  // the other.
  Move(HalfWidth, HalfDepth, 0, stepY);
  // The dead zone is more than half a step, which stops it from pacing to and fro: from 4 away a
  // step of 5 overshoots by 1, and that counts as arrived.
  const int32_t stepX = DX < X - 3 ? -5 : DX > X + 3 ? 5 : 0;
  if (stepX > 0) MirrorX = 0;
  if (stepX < 0) MirrorX = 1;
  Move(HalfWidth, HalfDepth, stepX, 0);
  if (std::abs(DX - X) <= 3 && std::abs(DY - Y) <= 2) {
    // Snapping to the exact point lets the equality test at the top hold from the next tick on,
    // until the script sets a new target.
    X = DX;
    Y = DY;
    Tick = 0;
  }
}

// One link of a chain of explosions; every link but the last sets off the next one nearby.
void TEnemyShot::UpdateExplosionChain() {
  static constexpr int16_t kOffset[16] = {0, 0, 1, 2, 3, 2, 2, 3, 2, 3, 4, 5, 4, 5, 6, 6};
  Tick = Add16(Tick, 1);
  BlendMode = 5;
  if (Between(Tick, 2, 15)) Frame = Add16(Frame, kOffset[Tick]);
  if (Tick == 1) {
    // Param counts the links still to come, so the sample sounds on every third one: 8, 5, 2.
    if (Param % 3 == 2) PlaySound(4);
    if (TParticle* fire = SpawnParticles(kSlotLowestFree, X, Y, 12)) fire->Emit(20, 0, 0, 8, 2, 10, 3, 7, 0, 1.0, 1.0, 0.1, 1);
  }
  if (Tick == 3) {
    // Raised as in the ground burst, here to reach heroes below 5.
    Z = 10;
    HitHeroes(25, 18, 4, 1, 1);
    Z = 0;
    if (Param > 0) {
      // DX and DY are the spacing between links, scattered by up to 3 either way. A first Param of
      // 3 makes four explosions, each set off at its parent's third tick, so they overlap.
      const int16_t x = Add16(X, DX - 3 + Random(7));
      const int16_t y = Add16(Y, DY - 3 + Random(7));
      if (auto* next = Level().Spawn<TEnemyShot>(kSlotLowestFree, x, y, 0, 0, 0)) {
        next->Setup(estExplosionChain, BaseFrame, Add16(Param, -1), DX, DY, 0);
      }
    }
  }
  if (Between(Tick, 4, 8)) BlendMode = 4;
  if (Between(Tick, 12, 14)) BlendMode = 6;
  if (Tick == 15) {
    BlendMode = 7;
    Remove();
  }
}

// Runs through six pictures in six ticks and makes no hit test.
void TEnemyShot::UpdateChainFlash() {
  Tick = Add16(Tick, 1);
  Frame = Add16(Frame, Tick - 1);
  BlendMode = 5;
  if (Tick == 2) BlendMode = 4;
  if (Tick == 5) BlendMode = 6;
  if (Tick == 6) {
    BlendMode = 7;
    Remove();
  }
}
