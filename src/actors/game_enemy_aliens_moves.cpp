// The moves that set four of the alien fighters apart: the alien soldier's charge, the claw
// alien's flurry and leap, the spit alien's volley, and the mutant's own hurt state. The charge,
// the leap and the volley are decided in the idle state right after thinking. The charge and
// the leap keep their velocity per tick in TargetX and TargetY.
#include <cmath>

#include "actors/game_enemy_aliens.h"
#include "actors/game_hero.h"
#include "actors/game_sprites_enemyshots.h"
#include "engine/math_random.h"
#include "engine/math_round.h"
#include "game/game_class_level.h"
#include "graphics/game_artsystem.h"

namespace {


void Shake(int16_t strength) {
  if (ArtSystem != nullptr) ArtSystem->ShakeScreen(strength);
}

// Faces left for a velocity below 0, right for one above 0.
void FaceVelocity(TEnemy& enemy) {
  if (enemy.TargetX < 0) enemy.MirrorX = 1;
  if (enemy.TargetX > 0) enemy.MirrorX = 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The alien soldier's charge

void TEAlienSoldier::DecideMove() {
  // Each test only when the earlier ones passed: the draw comes with no hero in reach and a
  // target only.
  if (FindHeroInReach(Reach, 1)) return;
  const THero* hero = Level().HeroAt(TargetHero);
  if (hero == nullptr) return;
  if (Random(4) != 0) return;
  if (!IsWellInView() || hero->Untouchable != 0) return;
  const double dx = hero->X - X;
  const double dy = hero->Y - Y;
  const double distance = std::sqrt(dx * dx + dy * dy);
  if (!(distance > 10)) return;
  TargetX = RoundTo32(dx / distance * 10);
  TargetY = RoundTo32(dy / distance * 5);
  SetState(esCharge, 0);
}

void TEAlienSoldier::ChargeTick() {
  StateTick = Add16(StateTick, 1);
  Frame = Picture(21);
  const int32_t t = StateTick;
  if (Between(t, 6, 11)) Frame = Picture(21 + t % 6);  // the wind-up
  if (Between(t, 12, 50)) {
    // The run: untouchable until the charge ends, stopped only by walls.
    Frame = Picture(21 + t % 6);
    Untouchable = 1;
    const int16_t fromX = X, fromY = Y;
    Move(HalfWidth, HalfDepth, 0, TargetY);
    Move(HalfWidth, HalfDepth, TargetX, 0);
    if (X == fromX && Y == fromY) {
      // Blocked: the charge is over, and no blow is dealt in that tick.
      SetState(esIdle, 0);
    } else {
      if (Strike(45, 10, 45, 3, 0, 1)) StateTick = 100;  // the recoil
      if (StateTick == 35) StateTick = 51;                // the run lasts 24 ticks at most
    }
  }
  if (Between(t, 101, 130)) {
    static constexpr int16_t kRecoil[8] = {18, 18, 19, 19, 20, 20, 19, 19};
    Frame = Picture(kRecoil[t % 8]);
  }
  FaceVelocity(*this);
  if (State == esCharge && (StateTick == 55 || StateTick == 130)) SetState(esIdle, 0);
}

// ---------------------------------------------------------------------------------------------
// The claw alien's flurry and leap

void TEClawAlien::FlurryTick() {
  StateTick = Add16(StateTick, 1);
  Frame = Picture(9);
  const int32_t t = StateTick;
  if (Between(t, 3, 31)) {
    static constexpr int16_t kClaw[8] = {12, 11, 11, 10, 10, 11, 11, 12};
    Frame = Picture(kClaw[t % 8]);
  }
  if (t == 3 || t == 11 || t == 19 || t == 27) Strike(80, 2, 33, 3, 2, 0);
  if ((t == 7 || t == 15 || t == 23) && !Strike(79, 2, 34, 3, 2, 0)) StateTick = 32;
  if (t == 31) Strike(79, 7, 34, 3, 2, 1);  // the finisher
  if (StateTick == 34) SetState(esIdle, 0);
}

void TEClawAlien::DecideMove() {
  if (FindHeroInReach(Reach, 1)) return;
  const THero* hero = Level().HeroAt(TargetHero);
  if (hero == nullptr) return;
  if (Random(4) != 0) return;
  if (!IsWellInView() || hero->Untouchable != 0) return;
  // Covers the distance to the hero in 12 ticks.
  TargetX = RoundTo32((hero->X - X) / 12.0);
  TargetY = RoundTo32((hero->Y - Y) / 12.0);
  SetState(esLeap, 0);
}

void TEClawAlien::LeapTick() {
  StateTick = Add16(StateTick, 1);
  Frame = Picture(13);
  Untouchable = 1;
  const int32_t t = StateTick;
  if (Between(t, 1, 12)) {
    // The flight: walls stop it, heroes do not; up to 72 and down again.
    FaceVelocity(*this);
    Move(HalfWidth, HalfDepth, 0, TargetY);
    Move(HalfWidth, HalfDepth, TargetX, 0);
    Frame = Picture(t <= 2 ? 13 : t <= 8 ? 14 : 15);
    Z = Add16(Z, 26 - 4 * t);
    if (t == 12) Shake(3);
  } else if (Between(t, 13, 17)) {
    Frame = Picture(16);
    if (t == 13) HitHeroesAround(35, 8, 12, 0, 1, 1);
  } else if (Between(t, 18, 20)) {
    Frame = Picture(17);
    if (t == 20) SetState(esIdle, 0);
  }
}

// ---------------------------------------------------------------------------------------------
// The spit alien's volley

void TESpitAlien::DecideMove() {
  if (!IsWellInView() || Level().HeroAt(TargetHero) == nullptr) return;
  if (Random(4) != 0) return;
  // Also faces and targets the hero it finds.
  if (FindHeroInReach(200, 0)) SetState(esRangedAttack, 0);
}

void TESpitAlien::SpitTick() {
  Frame = Picture(14);
  StateTick = Add16(StateTick, 1);
  const int32_t t = StateTick;
  if (Between(t, 3, 4)) Frame = Picture(15);
  if (Between(t, 5, 15)) Frame = Picture(16);
  if (t == 6 || t == 9 || t == 12) {
    PlaySound(28);
    // Aimed at the target hero where it stands now; without one there is nothing to aim at.
    const THero* hero = Level().HeroAt(TargetHero);
    TEnemyShot* shot = hero != nullptr
                           ? Level().Spawn<TEnemyShot>(kSlotHighestFree, static_cast<int16_t>(X + DirSign(45)), Y, 48,
                                                       MirrorX, 0)
                           : nullptr;
    if (shot != nullptr) {
      const int32_t dx = (hero->X - X) / 15 - 1 + Random(3);
      const int32_t dy = Random(3) - 1;
      shot->Setup(estThrownBlob, Picture(17), 0, Clamp16(dx), Clamp16(dy), MirrorX);
    }
  }
  if (t == 15) SetState(esIdle, 0);
}

// ---------------------------------------------------------------------------------------------
// The mutant's hurt state

void TEMutant::HurtTick() {
  // A killed mutant plays its death, whatever phase it was in.
  if (Energy < 1 && StateTick < 200) StateTick = 200;
  StateTick = Add16(StateTick, 1);
  Frame = Picture(11);
  const int32_t t = StateTick;
  if (t > 100) {
    Untouchable = 1;
    DamageTotal = 0;
  }
  if (Between(t, 2, 5)) {
    Frame = Picture(12);  // the flinch
  } else if (t == 6) {
    SetState(esIdle, 11);
  } else if (Between(t, 103, 141)) {
    // Knocked down: falls, lies and gets up.
    Frame = Picture(t <= 104 ? 12 : t <= 106 ? 13 : t <= 108 ? 14 : t <= 135 ? 15 : t <= 138 ? 16 : 17);
  } else if (Between(t, 203, 240)) {
    // The death.
    Frame = Picture(t <= 212 ? 18 + (t - 203) / 2 : 23);
  } else if (Between(t, 501, 515)) {
    // Rising from the ground, then getting up as after a knock-down.
    Frame = Picture(15);
    if (t == 505) PlaySound(27);
    if (t == 515) SetState(esHurt, 135);
  }
  if (Between(t, 101, 112)) {
    // Slides backwards along the floor, slowing down; it is not thrown into the air.
    Move(HalfWidth, HalfDepth, -DirSign((112 - t) / 2), 0);
  }
  if (t == 109) LastHitKind = hkOrdinary;  // the burning look ends
  if (t == 135) BlendMode = 0;
  if (LastHitKind == hkFire) EmitBurnEffects();
  if (t == 235) SetState(esDying, 0);
  if (t == 141) SetState(esIdle, static_cast<int16_t>(Random(5)));
}
