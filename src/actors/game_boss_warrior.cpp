// TBAlienWarrior: a clawed brute. It claws in a two-blow combo, leaps onto a target hero (at
// "Normal" and "Hard", and at once while it is still untouchable after getting up), and enters by
// falling from above or landing at once.
#include "actors/game_boss.h"

#include "actors/game_hero.h"
#include "engine/math_random.h"
#include "engine/math_round.h"

namespace {


// Samples.
constexpr int16_t kThud = 1;
constexpr int16_t kSwish = 2;
constexpr int16_t kClawHit = 3;
constexpr int16_t kRoar = 17;
constexpr int16_t kDeathCry = 18;

}  // namespace

TBAlienWarrior::TBAlienWarrior() : TBoss(etAlienWarrior) {}

void TBAlienWarrior::BossTick() {
  RunInvulnerabilityTimer();
  switch (State) {
    case esIdle: Idle(); break;
    case esWalk: WalkTick(); break;
    case esHurt: Hurt(); break;
    case esDying: Die(); break;
    case esAttack: Attack(); break;
    case esDropIn: DropIn(); break;
    case esLeap: Leap(); break;
    default: break;
  }
}

void TBAlienWarrior::Idle() {
  int16_t t = NextTick();
  if (t >= 18) t = StateTick = 0;
  static constexpr int8_t kPictures[6] = {0, 1, 2, 3, 2, 1};
  SetPicture(t >= 0 ? kPictures[t / 3] : 0);
  if (t == 0) {
    PickTarget(1);
    if (Random(3) < 2 && TargetHeroObject() != nullptr) Approach(asOwnSide, Reach);
    if (!FindHeroInReach(Reach, 1) && (Random(4) == 0 || InvulnerableTicks > 0) && TargetHeroObject() != nullptr &&
        HardEnough()) {
      SetState(esLeap, 0);
    }
  }
  if (FindHeroInReach(Reach, 1)) SetState(esAttack, 0);
}

void TBAlienWarrior::Attack() {
  const int16_t t = NextTick();
  int n = 0;
  if (Between(t, 3, 4)) n = 1;
  if (Between(t, 5, 7)) n = 2;
  if (Between(t, 8, 9)) n = 6;
  if (Between(t, 11, 12)) n = 3;
  if (Between(t, 13, 14)) n = 4;
  if (Between(t, 15, 17)) n = 5;
  SetPicture(4 + n);
  // A first blow that hits brings the second at once.
  if (t == 6 && Strike(130, 10, 67, kClawHit, kSwish, 0)) SetState(esAttack, 11);
  if (t == 9) SetState(esIdle, 0);
  if (t == 16) Strike(115, 10, 55, kClawHit, kSwish, 1);
  if (t == 17) SetState(esIdle, 0);
}

void TBAlienWarrior::Leap() {
  const int16_t t = NextTick();
  Untouchable = 1;
  SetPicture(17);
  if (t == 1) {
    const THero* hero = TargetHeroObject();
    if (hero == nullptr) {
      SetState(esIdle, 0);
      return;
    }
    LeapDX = RoundTo16(static_cast<float>(hero->X - X) / 16.0f);
    LeapDY = RoundTo16(static_cast<float>(hero->Y - Y) / 16.0f);
    MirrorX = LeapDX <= 0 ? 1 : 0;
  }
  if (Between(t, 3, 19)) {
    SetPicture(t >= 16 ? 19 : 18);
    // The arc rises and comes back to the start height at tick 19.
    Z = Add16(Z, 44 - 4 * t);
    Move(HalfWidth, HalfDepth, LeapDX, LeapDY);
    if (t == 19) {
      Shake(12);
      HitHeroesAround(70, 15, 15, kThud, 1, 1);
    }
  }
  if (Between(t, 20, 23)) SetPicture(20);
  if (Between(t, 24, 25)) SetPicture(21);
  if (t == 25) SetState(esIdle, 0);
}

void TBAlienWarrior::Hurt() {
  const int16_t t = NextTick();
  SetPicture(11);
  if (Between(t, 2, 4)) SetPicture(12);
  if (t == 5) SetState(esIdle, 0);
  if (Between(t, 101, 120)) {
    Untouchable = 1;
    DamageTotal = 0;
    SetPicture(t >= 115 ? 14 : 13);
    MoveBack(7);
    // Thrown up from tick 102, the body is back on the floor at tick 120.
    Z = Add16(Z, 222 - 2 * t);
    if (t == 120) {
      Shake(7);
      PlaySound(kThud);
    }
  }
  if (Between(t, 121, 122)) SetPicture(15);
  if (Between(t, 123, 127)) SetPicture(16);
  if (t == 127) {
    SetState(esIdle, 14);  // the next decision comes 4 ticks later
    InvulnerableTicks = 15;
  }
  if (Energy <= 0) {
    SetPicture(28);
    SetState(esDying, 0);
    PlaySound(kDeathCry);
  }
}

void TBAlienWarrior::Die() {
  const int16_t t = NextTick();
  Z = 0;
  SetPicture(28);
  if (Between(t, 5, 8)) SetPicture(29);
  if (Between(t, 9, 12)) SetPicture(30);
  if (t >= 13) SetPicture(31);
  if (t == 5) HalfDepth = 10;
  if (t == 9) HalfDepth = 12;
  if (t == 13) HalfDepth = 14;
  DyingBlink();
}

void TBAlienWarrior::DropIn() {
  const int16_t before = StateTick;
  const int16_t t = NextTick();
  Untouchable = 1;
  SetPicture(18);
  if (before < 100) {
    Z = Add16(Z, -(2 * t + 10));
    if (Z <= 0) {
      SetPicture(19);
      Z = 0;
      StateTick = 101;
      Shake(12);
      PlaySound(kThud);
    }
  }
  if (Between(t, 102, 107)) SetPicture(20);
  if (Between(t, 108, 109)) SetPicture(21);
  if (Between(t, 110, 999)) SetPicture(0);
  if (t == 130) {
    SetState(esIdle, 0);
    PlaySound(kRoar);
  }
}
