// TBMadDog3: MadDog's final stage, a huge figure that hurts every hero who touches it. It grabs
// and pummels a hero in reach, and by turns fires missiles with arcing grenades, breathes fire
// and charges its super flame. It cannot be hurt while it idles, walks, grabs, fires or drops
// in: only in the flinch of its hurt state and in the middle of the super flame, once its
// invulnerability has run out. A hero who throws weapon 6 into its face while it breathes fire
// sets its super flame off early (the weapon shot does that). Its body stays where it falls.
#include <cstdlib>

#include "actors/game_boss.h"
#include "actors/game_hero.h"
#include "actors/game_sprites_enemyshots.h"
#include "actors/game_sprites_particles.h"
#include "engine/math_random.h"
#include "engine/math_round.h"
#include "game/game_class_level.h"

namespace {


constexpr int16_t kLanding = 1;
constexpr int16_t kSwish = 2;
constexpr int16_t kBlow = 3;
constexpr int16_t kFireball = 51;
constexpr int16_t kFlame = 52;
constexpr int16_t kMissiles = 53;
constexpr int16_t kCharge = 55;
constexpr int16_t kRoar = 56;
constexpr int16_t kDeath = 57;

constexpr int16_t kBodyHalfWidth = 90;
// The flames and the hurt body reach further.
constexpr int16_t kFlameHalfWidth = 140;

// While it does not want to be hurt it keeps its timer at this.
constexpr int16_t kGuardTicks = 10;
// The super flame keeps it at this outside its burst.
constexpr int16_t kChargeGuardTicks = 3;

// The super flame's charge runs from tick -10 (entered at -8) to 45.
constexpr int16_t kChargeEnd = 45;
// The dead body's last tick.
constexpr int16_t kBodyLastTick = 25;

int16_t Rounded(float v) { return RoundTo16(v); }

// The flames' pictures: 18 + the size of the flame at tick t.
int FlamethrowerSize(int32_t t) {
  if (Between(t, 3, 6) || Between(t, 8, 9) || t == 11) return 0;
  if (t == 7 || t == 10 || Between(t, 12, 15) || Between(t, 17, 18) || t == 20 || t == 24) return 1;
  return 2;
}
int BurstSize(int32_t t) {
  if (t == 62 || Between(t, 65, 66) || Between(t, 68, 70) || Between(t, 72, 73) || t == 75) return 1;
  if (t == 71 || t == 74 || t == 76 || t == 77) return 2;
  return 0;
}

}  // namespace

TBMadDog3::TBMadDog3() : TBoss(etMadDog3) {}

void TBMadDog3::BossTick() {
  HalfWidth = kBodyHalfWidth;
  // Touching it hurts.
  if (Energy > 0) HitHeroesAround(60, 15, 7, 0, 1, 1);
  switch (State) {
    case esIdle: Idle(); break;
    case esWalk:
      WalkTick();
      InvulnerableTicks = kGuardTicks;
      break;
    case esHurt: Hurt(); break;
    case esDying: Die(); break;
    case esAttack: Grab(); break;
    case esBossShoot: Flamethrower(); break;
    case esRangedAttack: Missiles(); break;
    case esBossEntrance: DropIn(); break;
    case esBarrage: SuperFlame(); break;
    default: break;
  }
  RunInvulnerabilityTimer();
}

// Right when the hero stands right of it, else left.
void TBMadDog3::FaceTarget(const THero& hero) { MirrorX = hero.X > X ? 0 : 1; }

void TBMadDog3::Idle() {
  const int16_t before = StateTick;
  static constexpr int8_t kPictures[4] = {0, 1, 2, 1};
  SetPicture(before >= 0 && before < 16 ? kPictures[before / 4] : 0);
  NextTick();
  if (before >= 14) {
    // Once every 15 ticks it decides.
    StateTick = 0;
    PickTarget(1);
    if (const THero* hero = TargetHeroObject(); hero != nullptr && Random(2) == 0) {
      TargetX = hero->X;
      TargetY = hero->Y;
      SetState(esWalk, 0);
    }
    if (const THero* hero = TargetHeroObject(); hero != nullptr && Random(2) == 0 && hero->Untouchable == 0) {
      // In turn: missiles, flamethrower, super flame, flamethrower.
      AttackCounter = Add16(AttackCounter, 1);
      switch ((AttackCounter % 4 + 4) % 4) {
        case 1: SetState(esRangedAttack, 0); break;
        case 3: SetState(esBarrage, kChargeEnd); break;  // without its charge
        default: SetState(esBossShoot, 0); break;
      }
    }
    if (!IsWellInView()) ReturnToView();
  }
  if (FindHeroInReach(Reach, 1)) SetState(esAttack, 0);
  InvulnerableTicks = kGuardTicks;
}

void TBMadDog3::Grab() {
  int16_t t = NextTick();
  SetPicture(9);
  if (Between(t, 3, 6)) SetPicture(10);
  if (t == 5 && Strike(97, 5, 56, kBlow, kSwish, 0)) {
    // A hero the blow has killed is not taken up: the grab ends as after a miss.
    if (THero* hero = TargetHeroObject(); hero != nullptr && hero->Energy > 0) {
      HeldHero = hero->Slot;
      hero->GrabbedByEnemy(8);
      StateTick = t = 50;
      CarryHeldHero(97, 60);
    }
  }
  // Holding the hero up: two blows, the second throws it.
  if (Between(t, 51, 56)) {
    SetPicture(10);
    CarryHeldHero(95, 64);
  }
  if (Between(t, 57, 63) || Between(t, 66, 69)) {
    SetPicture(11);
    CarryHeldHero(82, 82);
  }
  if (Between(t, 64, 65) || Between(t, 70, 71)) {
    SetPicture(12);
    CarryHeldHero(88, 93);
  }
  if (t == 65) {
    HitHeldHero(10, 0);
    PlaySound(kBlow);
  }
  if (t == 71) {
    HitHeldHero(10, 1);
    PlaySound(kBlow);
    StateTick = 6;
  }
  if (t == 8) SetState(esIdle, 0);
  InvulnerableTicks = kGuardTicks;
}

void TBMadDog3::Missiles() {
  const int16_t t = NextTick();
  SetPicture(6);
  if (Between(t, 5, 6) || Between(t, 16, 17)) SetPicture(7);
  if (Between(t, 7, 15)) SetPicture(8);
  const THero* hero = TargetHeroObject();
  if (hero != nullptr) MirrorX = X >= hero->X ? 1 : 0;
  if (t == 8 || t == 10 || t == 12 || t == 14) {
    // A missile that falls in front of it...
    const int32_t ahead = 100 + Random(10);
    const int32_t depth = Random(4);
    const int32_t height = 128 + Random(6);
    if (auto* missile = Level().Spawn<TEnemyShot>(kSlotLowestFree, Add16(X, DirSign(ahead)), Add16(Y, depth),
                                                  static_cast<int16_t>(height), MirrorX, 0)) {
      missile->Setup(estDroppingMissile, static_cast<int16_t>(BaseFrame + 13), 0, 0, 0, MirrorX);
    }
    // ...and a grenade arcing towards the target hero, or out ahead without one.
    int32_t dx = 0, dy = 0;
    if (hero != nullptr) {
      dx = Rounded(static_cast<float>(hero->X - DirSign(105) - X) / 15.0f) + Random(7) - 3;
      dy = Rounded(static_cast<float>(hero->Y - Y) / 15.0f) - 1 + Random(3);
    } else {
      dx = DirSign(5 + Random(5));
      dy = Random(10) - 2;
    }
    if (MirrorX == 0 && dx < 2) dx = 2;
    if (MirrorX != 0 && dx >= -1) dx = -2;
    if (auto* grenade = Level().Spawn<TEnemyShot>(kSlotLowestFree, Add16(X, DirSign(107)), Add16(Y, 1), 135, MirrorX, 0)) {
      grenade->Setup(estArcingGrenade, static_cast<int16_t>(BaseFrame + 15), static_cast<int16_t>(t - 13), Clamp16(dx),
                     Clamp16(dy), MirrorX);
    }
    PlaySound(kMissiles);
  }
  if (t == 17) SetState(esIdle, 0);
  InvulnerableTicks = kGuardTicks;
}

void TBMadDog3::Flamethrower() {
  const int16_t t = NextTick();
  SetPicture(6);
  if (Between(t, 30, 31) || Between(t, 41, 42)) SetPicture(7);
  if (Between(t, 32, 40)) SetPicture(8);
  const THero* hero = TargetHeroObject();
  if (t == 1 && hero != nullptr) FaceTarget(*hero);
  if (Between(t, 3, 29)) {
    if (hero != nullptr) {
      // It follows the hero in depth.
      FaceTarget(*hero);
      if (hero->Y > Y + 9) Move(HalfWidth, HalfDepth, 0, 2);
      if (hero->Y < Y - 9) Move(HalfWidth, HalfDepth, 0, -2);
    }
    if (auto* flame = Level().Spawn<TEnemyShot>(kSlotHighestFree, Add16(X, DirSign(62)), Add16(Y, 1), 143, MirrorX, 0)) {
      flame->Setup(estFlash, static_cast<int16_t>(BaseFrame + 18 + FlamethrowerSize(t)), 0, 0, 0, MirrorX);
    }
  }
  if (t == 9) PlaySound(kFlame);
  if (t == 32) {
    if (hero != nullptr) {
      const int16_t x = Add16(X, DirSign(108));
      const int16_t dx = Rounded(static_cast<float>(hero->X - x) / 10.0f);
      const int16_t dy = Rounded(static_cast<float>(hero->Y - Y) / 10.0f);
      if (auto* fireball = Level().Spawn<TEnemyShot>(kSlotHighestFree, x, Y, 130, MirrorX, 0)) {
        fireball->Setup(estFireball, static_cast<int16_t>(BaseFrame + 21), 0, dx, dy, MirrorX);
      }
    }
    PlaySound(kFireball);
  }
  if (t == 42) SetState(esIdle, 0);
  InvulnerableTicks = kGuardTicks;
}

void TBMadDog3::SuperFlame() {
  int16_t t = NextTick();
  SetPicture(22);
  if (Between(t, -10, kChargeEnd)) {
    // The charge goes on only every other tick.
    if (TickCycleOdd()) {
      StateTick = t = static_cast<int16_t>(t - 1);
      if (t == -4 || t == 0) {
        PlaySound(kCharge);
        if (auto* smoke = Level().Spawn<TParticle>(kSlotHighestFree, Add16(X, DirSign(59)), Y, 150, 0, 0)) {
          smoke->Emit(16, static_cast<int16_t>(DirSign(3)), 0, 4, 2, 2, 2, 8, 1, 1.0, 0.8, 0.5, 1);
        }
      }
    }
    if (t % 2 != 0) SetPicture(23);
  }
  if (Between(t, 46, 48) || Between(t, 81, 83)) SetPicture(24);
  if (Between(t, 49, 80)) SetPicture(25);
  if (Between(t, 55, 77)) {
    if (const THero* hero = TargetHeroObject()) {
      FaceTarget(*hero);
      if (hero->Y > Y + 2) Move(HalfWidth, HalfDepth, 0, 4);
      if (hero->Y < Y - 2) Move(HalfWidth, HalfDepth, 0, -4);
    }
    HitHeroesAround(130, 25, 15, 0, 1, 1);
    if (auto* flame = Level().Spawn<TEnemyShot>(kSlotHighestFree, Add16(X, DirSign(153)), Add16(Y, 1), 67, MirrorX, 0)) {
      flame->Setup(estFlash, static_cast<int16_t>(BaseFrame + 18 + BurstSize(t)), 0, 0, 0, MirrorX);
    }
  }
  if (t == 60) PlaySound(kFlame);
  if (t == 78) {
    // The recoil of the beam.
    MoveBack(6);
    if (auto* beam = Level().Spawn<TEnemyShot>(kSlotHighestFree, Add16(X, DirSign(133)), Y, 66, MirrorX, 0)) {
      beam->Setup(estFlameBeam, static_cast<int16_t>(BaseFrame + 28), 0, 0, 0, MirrorX);
    }
    PlaySound(kFireball);
  }
  HalfWidth = kFlameHalfWidth;
  if (t == 83) SetState(esIdle, 0);
  // Only the burst leaves it open to blows.
  if (t < 46 || t > 80) InvulnerableTicks = kChargeGuardTicks;
}

void TBMadDog3::Hurt() {
  const int16_t t = NextTick();
  SetPicture(26);
  HalfWidth = kFlameHalfWidth;
  if (t <= 100) {
    // Open to blows all through the flinch: every hit starts it again.
    InvulnerableTicks = 0;
    Untouchable = 0;
  }
  if (Between(t, 2, 7)) SetPicture(27);
  if (Between(t, 9, 11)) SetPicture(24);
  if (t == 11) {
    SetState(esIdle, 0);
    InvulnerableTicks = kGuardTicks;
  }
  if (t > 100) {
    // Knocked down it slides back, shakes and stands again, untouchable throughout.
    if (t == 102) DamageTotal = 0;
    if (Between(t, 101, 114)) MoveBack((120 - t) / 2);
    if (Between(t, 103, 104) || Between(t, 107, 108) || Between(t, 111, 112)) SetPicture(27);
    if (Between(t, 115, 116)) SetPicture(12);
    if (Between(t, 117, 126)) SetPicture(t % 4 == 2 || t % 4 == 3 ? 22 : 23);
    InvulnerableTicks = kGuardTicks;
    if (t == 126) SetState(esIdle, 0);
  }
  if (Energy < 1) SetState(esDying, 0);
}

// The body stays where it falls; its tick stops at the last picture, so nothing of the fall
// repeats however long the level goes on.
void TBMadDog3::Die() {
  if (StateTick >= kBodyLastTick) {
    SetPicture(32);
    HalfDepth = 21;
    return;
  }
  const int16_t t = NextTick();
  int picture = 26;
  if (Between(t, 16, 18)) picture = 29;
  if (Between(t, 19, 21)) picture = 30;
  if (Between(t, 22, 24)) picture = 31;
  if (t >= 25) picture = 32;
  SetPicture(picture);
  if (t == 2) PlaySound(kDeath);
  if (Between(t, 22, 24)) Y = Add16(Y, -2);
  if (t == 25) Shake(16);
  if (t >= 19) HalfDepth = static_cast<int16_t>(3 * picture - 75);
}

// It waits out of sight above, falls in, lands with a crash, roars, and walks 100 to the right.
void TBMadDog3::DropIn() {
  int16_t t = NextTick();
  SetPicture(0);
  if (Between(t, 1, 10)) Z = 240;
  if (Between(t, 11, 50)) {
    SetPicture(9);
    Z = Add16(Z, 40 - 4 * t);
    if (Z < 1) {
      Z = 0;
      PlaySound(kLanding);
      Shake(16);
      StateTick = t = 50;
    }
  }
  if (Between(t, 51, 53)) SetPicture(25);
  if (Between(t, 54, 56)) SetPicture(24);
  if (Between(t, 57, 100)) {
    const int32_t phase = t % 16;
    if (Between(phase, 4, 7) || Between(phase, 12, 15)) SetPicture(1);
    if (Between(phase, 8, 11)) SetPicture(2);
  }
  if (t == 68) PlaySound(kRoar);
  if (t == 80) {
    SetState(esWalk, 0);
    TargetX = X + 100;
    TargetY = Y;
  }
  InvulnerableTicks = kGuardTicks;
}
