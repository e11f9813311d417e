// TBGeneral: MadDog as a general, a soldier with a gun and grenades. He fires two-shot bursts at
// a hero in line with him, lobs grenades at a hero near him, and never dies in place: beaten, he
// gets up once more and leaps away to the back of the level. In a scene (the boss entrance) he
// stands, turns and walks off to the right until he has left the view.
#include "actors/game_boss.h"

#include "actors/game_hero.h"
#include "actors/game_sprites_enemyshots.h"
#include "actors/game_sprites_shots.h"
#include "engine/math_random.h"
#include "engine/math_round.h"
#include "game/game_class_level.h"

namespace {


constexpr int16_t kGunfire = 92;

// Where he leaps to when beaten: a fixed point at the back of the level.
constexpr int32_t kEscapeX = 1340;
constexpr int32_t kEscapeY = 468;

// The walk-off's stride repeats every 12 ticks.
constexpr int16_t kStrideTicks = 12;

int16_t Rounded(float v) { return RoundTo16(v); }

}  // namespace

TBGeneral::TBGeneral() : TBoss(etGeneral) {}

void TBGeneral::BossTick() {
  RunInvulnerabilityTimer();
  switch (State) {
    case esIdle: Idle(); break;
    case esWalk: WalkTick(); break;
    case esHurt: Hurt(); break;
    case esDying: Escape(); break;
    case esAttack: Shoot(); break;
    case esThrow: ThrowGrenade(); break;
    case esBossEntrance: WalkOff(); break;
    default: break;
  }
}

// Right when he stands left of the target hero, left when right of it.
void TBGeneral::FaceTarget() {
  if (const THero* hero = TargetHeroObject()) {
    if (X < hero->X) MirrorX = 0;
    if (X > hero->X) MirrorX = 1;
  }
}

void TBGeneral::Idle() {
  const int16_t before = StateTick;
  static constexpr int8_t kPictures[4] = {0, 1, 2, 1};
  SetPicture(before >= 0 && before < 16 ? kPictures[before / 4] : 0);
  NextTick();
  if (before < 14) return;
  // Once every 15 ticks he decides.
  StateTick = 0;
  PickTarget(1);
  if (TargetHeroObject() != nullptr) Approach(asOwnSide, 70);
  if (const THero* hero = TargetHeroObject();
      hero != nullptr && Random(3) == 0 && hero->Untouchable == 0 && IsNear(180, 100, hero->X, hero->Y)) {
    SetState(esThrow, 0);
  }
  if (FindHeroInReach(250, 1)) SetState(esAttack, 0);
  if (!IsWellInView()) ReturnToView();
}

void TBGeneral::Shoot() {
  const int16_t t = NextTick();
  FaceTarget();
  const int32_t phase = t % 10;
  int n = 0;
  if (phase == 0 || phase == 9) n = 4;
  if (phase == 3) n = 1;
  if (phase == 4 || phase == 5) n = 2;
  if (phase == 8) n = 3;
  SetPicture(12 + n);
  if (phase == 3 || phase == 8) {
    const int16_t dx = phase == 3 ? 17 : 23;
    const int16_t z = phase == 3 ? 58 : 57;
    const int16_t x = Add16(X, DirSign(dx));
    if (auto* flash = Level().Spawn<TPlayerShot>(kSlotHighestFree, x, Y, z, MirrorX, 0)) flash->Setup(pstGun, 1, Slot);  // the muzzle flash
    if (auto* bullet = Level().Spawn<TEnemyShot>(kSlotHighestFree, x, Y, z, MirrorX, 0)) {
      bullet->Setup(estBullet, static_cast<int16_t>(BaseFrame + 17), 0, 0, 0, MirrorX);
    }
    PlaySound(kGunfire);
  }
  if (t == 22) SetState(esIdle, 0);
}

void TBGeneral::ThrowGrenade() {
  const int16_t t = NextTick();
  const int32_t phase = t % 8;
  SetPicture(29);
  if (phase == 4 || phase == 5) SetPicture(30);
  if (phase == 6 || phase == 7) SetPicture(31);
  if (phase == 6) {
    if (const THero* hero = TargetHeroObject()) {
      // A velocity that brings the grenade near the target hero in 14 ticks.
      const int32_t spreadX = Random(61) - 30;
      const int32_t spreadY = Random(31) - 15;
      const int16_t dx = Rounded(static_cast<float>(hero->X + spreadX - X) / 14.0f);
      const int16_t dy = Rounded(static_cast<float>(hero->Y + spreadY - Y) / 14.0f);
      if (dx > 0) MirrorX = 0;
      if (dx < 0) MirrorX = 1;
      if (auto* grenade = Level().Spawn<TEnemyShot>(kSlotHighestFree, Add16(X, DirSign(28)), Y, 63, MirrorX, 0)) {
        grenade->Setup(estGrenade, static_cast<int16_t>(BaseFrame + 32), 0, dx, dy, MirrorX);
      }
    }
  }
  if (t == 24) SetState(esIdle, 0);
}

void TBGeneral::Hurt() {
  int16_t t = NextTick();
  SetPicture(18);
  // A flinch: six ticks bent over, one more upright, then idle.
  if (Between(t, 2, 7)) SetPicture(19);
  if (t == 7) StateTick = 50;
  if (t == 51) SetState(esIdle, 10);
  // Knocked down: thrown back in an arc that lands at tick 112, a bounce, lying, getting up.
  if (Between(t, 101, 112)) {
    DamageTotal = 0;
    Untouchable = 1;
    TargetHero = 0;
    SetPicture(21);
    MoveBack(7);
    Z = Add16(Z, 428 - 4 * t);
  }
  if (Between(t, 113, 114)) {
    SetPicture(22);
    LastHitKind = hkOrdinary;  // the flames are out
  }
  if (Between(t, 115, 121)) {
    SetPicture(21);
    MoveBack(3);
    Z = Add16(Z, 354 - 3 * t);
  }
  if (Between(t, 122, 150)) {
    SetPicture(22);
    BlendMode = 0;
    if (t == 135) StateTick = t = 150;
  }
  if (Between(t, 151, 152)) SetPicture(23);
  if (Between(t, 153, 154)) SetPicture(24);
  if (LastHitKind == hkFire) EmitBurnEffects();
  if (t == 154) {
    SetState(esIdle, static_cast<int16_t>(Random(5)));
    InvulnerableTicks = 35;
    Untouchable = 1;
    // Beaten, he gets up once more only to leap away.
    if (Energy <= 0) {
      SetState(esDying, 0);
      TargetX = Rounded(static_cast<float>(kEscapeX - X) / 16.0f);
      TargetY = Rounded(static_cast<float>(kEscapeY - Y) / 16.0f);
    }
  }
}

// TargetX and TargetY hold the leap's velocity here.
void TBGeneral::Escape() {
  const int16_t t = NextTick();
  SetPicture(0);
  if (Between(t, 1, 16)) {
    SetPicture(Between(t, 4, 12) ? 26 : 25);
    X = Add16(X, TargetX);
    Y = Add16(Y, TargetY);
    Z = Add16(Z, 17 - 2 * t);  // back on the floor at tick 16
    MirrorX = 0;
  }
  if (t == 17) MirrorX = 1;
  if (Between(t, 30, 33)) SetPicture(27);
  if (t >= 34) SetPicture(28);
  if (t == 142) Remove();
}

// A scene, not a fight: he cannot be touched. He stands, turns and walks off to the right, and
// walks on until he has left the view, however far that is (the camera may move with him).
void TBGeneral::WalkOff() {
  int16_t t = NextTick();
  // The stride goes on past tick 100 in the same step of its cycle.
  if (t > 100) StateTick = t = static_cast<int16_t>(t - kStrideTicks);
  Untouchable = 1;
  SetPicture(0);
  if (Between(t, 36, 37)) SetPicture(9);
  if (Between(t, 38, 39)) SetPicture(10);
  if (Between(t, 40, 47)) SetPicture(11);
  if (t >= 48) {
    SetPicture(3 + (t % kStrideTicks) / 2);
    MirrorX = 0;
    X = Add16(X, 6);
    if (IsOutsideView(30, 0)) Remove();
  }
}
